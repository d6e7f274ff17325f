/*
 * Does the type-erased storage work behind the container's templates, which turn T into a type key
 * and an Item. Registered and fallback entries share the static helpers, which take the map to
 * work on; named entries live in a map of names per type.
 */
#include "editor/core/IOCContainer.h"

#include "editor/core/TypeName.h"
#include "platform/core/Log.h"

namespace fig::editor {

void IOCContainer::Clear() {
    m_named.clear();
    m_registered.clear();
    m_fallbacks.clear();
}

// ---- Unnamed entries ---------------------------------------------------------------------------------

void IOCContainer::Store(Entries& entries, const std::type_info& type, Item item, std::string_view warning) {
    auto it = entries.find(type);
    if (it == entries.end()) {
        entries.emplace(type, std::move(item));
        return;
    }
    Log::Warning(warning, TypeName(type));
    it->second = std::move(item);
}

void IOCContainer::RemoveIf(Entries& entries, const std::type_info& type, const Match& match) {
    auto it = entries.find(type);
    // The match guards a newer entry: if A registers, B replaces it and A then unregisters, B
    // stays.
    if (it != entries.end() && match(it->second)) entries.erase(it);
}

const IOCContainer::Item* IOCContainer::Find(const Entries& entries, const std::type_info& type) {
    auto it = entries.find(type);
    // Points into the map, so it is valid only until that entry is erased or the map cleared.
    return it == entries.end() ? nullptr : &it->second;
}

// ---- Named entries -----------------------------------------------------------------------------------

void IOCContainer::StoreNamed(const std::type_info& type, std::string_view name, Item item) {
    // Creates the type's name map on first use; lookups and removals use find instead, so they add
    // no empty maps.
    Names& names = m_named[type];
    auto it = names.find(name);
    if (it == names.end()) {
        names.emplace(std::string(name), std::move(item));
        return;
    }
    Log::Warning("item with name {0} already registered", name);
    it->second = std::move(item);
}

void IOCContainer::RemoveNamedIf(const std::type_info& type, std::string_view name, const Match& match) {
    auto names = m_named.find(type);
    if (names == m_named.end()) return;
    auto it = names->second.find(name);
    if (it == names->second.end() || !match(it->second)) return;
    names->second.erase(it);
    // Drops the type's map with its last name, so a type key in m_named has at least one entry.
    if (names->second.empty()) m_named.erase(names);
}

const IOCContainer::Item* IOCContainer::FindNamed(const std::type_info& type, std::string_view name) const {
    auto names = m_named.find(type);
    if (names == m_named.end()) return nullptr;
    auto it = names->second.find(name);
    return it == names->second.end() ? nullptr : &it->second;
}

} // namespace fig::editor
