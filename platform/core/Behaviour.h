#pragma once
// Behaviour: a component with the engine's lifecycle. Script components derive from it and override
// the hooks they need; the engine calls them (see Lifecycle.h for the exact order):
//
//   Awake       once, when the component is on an object that is active in the hierarchy (at
//               AddComponent, or later when the object first becomes active). Also for a disabled
//               behaviour.
//   OnEnable    after Awake, and whenever the behaviour becomes enabled and its object active.
//   Start       once, at the start of the next Update phase after the first OnEnable: before the
//               behaviour's first Update. A behaviour enabled during a frame gets Start (and then
//               Update) on the next frame and no LateUpdate in the frame it was enabled.
//   Update, LateUpdate   every frame while enabled and active, after Start.
//   OnDisable   when disabled, deactivated or destroyed while enabled and active.
//   OnDestroy   once, when destroyed, if Awake ran.
//
// Exceptions never leave a hook: the engine catches them per call and logs "<Type>.<Hook>: <what>".
// Engine components that must follow activation (cameras, renderers, colliders) derive from
// Behaviour too.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/FrameRoutine.h"

namespace fig {

class Behaviour : public Component {
    FIG_OBJECT(Behaviour, Component)
public:
    ~Behaviour() override;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Sent to the behaviours of a re-parented transform and of its whole subtree, just before and
    // just after the change.
    virtual void OnBeforeTransformParentChanged() {}
    virtual void OnTransformParentChanged() {}
    // Sent to the behaviours of a transform whose list of children changed (child added, removed or
    // destroyed).
    virtual void OnTransformChildrenChanged() {}
    // Sent by the UI library when the size of this object's rect transform changed.
    virtual void OnRectTransformDimensionsChange() {}
    // Sent to the behaviours on a camera's object just before that camera renders.
    virtual void OnPreRender() {}

    // Starts a frame routine on this behaviour. It runs at once until its first wait, then resumes
    // as its waits complete. Routines stop when the behaviour is destroyed or its object is
    // deactivated (not when the behaviour is only disabled). On an object that is not active in the
    // hierarchy nothing starts: a warning is logged and an empty handle returned.
    RoutineHandle StartRoutine(FrameRoutine routine);
    // Stops a routine of this behaviour; a handle of a finished or foreign routine is ignored.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lifecycle state, read by the engine and by tests.
    bool IsAwake() const { return m_awake; }
    bool IsStarted() const { return m_started; }

protected:
    Behaviour() = default;

private:
    friend class Lifecycle;
    friend class RoutineScheduler;

    bool m_enabled = true;
    bool m_awake = false;
    bool m_started = false;
    bool m_onEnableCalled = false; // between OnEnable and OnDisable
    bool m_onDestroyCalled = false;
    bool m_waitingToRun = false;   // queued to join the update list
    uint8_t m_runState = 0;        // Lifecycle's: out of, joining or in the update list
    int32_t m_runPriority = 0;     // update priority when it joined (its sort key with AddOrder)
    uint32_t m_routineCount = 0;
};

} // namespace fig
