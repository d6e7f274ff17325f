#pragma once
// Ref<T>: the non-owning link between engine objects. A generational handle (slot + generation) into
// the object table; it reads as null once its object has been destroyed, however the object died.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

namespace fig {

class Object;

// The table of live objects. Slots are reused; each reuse bumps the slot's generation so old handles
// no longer match. Main thread only.
class ObjectTable {
public:
    struct Handle {
        uint32_t slot = 0;
        uint32_t generation = 0; // 0 never names a live object
        friend bool operator==(Handle, Handle) = default;
    };

    static Handle Add(Object* object);
    static void Remove(Handle handle);
    static Object* Get(Handle handle) {
        if (handle.slot >= s_slots.size()) return nullptr;
        const Slot& s = s_slots[handle.slot];
        return s.generation == handle.generation && handle.generation != 0 ? s.object : nullptr;
    }
    static size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
        uint32_t nextFree = UINT32_MAX;
    };
    static inline std::vector<Slot> s_slots;
    static inline uint32_t s_firstFree = UINT32_MAX;
    static inline size_t s_live = 0;
};

template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object);                                                    // defined in Object.h
    // A link to a derived type keeps its identity, also when its object has died.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : m_handle(other.GetHandle()) {}

    T* Get() const { return static_cast<T*>(ObjectTable::Get(m_handle)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    // Whether the link names no live object (never set, or its object died).
    bool IsNull() const { return Get() == nullptr; }
    ObjectTable::Handle GetHandle() const { return m_handle; }

    // Identity of the named object, live or not: two Refs to the same object compare equal even after
    // it died. Compare with IsNull() for "is it gone".
    template <class U> bool operator==(const Ref<U>& other) const { return m_handle == other.GetHandle(); }
    bool operator==(std::nullptr_t) const { return IsNull(); }

    // Typed view of the same object, or null if it is not a U.
    template <class U> Ref<U> As() const { return Ref<U>(dynamic_cast<U*>(Get())); }

private:
    ObjectTable::Handle m_handle;
};

} // namespace fig

template <class T> struct std::hash<fig::Ref<T>> {
    size_t operator()(const fig::Ref<T>& r) const noexcept {
        auto h = r.GetHandle();
        return std::hash<uint64_t>{}((uint64_t(h.generation) << 32) | h.slot);
    }
};
