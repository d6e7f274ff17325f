/*
 * Gives each object an instance id, counting up from 1, and a slot in ObjectTable that is taken on
 * construction and given back on destruction.
 */
#include "platform/core/Object.h"

#include "platform/core/TypeRegistry.h"

namespace fig {

namespace {
int32_t NextInstanceId() {
    static int32_t next = 0;
    return ++next;
}

void ReflectObject(TypeBuilder<Object>&) {}
} // namespace

Object::Object(std::string name) : m_name(std::move(name)), m_instanceId(NextInstanceId()) {
    m_handle = ObjectTable::Add(this);
}

Object::~Object() { ObjectTable::Remove(m_handle); }

const TypeInfo& Object::StaticType() {
    static const TypeInfo& info = TypeRegistry::Define<Object>("Object", &ReflectObject);
    return info;
}

} // namespace fig
