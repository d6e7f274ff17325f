#pragma once
// RoutineScheduler: keeps the frame routines that are waiting and resumes them at their points of
// the frame, in the order they were started. Engine internals; behaviours start and stop routines
// through Behaviour::StartRoutine / StopRoutine.
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>

#include "platform/core/FrameRoutine.h"
#include "platform/core/Ref.h"

namespace fig {

class Behaviour;
class TypeInfo;

// One started routine: its outermost coroutine frame (which owns the nested ones) and what its
// innermost suspended frame waits for.
struct RoutineState {
    uint64_t id = 0;
    Ref<Behaviour> owner;
    const TypeInfo* ownerType = nullptr;
    FrameRoutine::Handle top;
    std::coroutine_handle<> leaf;
    RoutineWaitKind wait = RoutineWaitKind::None;
    double until = 0;     // for time waits
    int64_t frame = 0;    // frame in which the wait began
    bool running = false;
    bool done = false;    // finished, failed or stopped: the frame is gone or about to go
    bool stopRequested = false;
    std::exception_ptr error;
};

class RoutineScheduler {
public:
    static RoutineHandle Start(Behaviour& owner, FrameRoutine routine);
    static void Stop(Behaviour& owner, RoutineHandle handle);
    static void StopAll(Behaviour& owner);

    // After the Update phase: routines waiting for a later frame or for time.
    static void ResumeFrameWaits();
    // After rendering: routines waiting for the end of the frame.
    static void ResumeEndOfFrame();

    // Routines started and not yet finished or stopped.
    static size_t Count();
    static void Reset();

private:
    static void Resume(RoutineState& state);
    static void StopState(RoutineState& state);
    // Frees the routine's frames (logging the exception that ended it, if any).
    static void Finish(RoutineState& state);
    template <class IsDue> static void ResumeWhere(IsDue isDue);
};

} // namespace fig
