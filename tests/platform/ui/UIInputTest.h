#pragma once
// Fixture for UI input tests: the UI test scene plus the input state on the engine's Input hook, a
// raycast canvas, and an event system with a standalone input module; helpers deliver input
// events and run frames.
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/StandaloneInputModule.h"
#include "tests/platform/ui/UITestScene.h"

#include <vector>

namespace fig::test {

class UIInputTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Input::Reset();
        Input::Install();
        Time::SetFixedStep(0.02f);
        canvas = MakeCanvas();
        canvas->GetSceneObject()->AddComponent<GraphicRaycaster>();
        SceneObject* systemObject = SceneObject::Create("EventSystem");
        eventSystem = systemObject->AddComponent<EventSystem>();
        module = systemObject->AddComponent<StandaloneInputModule>();
        Frame({MouseTo(790, 590)}); // away from every element
    }
    void TearDown() override {
        Input::Reset();
        UITest::TearDown();
    }

    Transform* Root() const { return canvas->GetTransform(); }

    static void Frame(const std::vector<InputEvent>& events = {}) {
        for (const InputEvent& e : events)
            Input::QueueEvent(e);
        Engine::RunFrame();
    }
    static InputEvent MouseTo(float x, float y) {
        InputEvent e;
        e.kind = InputEventKind::MouseMove;
        e.position = {x, y};
        return e;
    }
    static InputEvent MouseButton(InputEventKind kind) {
        InputEvent e;
        e.kind = kind;
        return e;
    }
    static InputEvent Finger(InputEventKind kind, int finger, float x, float y) {
        InputEvent e;
        e.kind = kind;
        e.fingerId = finger;
        e.position = {x, y};
        return e;
    }
    static void ClickMouseAt(float x, float y) {
        Frame({MouseTo(x, y)});
        Frame({MouseButton(InputEventKind::MouseDown)});
        Frame({MouseButton(InputEventKind::MouseUp)});
    }
    static void TapAt(int finger, float x, float y) {
        Frame({Finger(InputEventKind::TouchBegin, finger, x, y)});
        Frame({Finger(InputEventKind::TouchEnd, finger, x, y)});
    }

    Canvas* canvas = nullptr;
    EventSystem* eventSystem = nullptr;
    StandaloneInputModule* module = nullptr;
};

} // namespace fig::test
