#pragma once
// Fixture of the touch scene-input tests: the selection fixture's editor root reading the engine's
// real input state, so that touches queued as input events reach the inputs exactly as a phone's
// do (the first finger also drives pointer button 0). The scene window shows a camera at
// (0, 0, -10) looking at the pivot at the origin; the recording scene component sits on "Scene View".
#include <string>
#include <vector>

#include "editor/core/InputLow.h"
#include "platform/input/Input.h"
#include "tests/editor/scene/RecordingSceneComponent.h"
#include "tests/editor/scene/SelectionFixture.h"

namespace fig {
class Button;
} // namespace fig

namespace fig::editor::test {

class TouchKuv : public SelectionKuv {
    FIG_OBJECT(TouchKuv, SelectionKuv)
public:
    TouchKuv() = default;

    InputLow low;

    IInput* Input() const override { return const_cast<InputLow*>(&low); }
    ITouchInput* TouchInput() const override { return const_cast<InputLow*>(&low); }
};

class MobileInputTest : public SelectionTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The recording scene component with an input of type T on one object; `configure` runs on the
    // input before the object is activated. One frame runs so that everything has started.
    template <class T, class F = void (*)(T&)> T* MakeInput(F configure = [](T&) {}) {
        SceneObject* object = SceneObject::Create("Scene View", false);
        scene = object->AddComponent<RecordingSceneComponent>();
        scene->SetWindow(window);
        T* input = object->AddComponent<T>();
        configure(*input);
        object->SetActive(true);
        scene->SetCameraPositionAndPivot(Vector3(0, 0, -10), Vector3::Zero);
        Frames(1);
        return input;
    }
    // A 120 x 120 button whose lower left corner sits at `corner` (screen pixels) in the window.
    Button* MakeButton(const std::string& name, Vector2 corner);
    Vector2 ScreenPointOf(const Vector3& world) const;

    // Each call queues touch events for the next frame; Frame runs it.
    void TouchBegin(int finger, Vector2 at) { Queue(InputEventKind::TouchBegin, finger, at); }
    void TouchMove(int finger, Vector2 at) { Queue(InputEventKind::TouchMove, finger, at); }
    void TouchEnd(int finger, Vector2 at) { Queue(InputEventKind::TouchEnd, finger, at); }
    static void Frame() { Frames(1); }
    // One finger down at `from`, moved to `to` in `steps` frames and lifted there.
    void Swipe(Vector2 from, Vector2 to, int steps);
    void Tap(Vector2 at);

    float CameraDistanceToPivot() const;

    RecordingSceneComponent* scene = nullptr;

private:
    static void Queue(InputEventKind kind, int finger, Vector2 at);
};

} // namespace fig::editor::test
