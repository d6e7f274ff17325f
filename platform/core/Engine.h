#pragma once
// Engine: drives one frame through its phases.
//
//   1. time advances (Time.h)
//   2. Input hooks
//   3. Start of behaviours enabled since the last frame, then Update (Lifecycle.h)
//   4. routines waiting for a frame or for time
//   5. Animator hooks
//   6. LateUpdate
//   7. IK hooks
//   8. Render hooks
//   9. routines waiting for the end of the frame
//  10. deferred destroys
//  11. after-frame tasks
//
// Other modules fill the hook slots (input, animator, IK solvers, rendering); several hooks per slot
// run in the order they were added. An exception escaping a hook is logged as "Engine.<Phase>" and
// the frame goes on.
#include <cstdint>
#include <functional>

namespace fig {

enum class FramePhase { Input, Animator, IK, Render };

const char* FramePhaseName(FramePhase phase);

class Engine {
public:
    using HookId = uint64_t;

    static HookId AddPhaseHook(FramePhase phase, std::function<void()> hook);
    static void RemovePhaseHook(HookId id);

    // Runs one frame. Calling it from inside a frame throws std::logic_error.
    static void RunFrame();
    static bool InFrame();

    // Runs `task` once after the deferred destroys of the current frame (of the next frame when
    // called between frames). For work that must not happen while behaviours run, such as replacing
    // the scene.
    static void RunAfterFrame(std::function<void()> task);

    // Destroys every scene object and kept object, forgets routines, deferred destroys and hooks, and
    // returns time, application, screen and layer names to their start state. Between tests, and by
    // the host before exit (objects still alive then are never destroyed).
    static void Reset();
};

} // namespace fig
