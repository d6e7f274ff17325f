#pragma once
// IOCContainer: finds services by interface type T. Each T has at most one registered entry, one
// fallback entry (used while nothing is registered) and any number of named entries. An entry holds
// either a non-owning instance or a factory that is called on every resolve; nothing is cached.
// An instance that is an engine object resolves as null once that object has been destroyed.
//
// T is always given explicitly (Register<IKuv>(this)), so an entry is never keyed by a concrete type
// by accident. Double registration is not an error: the newer entry wins and a warning names the type
// or the name. Null instances and factories are refused with std::invalid_argument.
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

#include <any>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace fig::editor {

class IOCContainer {
public:
    template <class T> using Factory = Delegate<T*()>;

    // ---- Registered entries ------------------------------------------------------------------------

    template <class T> void Register(std::type_identity_t<T>* instance) {
        Store(m_registered, typeid(T), Item::FromInstance<T>(instance), kTypeRegistered);
    }
    template <class T> void Register(Factory<std::type_identity_t<T>> function) {
        Store(m_registered, typeid(T), Item::FromFunction<T>(std::move(function)), kTypeRegistered);
    }
    template <class T> void Unregister(const std::type_identity_t<T>* instance) {
        RemoveIf(m_registered, typeid(T), Item::MatchInstance<T>(instance));
    }
    template <class T> void Unregister(const Factory<std::type_identity_t<T>>& function) {
        RemoveIf(m_registered, typeid(T), Item::MatchFunction<T>(function));
    }
    template <class T> void Unregister() { m_registered.erase(typeid(T)); }
    template <class T> bool IsRegistered() const { return m_registered.contains(typeid(T)); }

    // ---- Named entries -----------------------------------------------------------------------------

    template <class T> void Register(std::string_view name, std::type_identity_t<T>* instance) {
        StoreNamed(typeid(T), name, Item::FromInstance<T>(instance));
    }
    template <class T> void Register(std::string_view name, Factory<std::type_identity_t<T>> function) {
        StoreNamed(typeid(T), name, Item::FromFunction<T>(std::move(function)));
    }
    template <class T> void Unregister(std::string_view name, const std::type_identity_t<T>* instance) {
        RemoveNamedIf(typeid(T), name, Item::MatchInstance<T>(instance));
    }
    template <class T>
    void Unregister(std::string_view name, const Factory<std::type_identity_t<T>>& function) {
        RemoveNamedIf(typeid(T), name, Item::MatchFunction<T>(function));
    }
    template <class T> bool IsRegistered(std::string_view name) const {
        return FindNamed(typeid(T), name) != nullptr;
    }

    // ---- Fallback entries --------------------------------------------------------------------------

    template <class T> void RegisterFallback(std::type_identity_t<T>* instance) {
        Store(m_fallbacks, typeid(T), Item::FromInstance<T>(instance), kTypeRegistered);
    }
    template <class T> void RegisterFallback(Factory<std::type_identity_t<T>> function) {
        Store(m_fallbacks, typeid(T), Item::FromFunction<T>(std::move(function)), kFallbackRegistered);
    }
    template <class T> void UnregisterFallback(const std::type_identity_t<T>* instance) {
        RemoveIf(m_fallbacks, typeid(T), Item::MatchInstance<T>(instance));
    }
    template <class T> void UnregisterFallback(const Factory<std::type_identity_t<T>>& function) {
        RemoveIf(m_fallbacks, typeid(T), Item::MatchFunction<T>(function));
    }
    template <class T> void UnregisterFallback() { m_fallbacks.erase(typeid(T)); }
    template <class T> bool IsFallbackRegistered() const { return m_fallbacks.contains(typeid(T)); }

    // ---- Lookup ------------------------------------------------------------------------------------

    // The registered entry of T, else its fallback, else null.
    template <class T> T* Resolve() const {
        const Item* item = Find(m_registered, typeid(T));
        if (!item) item = Find(m_fallbacks, typeid(T));
        return item ? item->Get<T>() : nullptr;
    }
    // The entry under that name, else null; registered and fallback entries are not consulted.
    template <class T> T* Resolve(std::string_view name) const {
        const Item* item = FindNamed(typeid(T), name);
        return item ? item->Get<T>() : nullptr;
    }

    void Clear();

private:
    // One entry: an instance of T (with a link that notices when an engine object dies) or a factory.
    // The payload is held as exactly T* or Factory<T>, and read back as the same type, so the type
    // check of std::any_cast can only fail if an entry was filed under the wrong key.
    class Item {
    public:
        template <class T> static Item FromInstance(T* instance) {
            if (!instance) throw std::invalid_argument("instance");
            Item item;
            item.m_instance = instance;
            if constexpr (std::is_polymorphic_v<T>) {
                if (Object* object = dynamic_cast<Object*>(instance)) {
                    item.m_object = Ref<Object>(object);
                    item.m_isObject = true;
                }
            }
            return item;
        }
        template <class T> static Item FromFunction(Factory<T> function) {
            if (!function) throw std::invalid_argument("function");
            Item item;
            item.m_function = std::move(function);
            return item;
        }

        // Reference identity only: a dangling pointer may be passed here and is never dereferenced.
        template <class T> static auto MatchInstance(const T* instance) {
            return [instance](const Item& item) {
                T* const* held = std::any_cast<T*>(&item.m_instance);
                return held && *held == instance;
            };
        }
        template <class T> static auto MatchFunction(const Factory<T>& function) {
            return [&function](const Item& item) {
                const Factory<T>* held = std::any_cast<Factory<T>>(&item.m_function);
                return held && *held == function;
            };
        }

        template <class T> T* Get() const {
            if (m_instance.has_value())
                return m_isObject && !m_object ? nullptr : std::any_cast<T*>(m_instance);
            // Called through a copy: the factory may register or unregister this very entry.
            Factory<T> function = std::any_cast<const Factory<T>&>(m_function);
            return function();
        }

    private:
        std::any m_instance; // T*
        std::any m_function; // Factory<T>
        Ref<Object> m_object;
        bool m_isObject = false;
    };

    using Entries = std::unordered_map<std::type_index, Item>;
    using Names = std::map<std::string, Item, std::less<>>;
    using Match = std::function<bool(const Item&)>;

    static constexpr std::string_view kTypeRegistered = "type {0} already registered.";
    static constexpr std::string_view kFallbackRegistered = "fallback for type {0} already registered.";

    static void Store(Entries& entries, const std::type_info& type, Item item, std::string_view warning);
    static void RemoveIf(Entries& entries, const std::type_info& type, const Match& match);
    static const Item* Find(const Entries& entries, const std::type_info& type);

    void StoreNamed(const std::type_info& type, std::string_view name, Item item);
    void RemoveNamedIf(const std::type_info& type, std::string_view name, const Match& match);
    const Item* FindNamed(const std::type_info& type, std::string_view name) const;

    std::unordered_map<std::type_index, Names> m_named;
    Entries m_registered;
    Entries m_fallbacks;
};

} // namespace fig::editor
