/*
 * Links nested coroutines to the running routine's shared state and records there what it waits
 * for, whether it is done and which error ended it.
 */
#include "platform/core/FrameRoutine.h"

#include "platform/core/RoutineScheduler.h"
#include "platform/core/Time.h"

namespace fig {

std::coroutine_handle<> FrameRoutine::promise_type::FinalAwaiter::await_suspend(Handle self) noexcept {
    promise_type& p = self.promise();
    // After an error the caller is not resumed, so the whole routine ends, not just the nested
    // part.
    if (p.parent && !p.root->error) return p.parent; // a nested routine finished: its caller goes on
    p.root->done = true;
    return std::noop_coroutine();
}

void FrameRoutine::promise_type::unhandled_exception() { root->error = std::current_exception(); }

FrameRoutine& FrameRoutine::operator=(FrameRoutine&& other) noexcept {
    if (this != &other) {
        if (m_handle) m_handle.destroy();
        m_handle = other.m_handle;
        other.m_handle = {};
    }
    return *this;
}

FrameRoutine::~FrameRoutine() {
    if (m_handle) m_handle.destroy();
}

// Both links must be set before the inner routine runs, since its first wait already reads root.
// Returning the handle starts it at once.
std::coroutine_handle<> FrameRoutine::await_suspend(Handle parent) noexcept {
    m_handle.promise().parent = parent;
    m_handle.promise().root = parent.promise().root;
    return m_handle;
}

void detail::SuspendRoutine(FrameRoutine::Handle routine, RoutineWaitKind kind, double seconds) {
    RoutineState& state = *routine.promise().root;
    // The innermost suspended frame, which is where the routine has to continue.
    state.leaf = routine;
    state.wait = kind;
    state.frame = Time::FrameCount();
    // Stored as a point in time: a wait of 2 seconds begun at 10 gives 12.
    if (kind == RoutineWaitKind::ScaledTime) state.until = Time::TimeAsDouble() + seconds;
    else if (kind == RoutineWaitKind::RealTime) state.until = Time::RealtimeSinceStartupAsDouble() + seconds;
}

} // namespace fig
