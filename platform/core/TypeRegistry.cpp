#include "platform/core/TypeRegistry.h"

#include <map>
#include <stdexcept>

#include "platform/core/Object.h"

namespace fig {

namespace {
std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types;
    return types;
}
} // namespace

std::unique_ptr<Object> TypeInfo::Create() const {
    if (!m_factory) throw std::logic_error("type " + m_name + " cannot be created");
    return m_factory();
}

std::vector<const FieldInfo*> TypeInfo::Fields() const {
    std::vector<const FieldInfo*> fields = m_base ? m_base->Fields() : std::vector<const FieldInfo*>{};
    for (const FieldInfo& f : m_fields) fields.push_back(&f);
    return fields;
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->m_base)
        for (const FieldInfo& f : t->m_fields)
            if (f.name == name) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->m_base)
        for (const MethodInfo& m : t->m_methods)
            if (m.name == name) return &m;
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
    const TypeInfo& added = *info;
    types.emplace(info->m_name, std::move(info));
    return added;
}

} // namespace fig
