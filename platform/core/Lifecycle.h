#pragma once
// Lifecycle: the engine's bookkeeping of behaviours. It wakes, enables, disables and destroys them
// in the documented order and keeps the update list that the frame phases walk.
//
// Update order: by the type's update priority (lowest first), then by AddOrder (the order the
// components were added). Behaviours that became enabled since the last Update phase join the list
// at the start of the next one, after their Start; so a behaviour enabled during a frame has no
// LateUpdate in that frame. A behaviour disabled or destroyed during a phase is skipped for the rest
// of it.
//
// Engine internals: scene objects, behaviours and the engine call these; other code does not.
#include <cstddef>
#include <functional>
#include <string_view>

#include "platform/core/Behaviour.h"

namespace fig {

class SceneObject;

class Lifecycle {
public:
    // ---- transitions
    // The object's subtree became active in the hierarchy (flags already set): Awake and OnEnable
    // for each behaviour, parents before children, components in order.
    static void WakeSubtree(SceneObject& root);
    // The subtree stopped being active in the hierarchy (flags already cleared): routines stop and
    // enabled behaviours hear OnDisable.
    static void SleepSubtree(SceneObject& root);
    // A behaviour was just added to an object active in the hierarchy.
    static void WakeAdded(Behaviour& behaviour);
    static void EnabledChanged(Behaviour& behaviour);
    // The last callbacks of a behaviour about to be freed: OnDisable if enabled, OnDestroy if awake.
    static void Disable(Behaviour& behaviour);
    static void Destroying(Behaviour& behaviour);
    // Drops the behaviour from every list (also from its destructor, as a safety net).
    static void Forget(Behaviour& behaviour);

    // ---- frame phases
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();

    // Calls `hook` on every behaviour that is active and enabled, in update order (started ones
    // first), catching and logging exceptions as "<Type>.<hookName>".
    static void ForEachEnabled(const char* hookName, const std::function<void(Behaviour&)>& hook);

    // Runs one hook of one behaviour the way the scheduler does: an exception is caught and logged
    // as "<Type>.<hookName>". Returns false if it threw.
    template <class F> static bool Invoke(Behaviour& behaviour, const char* hookName, F&& call);
    // Logs the exception being handled as "<Type>.<hookName>: <what>".
    static void LogException(const TypeInfo& type, std::string_view hookName);

    // Number of behaviours in the update list (disabled ones already dropped).
    static size_t RunningCount();
    static void Reset();

private:
    static void Enable(Behaviour& behaviour);
    // Takes the behaviour out of the update list (its entry becomes a hole).
    static void Leave(Behaviour& behaviour);
    static void AwakeAndEnable(Behaviour& behaviour);
};

template <class F> bool Lifecycle::Invoke(Behaviour& behaviour, const char* hookName, F&& call) {
    const TypeInfo& type = behaviour.Type(); // the call may free the behaviour
    try {
        call();
        return true;
    } catch (...) {
        LogException(type, hookName);
        return false;
    }
}

} // namespace fig
