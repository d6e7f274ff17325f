#pragma once
// Recorder behaviours: write every lifecycle callback they hear to the Journal as "Hook:Object".
// `action` runs after the line is written and may do anything (destroy, disable, add, throw).
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {

class Recorder : public Behaviour {
    FIG_OBJECT(Recorder, Behaviour)
public:
    std::function<void(const std::string& hook)> action;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }
    void OnBeforeTransformParentChanged() override { Note("BeforeParentChanged"); }
    void OnTransformParentChanged() override { Note("ParentChanged"); }
    void OnTransformChildrenChanged() override { Note("ChildrenChanged"); }
    void OnPreRender() override { Note("PreRender"); }
    void OnRectTransformDimensionsChange() override { Note("RectChanged"); }

protected:
    void Note(const std::string& hook) {
        Journal::Add(hook + ":" + Name());
        if (action) {
            auto run = action; // the action may destroy this recorder
            run(hook);
        }
    }
};

// Update priority -10 and +10.
class EarlyRecorder : public Recorder {
    FIG_OBJECT(EarlyRecorder, Recorder)
};

class LateRecorder : public Recorder {
    FIG_OBJECT(LateRecorder, Recorder)
};

} // namespace fig::test
