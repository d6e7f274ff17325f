#pragma once
// Event<Args...>: a multicast list of delegates. Raising iterates over a snapshot, so handlers may
// subscribe or unsubscribe while the event runs; a handler whose object died is skipped (and dropped).
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Delegate.h"

namespace fig {

struct EventToken {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EventToken, EventToken) = default;
};

template <class... Args> class Event {
public:
    using Handler = Delegate<void(Args...)>;

    EventToken Add(Handler handler) {
        if (!handler) return {};
        EventToken token{++m_nextId};
        Mutable().push_back({token, std::move(handler)});
        return token;
    }
    template <class T, class M> EventToken Add(T* target, M method) { return Add(Handler(target, method)); }

    // Removes the last subscription equal to the handler (same target and method), as multicast
    // removal does. Returns whether one was removed.
    bool Remove(const Handler& handler) {
        auto& list = Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->handler == handler) {
                list.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }
    template <class T, class M> bool Remove(T* target, M method) { return Remove(Handler(target, method)); }
    bool Remove(EventToken token) {
        auto& list = Mutable();
        for (auto it = list.begin(); it != list.end(); ++it) {
            if (it->token == token) {
                list.erase(it);
                return true;
            }
        }
        return false;
    }

    EventToken operator+=(Handler handler) { return Add(std::move(handler)); }
    bool operator-=(const Handler& handler) { return Remove(handler); }

    void Invoke(Args... args) const {
        if (!m_entries || m_entries->empty()) return;
        // Dead handlers are dropped before raising, never after: a handler may destroy this event.
        const_cast<Event*>(this)->DropDead();
        auto snapshot = m_entries; // shared: a subscription change during raising copies the list
        for (const Entry& e : *snapshot) {
            if (e.handler.IsAlive()) e.handler(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

    size_t Count() const { return m_entries ? m_entries->size() : 0; }
    bool Empty() const { return Count() == 0; }
    void Clear() { m_entries.reset(); }

private:
    struct Entry {
        EventToken token;
        Handler handler;
    };

    // Copy-on-write: the list is copied only while a raise holds a snapshot of it.
    std::vector<Entry>& Mutable() {
        if (!m_entries) m_entries = std::make_shared<std::vector<Entry>>();
        else if (m_entries.use_count() > 1) m_entries = std::make_shared<std::vector<Entry>>(*m_entries);
        return *m_entries;
    }
    void DropDead() {
        auto dead = [](const Entry& e) { return !e.handler.IsAlive(); };
        if (std::any_of(m_entries->begin(), m_entries->end(), dead)) std::erase_if(Mutable(), dead);
    }

    std::shared_ptr<std::vector<Entry>> m_entries;
    uint64_t m_nextId = 0;
};

} // namespace fig
