// The desktop scene input driving the scene component through whole frames: which buttons and keys
// start which camera gesture, where a gesture may start, and the focus and snap keys.
#include <gtest/gtest.h>

#include "editor/scene/RuntimeSceneInput.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/SceneViewFixture.h"

namespace fig::editor::test {
namespace {

// Tests write button, key and pointer state into the fake input, run a frame so that the input
// component reads it, then check the gesture flags, the viewing state of the tools, the camera
// pose or the selection. Held buttons stay held until a test releases them, so cases that must
// begin from rest release them and run another frame. The fixture starts in the Move tool, where
// the primary button alone starts no camera gesture.
class SceneInputTest : public SceneViewTest {
protected:
    void SetUp() override {
        SceneViewTest::SetUp();
        Frame(); // adds and starts the input
        // The lookup has to follow the frame: the scene component gets its desktop input during
        // it, and until then this would be null.
        input = scene->GetComponent<RuntimeSceneInput>();
        kuv->tools.SetCurrent(RuntimeTool::Move);
    }

    FakeInput& in() { return kuv->input; }

    RuntimeSceneInput* input = nullptr;
};

TEST_F(SceneInputTest, ButtonsAndKeysStartTheirGestures) {
    struct Case {
        const char* name;
        int button;
        bool alt;
        bool rotating, panning, flying;
    };
    const Case cases[] = {
        {"secondary button flies", 1, false, false, false, true},
        {"middle button pans", 2, false, false, true, false},
        {"Alt with the primary button orbits", 0, true, true, false, false},
        {"primary button alone in the Move tool does nothing", 0, false, false, false, false},
        {"Alt with the middle button pans outside the View tool", 2, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in().pointerHeld[c.button] = true;
        if (c.alt) in().Hold(KeyCode::LeftAlt);
        Frame();
        EXPECT_EQ(input->IsRotating(), c.rotating);
        EXPECT_EQ(input->IsPanning(), c.panning);
        EXPECT_EQ(input->IsFreeMoving(), c.flying);
        // Viewing is expected exactly when a gesture runs, so the row that starts none must leave
        // it off.
        EXPECT_EQ(kuv->tools.IsViewing(), c.rotating || c.panning || c.flying);
        // Ends the case at rest: without the release and the frame, the gesture would still be
        // running when the next row presses its button.
        in().pointerHeld[c.button] = false;
        in().Release(KeyCode::LeftAlt);
        Frame();
        EXPECT_FALSE(kuv->tools.IsViewing()) << "released";
    }
}

TEST_F(SceneInputTest, InTheViewToolThePrimaryButtonPansAndAltOrbits) {
    kuv->tools.SetCurrent(RuntimeTool::View);
    in().pointerHeld[0] = true;
    Frame();
    EXPECT_TRUE(input->IsPanning());
    EXPECT_FALSE(input->IsRotating());
    // The button stays held, so Alt has to turn a running pan into an orbit.
    in().Hold(KeyCode::LeftAlt);
    Frame();
    EXPECT_TRUE(input->IsRotating());
}

TEST_F(SceneInputTest, RightDragFliesAndTurnsTheCamera) {
    // With both smoothing speeds at 0, the full step is expected after a single frame.
    scene->SetFreeMovementSmoothSpeed(0);
    scene->SetFreeRotationSmoothSpeed(0);
    in().pointerHeld[1] = true;
    in().vertical = 1;
    in().Hold(KeyCode::E);
    Frame();
    // Forward 1 * 0.25 and up 0.5 * 0.25 along the camera's own axes.
    const Vector3 moved = CameraTransform()->Position() - Vector3(0, 0, -10);
    EXPECT_NEAR(moved.z, 0.25f, 1e-4f);
    EXPECT_NEAR(moved.y, 0.125f, 1e-4f);

    const Quaternion before = CameraTransform()->Rotation();
    in().vertical = 0;
    in().Release(KeyCode::E);
    in().pointerX = 2;
    Frame();
    EXPECT_NE(CameraTransform()->Rotation(), before) << "the pointer turns the flying camera";
    EXPECT_NEAR(DistanceToPivot(), scene->OrbitDistance(), 1e-3f) << "the pivot stays in front";
}

TEST_F(SceneInputTest, MiddleDragPansOnlyWhenPressedOverTheWindowAndGoesOnOutsideIt) {
    PointAtEmptySpace();
    window->SetIsPointerOver(false);
    in().pointerHeld[2] = true;
    Frame();
    EXPECT_FALSE(input->IsPanning()) << "pressed outside the window";
    // The button is let go for a frame, so the next hold is a fresh press, this time over the
    // window.
    in().pointerHeld[2] = false;
    Frame();

    window->SetIsPointerOver(true);
    in().pointer = Vector3(270, 480, 0);
    in().pointerHeld[2] = true;
    Frame();
    ASSERT_TRUE(input->IsPanning());
    const Vector3 pivotBefore = scene->Pivot();
    window->SetIsPointerOver(false);
    // The pointer goes 30 right and 20 up, so the camera has to go left and down for the scene to
    // keep up with it.
    in().pointer = Vector3(300, 500, 0);
    Frame();
    EXPECT_TRUE(input->IsPanning()) << "dragged out of the window";
    const Vector3 moved = CameraTransform()->Position() - Vector3(0, 0, -10);
    EXPECT_LT(moved.x, 0) << "the scene follows the pointer to the right";
    EXPECT_LT(moved.y, 0);
    EXPECT_NEAR((scene->Pivot() - pivotBefore - moved).Magnitude(), 0, 1e-4f) << "the pivot moves with the camera";
}

TEST_F(SceneInputTest, AltAndThePrimaryButtonOrbitAtTheOrbitDistance) {
    in().Hold(KeyCode::LeftAlt);
    in().pointerHeld[0] = true;
    in().pointerX = 3;
    in().pointerY = 1;
    const Quaternion before = CameraTransform()->Rotation();
    Frame();
    EXPECT_NE(CameraTransform()->Rotation(), before);
    EXPECT_NEAR(DistanceToPivot(), 10, 1e-3f);
}

TEST_F(SceneInputTest, TheWheelDolliesTowardsThePivot) {
    in().scroll = 0.1f;
    Frame();
    // Factor max(10, orbit distance 10) = 10: one unit closer.
    EXPECT_NEAR(DistanceToPivot(), 9, 1e-3f);
    EXPECT_NEAR(CameraTransform()->Position().x, 0, 1e-4f);
}

TEST_F(SceneInputTest, FFramesTheSelectionAndShiftFFramesEverything) {
    Select({MakeBox("Target", Vector3(3, 0, 0))});
    // The two listed objects lie at x = -5 and 1, so their middle is (-5 + 1) / 2 = -2. That
    // leaves out the box at x = 3, which would shift the middle to -1.
    MakeListed("Far")->GetTransform()->SetPosition(Vector3(-5, 0, 0));
    MakeListed("Near")->GetTransform()->SetPosition(Vector3(1, 0, 0));

    in().Press(KeyCode::F);
    Frame();
    EXPECT_NEAR(scene->Pivot().x, 3, 1e-4f) << "F alone: the selection";

    in().Hold(KeyCode::LeftShift);
    in().Press(KeyCode::F);
    Frame();
    EXPECT_NEAR(scene->Pivot().x, -2, 1e-4f) << "Shift+F: every listed object";
}

TEST_F(SceneInputTest, ShiftGSnapsTheSelectionAndGAloneDoesNothing) {
    SceneObject* box = MakeBox("Box", Vector3(0.3f, 0.1f, 0));
    Select({box});
    in().Press(KeyCode::G);
    Frame();
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(0.3f, 0.1f, 0));

    in().Hold(KeyCode::LeftShift);
    in().Press(KeyCode::G);
    Frame();
    // Each coordinate goes to the nearest multiple of 0.5: 0.3 / 0.5 = 0.6 rounds up to one step,
    // 0.1 / 0.5 = 0.2 rounds down to none.
    EXPECT_EQ(box->GetTransform()->Position(), Vector3(0.5f, 0, 0));
}

TEST_F(SceneInputTest, AClickSelectsButNotWhileAGestureRuns) {
    MakeBox("Box", Vector3(0, 0, 0));
    PointAt(Vector3::Zero);
    in().pointerDown[0] = true;
    Frame();
    in().pointerUp0 = true;
    Frame();
    EXPECT_EQ(ActiveName(), "Box");

    // Starts again from an empty selection, so the same press and release as above would show up
    // if the running flight let it through.
    Select({});
    in().pointerHeld[1] = true; // flying
    in().pointerDown[0] = true;
    Frame();
    in().pointerUp0 = true;
    Frame();
    EXPECT_TRUE(Selected().empty());
}

TEST_F(SceneInputTest, AWindowChangeStopsTheGestureAndTheViewing) {
    in().pointerHeld[2] = true;
    Frame();
    ASSERT_TRUE(input->IsPanning());
    // The window is cleared before the event is raised, and no frame runs afterwards: the handler
    // itself must end the gesture while the middle button is still held.
    kuv->window = nullptr;
    kuv->ActiveWindowChanged()(window);
    EXPECT_FALSE(input->IsPanning());
    EXPECT_FALSE(kuv->tools.IsViewing());
}

} // namespace
} // namespace fig::editor::test
