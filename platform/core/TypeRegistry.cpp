/*
 * Stores type descriptions by name and answers lookups on them. Add fills the map as types
 * register; links to other types are resolved later, on the first field or method lookup, when
 * registration order no longer matters. The registry owns each TypeInfo, so the pointers it hands
 * out stay valid as more types are added.
 */
#include "platform/core/TypeRegistry.h"

#include <map>
#include <stdexcept>

#include "platform/core/Object.h"

namespace fig {

namespace {
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    // Built on first use, because types register from static initialisers of several files, whose
    // relative order is not fixed.
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}
} // namespace

std::unique_ptr<Object> TypeInfo::Create() const {
    // The factory is empty for types that are abstract or lack a default constructor.
    if (!m_factory) throw std::logic_error("type " + m_name + " cannot be created");
    return m_factory();
}

void TypeInfo::ResolveLinks() const {
    if (m_linksResolved) return;
    // Set before the resolvers run, so a nested call returns at once.
    m_linksResolved = true;
    for (const FieldInfo& f : m_fields)
        if (f.resolveObjectType) const_cast<FieldInfo&>(f).objectType = f.resolveObjectType();
    for (const MethodInfo& m : m_methods)
        if (m.resolveArgumentObjectType)
            const_cast<MethodInfo&>(m).argumentObjectType = m.resolveArgumentObjectType();
}

// Registration is over by the time anyone asks, so the flattened list never goes stale.
const std::vector<const FieldInfo*>& TypeInfo::Fields() const {
    if (m_allFieldsKnown) return m_allFields;
    ResolveLinks();
    if (m_base) m_allFields = m_base->Fields();
    for (const FieldInfo& f : m_fields) m_allFields.push_back(&f);
    m_allFieldsKnown = true;
    return m_allFields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    // Starts at the most derived type, so its field hides a base field of the same name.
    for (const TypeInfo* t = this; t; t = t->m_base) {
        t->ResolveLinks();
        for (const FieldInfo& f : t->m_fields)
            if (f.name == name) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->m_base) {
        t->ResolveLinks();
        for (const MethodInfo& m : t->m_methods)
            if (m.name == name) return &m;
    }
    return nullptr;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) {
    auto& types = Types();
    auto it = types.find(name);
    return it == types.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    std::vector<const TypeInfo*> all;
    for (auto& [name, info] : Types()) all.push_back(info.get());
    return all;
}

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    auto& types = Types();
    if (types.count(info->m_name)) throw std::logic_error("type " + info->m_name + " registered twice");
    // Taken before the move; moving the unique_ptr leaves the object at its address.
    const TypeInfo& added = *info;
    types.emplace(info->m_name, std::move(info));
    return added;
}

} // namespace fig
