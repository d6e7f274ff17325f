#pragma once
// Delegate<R(Args...)>: a callable with an identity. A delegate bound to (object, member function)
// equals any other delegate bound to the same pair, which is how "the same target and the same
// method" is compared; a free function equals itself; a lambda equals only copies of the delegate
// that wrapped it. A delegate whose target is an engine object reports itself dead once the object
// is destroyed, and calling it then does nothing.
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>

#include "platform/core/Object.h"

namespace fig {

namespace detail {
struct DelegateIdentity {
    const void* target = nullptr;
    unsigned char method[2 * sizeof(void*)] = {}; // member-function pointer bytes, or the function pointer
    uint64_t lambdaId = 0;                        // non-zero for wrapped callables
    bool operator==(const DelegateIdentity& o) const {
        return target == o.target && lambdaId == o.lambdaId && std::memcmp(method, o.method, sizeof method) == 0;
    }
};
uint64_t NextLambdaId();
} // namespace detail

template <class Sig> class Delegate;

template <class R, class... Args> class Delegate<R(Args...)> {
public:
    Delegate() = default;

    template <class T, class M> Delegate(T* target, M method) {
        static_assert(std::is_member_function_pointer_v<M>);
        static_assert(sizeof(M) <= sizeof(m_identity.method), "member pointer too large");
        if (!target) return; // no target: an empty delegate rather than one that crashes when called
        m_identity.target = target;
        std::memcpy(m_identity.method, &method, sizeof(M));
        m_call = [target, method](Args... args) -> R { return (target->*method)(std::forward<Args>(args)...); };
        if constexpr (std::is_base_of_v<Object, T>) m_owner = Ref<Object>(static_cast<Object*>(target));
        m_hasOwner = std::is_base_of_v<Object, T>;
    }

    Delegate(R (*function)(Args...)) {
        std::memcpy(m_identity.method, &function, sizeof function);
        m_call = function;
    }

    template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F&, Args...> &&
                                                !std::is_same_v<std::decay_t<F>, Delegate> &&
                                                !std::is_same_v<std::decay_t<F>, R (*)(Args...)>>>
    Delegate(F callable) : m_call(std::move(callable)) {
        m_identity.lambdaId = detail::NextLambdaId();
    }

    // Binds a lambda to an engine object: the delegate dies with the object.
    template <class F> static Delegate Owned(Object* owner, F callable) {
        Delegate d(std::move(callable));
        d.m_owner = Ref<Object>(owner);
        d.m_hasOwner = true;
        return d;
    }

    explicit operator bool() const { return bool(m_call); }
    bool IsAlive() const { return m_call && (!m_hasOwner || bool(m_owner)); }

    R operator()(Args... args) const {
        if (!IsAlive()) {
            if constexpr (std::is_void_v<R>) return;
            else return R{};
        }
        return m_call(std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const { return m_call && other.m_call && m_identity == other.m_identity; }

private:
    std::function<R(Args...)> m_call;
    detail::DelegateIdentity m_identity;
    Ref<Object> m_owner;
    bool m_hasOwner = false;
};

} // namespace fig
