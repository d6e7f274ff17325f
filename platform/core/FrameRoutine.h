#pragma once
// FrameRoutine: a C++20 coroutine that runs over several frames, started on a behaviour.
//
//   FrameRoutine Blink(SceneObject* panel) {
//       panel->SetActive(true);
//       co_await WaitForSecondsRealtime{4};
//       panel->SetActive(false);
//   }
//   RoutineHandle h = StartRoutine(Blink(panel));
//
// Waits: WaitForNextFrame (or NextFrame()), WaitForEndOfFrame, WaitForSeconds (scaled time),
// WaitForSecondsRealtime. A routine may co_await another FrameRoutine: the inner one runs at once
// and the outer one continues when it has finished. Frame waits and time waits resume right after
// the Update phase; end-of-frame waits resume after rendering. A wait never resumes in the phase that
// began it. An exception escaping a routine ends it and is logged as "<Type>.FrameRoutine: <what>".
//
// The routine's frame (and every nested one) is destroyed when it finishes or is stopped.
#include <coroutine>
#include <cstdint>

namespace fig {

struct RoutineState;

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

class FrameRoutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineState* root = nullptr;   // the running routine this frame belongs to
        Handle parent;                  // the routine awaiting this one, if nested

        FrameRoutine get_return_object() { return FrameRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Handle self) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    FrameRoutine() = default;
    FrameRoutine(FrameRoutine&& other) noexcept : m_handle(other.m_handle) { other.m_handle = {}; }
    FrameRoutine& operator=(FrameRoutine&& other) noexcept;
    FrameRoutine(const FrameRoutine&) = delete;
    FrameRoutine& operator=(const FrameRoutine&) = delete;
    ~FrameRoutine();

    explicit operator bool() const { return bool(m_handle); }

    // co_await of a nested routine.
    bool await_ready() const noexcept { return !m_handle || m_handle.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

    // Hands the coroutine frame over to the caller (the routine scheduler).
    Handle Release() {
        Handle h = m_handle;
        m_handle = {};
        return h;
    }

private:
    explicit FrameRoutine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

enum class RoutineWaitKind : uint8_t { None, NextFrame, EndOfFrame, ScaledTime, RealTime };

namespace detail {
// Records what the suspended routine waits for.
void SuspendRoutine(FrameRoutine::Handle routine, RoutineWaitKind kind, double seconds);
} // namespace detail

struct WaitForNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameRoutine::Handle h) const { detail::SuspendRoutine(h, RoutineWaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

inline WaitForNextFrame NextFrame() { return {}; }

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameRoutine::Handle h) const { detail::SuspendRoutine(h, RoutineWaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

// Waits until the scaled time (Time::Time) has advanced by at least `seconds`.
struct WaitForSeconds {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameRoutine::Handle h) const {
        detail::SuspendRoutine(h, RoutineWaitKind::ScaledTime, seconds);
    }
    void await_resume() const noexcept {}
};

// Waits until the real time (Time::RealtimeSinceStartup) has advanced by at least `seconds`,
// whatever the time scale.
struct WaitForSecondsRealtime {
    float seconds = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(FrameRoutine::Handle h) const {
        detail::SuspendRoutine(h, RoutineWaitKind::RealTime, seconds);
    }
    void await_resume() const noexcept {}
};

} // namespace fig
