#pragma once
// IOC: the static front of the process-wide default service container, plus the lookup of the
// container that serves a given component (its nearest IOCGroup, else the default one).
#include "editor/core/IOCContainer.h"

#include <string_view>
#include <type_traits>

namespace fig {
class Component;
}

namespace fig::editor {

class IOC {
public:
    template <class T> using Factory = IOCContainer::Factory<T>;

    // ---- Registered entries ------------------------------------------------------------------------

    template <class T> static void Register(std::type_identity_t<T>* instance) {
        Default().Register<T>(instance);
    }
    template <class T> static void Register(Factory<std::type_identity_t<T>> function) {
        Default().Register<T>(std::move(function));
    }
    template <class T> static void Unregister(const std::type_identity_t<T>* instance) {
        Default().Unregister<T>(instance);
    }
    template <class T> static void Unregister(const Factory<std::type_identity_t<T>>& function) {
        Default().Unregister<T>(function);
    }
    template <class T> static void Unregister() { Default().Unregister<T>(); }
    template <class T> static bool IsRegistered() { return Default().IsRegistered<T>(); }

    // ---- Named entries -----------------------------------------------------------------------------

    template <class T> static void Register(std::string_view name, std::type_identity_t<T>* instance) {
        Default().Register<T>(name, instance);
    }
    template <class T>
    static void Register(std::string_view name, Factory<std::type_identity_t<T>> function) {
        Default().Register<T>(name, std::move(function));
    }
    template <class T>
    static void Unregister(std::string_view name, const std::type_identity_t<T>* instance) {
        Default().Unregister<T>(name, instance);
    }
    template <class T>
    static void Unregister(std::string_view name, const Factory<std::type_identity_t<T>>& function) {
        Default().Unregister<T>(name, function);
    }
    template <class T> static bool IsRegistered(std::string_view name) {
        return Default().IsRegistered<T>(name);
    }

    // ---- Fallback entries --------------------------------------------------------------------------

    template <class T> static void RegisterFallback(std::type_identity_t<T>* instance) {
        Default().RegisterFallback<T>(instance);
    }
    template <class T> static void RegisterFallback(Factory<std::type_identity_t<T>> function) {
        Default().RegisterFallback<T>(std::move(function));
    }
    template <class T> static void UnregisterFallback(const std::type_identity_t<T>* instance) {
        Default().UnregisterFallback<T>(instance);
    }
    template <class T> static void UnregisterFallback(const Factory<std::type_identity_t<T>>& function) {
        Default().UnregisterFallback<T>(function);
    }
    template <class T> static void UnregisterFallback() { Default().UnregisterFallback<T>(); }
    template <class T> static bool IsFallbackRegistered() { return Default().IsFallbackRegistered<T>(); }

    // ---- Lookup ------------------------------------------------------------------------------------

    template <class T> static T* Resolve() { return Default().Resolve<T>(); }
    template <class T> static T* Resolve(std::string_view name) { return Default().Resolve<T>(name); }

    static void Clear() { Default().Clear(); }
    static void ClearAll() { Default().Clear(); }

    // The container of the IOCGroup on the component's scene object or its nearest ancestor that has
    // one; the default container when there is none or the component is null.
    static IOCContainer& GetContainerFor(const Component* component);

private:
    // Created on first use, so registrations made while other files are initialised find it.
    static IOCContainer& Default();
};

} // namespace fig::editor
