/*
 * Drives the touch scene inputs by queuing input events and running a frame for each stage of a
 * gesture. SetUp clears and installs the engine's input, then builds the editor root that reads
 * it. A test next calls MakeInput and sends taps or swipes, whose events go through Queue, and
 * TearDown clears the input again before the editor goes.
 */
#include "tests/editor/scene/MobileInputFixture.h"

#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/editor/SceneCameraWindow.h"

namespace fig::editor::test {

FIG_DEFINE_TYPE(TouchKuv, t) {}

void MobileInputTest::SetUp() {
    // Calls EngineTest::SetUp and not SelectionTest::SetUp, because the editor root made below has
    // to be a TouchKuv.
    EngineTest::SetUp();
    Input::Reset();
    Input::Install();
    MakeEditorAndWindow<TouchKuv>();
}

void MobileInputTest::TearDown() {
    Input::Reset();
    SelectionTest::TearDown();
}

Button* MobileInputTest::MakeButton(const std::string& name, Vector2 corner) {
    SceneObject* object = SceneObject::Create(name, false);
    auto* rect = object->AddComponent<RectTransform>();
    rect->SetParent(window->GetTransform(), false);
    rect->SetAnchorMin(Vector2::Zero);
    rect->SetAnchorMax(Vector2::Zero);
    rect->SetPivot(Vector2::Zero);
    rect->SetSizeDelta(Vector2(120, 120));
    rect->SetAnchoredPosition(corner);
    object->AddComponent<Image>();
    auto* button = object->AddComponent<Button>();
    object->SetActive(true);
    return button;
}

Vector2 MobileInputTest::ScreenPointOf(const Vector3& world) const {
    return Vector2(camera->WorldToScreenPoint(world));
}

void MobileInputTest::Queue(InputEventKind kind, int finger, Vector2 at) {
    InputEvent event;
    event.kind = kind;
    event.fingerId = finger;
    event.position = at;
    Input::QueueEvent(event);
}

// With steps 0 the loop is skipped, so nothing divides by zero and Tap is a press and a release
// without a move.
void MobileInputTest::Swipe(Vector2 from, Vector2 to, int steps) {
    TouchBegin(0, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
        TouchMove(0, from + (to - from) * (float(i) / float(steps)));
        Frame();
    }
    TouchEnd(0, to);
    Frame();
    Frame();
}

void MobileInputTest::Tap(Vector2 at) {
    Swipe(at, at, 0);
}

float MobileInputTest::CameraDistanceToPivot() const {
    return (scene->CameraPosition() - scene->Pivot()).Magnitude();
}

} // namespace fig::editor::test
