// The navigating scene component: orbit, zoom, pan, focus and the bounding sphere, called the way
// the inputs call them, on the real window camera and pivots.
#include <gtest/gtest.h>

#include "editor/scene/RuntimeSceneInput.h"
#include "platform/core/Transform.h"
#include "tests/editor/scene/SceneViewFixture.h"

namespace fig::editor::test {
namespace {

// Calls the scene component's own methods and checks the camera and pivot they leave behind.
// Orbit, zoom and pan act at once, so they are checked right after the call; focusing moves the
// pivots at once but the camera over the next frames, so those tests run frames first. Several
// checks compare the stored orbit distance with the measured distance to the pivot, since the two
// have to stay in step when the camera moves.
constexpr float Tolerance = 1e-3f;

// Compares axis by axis, so a failure shows which component is off; the tolerance applies to each
// axis, not to the length of the difference.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
    EXPECT_NEAR(actual.z, expected.z, Tolerance);
}

TEST_F(SceneViewTest, CreationTakesTheCameraPoseAndAddsTheDesktopInput) {
    EXPECT_FLOAT_EQ(scene->OrbitDistance(), 10);
    EXPECT_EQ(window->Container().Resolve<IRuntimeSceneComponent>(), scene);
    EXPECT_EQ(scene->GetComponent<RuntimeSceneInput>(), nullptr);
    Frame();
    EXPECT_NE(scene->GetComponent<RuntimeSceneInput>(), nullptr) << "added before the first frame";
}

TEST_F(SceneViewTest, OrbitTurnsAboutThePivotAndKeepsTheDistance) {
    const Vector3 position = CameraTransform()->Position();
    const Quaternion rotation = CameraTransform()->Rotation();
    scene->Orbit(0, 0, 0);
    EXPECT_EQ(CameraTransform()->Position(), position) << "no delta changes nothing";
    EXPECT_EQ(CameraTransform()->Rotation(), rotation);

    scene->Orbit(40, 25, 0);
    EXPECT_NEAR(DistanceToPivot(), 10, Tolerance);
    ExpectNear(CameraTransform()->Forward(), (scene->Pivot() - CameraTransform()->Position()).Normalized());
    EXPECT_NE(CameraTransform()->Rotation(), rotation);
    EXPECT_NEAR(CameraTransform()->Right().y, 0, Tolerance) << "the horizon stays level";

    const Quaternion turned = CameraTransform()->Rotation();
    // The depth step is scaled like a zoom: 0.1 times a factor of 10 takes the distance from 10 to
    // 9.
    scene->Orbit(0, 0, 0.1f);
    EXPECT_EQ(CameraTransform()->Rotation(), turned) << "a depth delta alone dollies without turning";
    EXPECT_NEAR(DistanceToPivot(), 9, Tolerance);

    scene->SetCanRotate(false);
    scene->Orbit(40, 0, 0);
    EXPECT_EQ(CameraTransform()->Rotation(), turned);
}

TEST_F(SceneViewTest, ZoomStepsGrowWithTheOrbitDistanceUnlessTheSpeedIsConstant) {
    struct Case {
        const char* name;
        bool constantSpeed;
        float distance;
        float expectedStep;
    };
    // The step is the delta times a factor: 0.1 * 50 = 5 when the speed grows, 0.1 * 10 = 1 when
    // it is constant. At distance 2 the factor stays at its minimum of 10, so the step is 1 rather
    // than 0.2.
    const Case cases[] = {
        {"distance 50, growing speed", false, 50, 5},
        {"distance 50, constant speed", true, 50, 1},
        {"distance 2, growing speed keeps the minimum factor", false, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->SetConstantZoomSpeed(c.constantSpeed);
        // Moves the camera but not the pivot, so the orbit distance has to be updated before the
        // zoom, whose step depends on it.
        scene->SetCameraPosition(Vector3(0, 0, -c.distance));
        ASSERT_NEAR(scene->OrbitDistance(), c.distance, Tolerance);
        scene->Zoom(0.1f, Quaternion::Identity);
        ExpectNear(CameraTransform()->Position(), Vector3(0, 0, -c.distance + c.expectedStep));
        EXPECT_NEAR(scene->OrbitDistance(), c.distance - c.expectedStep, Tolerance);
    }
}

TEST_F(SceneViewTest, OrthographicZoomWithSizeOnlyChangesOnlyTheSize) {
    scene->SetIsOrthographic(true);
    scene->SetOrthographicSize(5);
    scene->SetChangeOrthographicSizeOnly(true);
    const Vector3 position = CameraTransform()->Position();
    scene->Zoom(0.1f, Quaternion::Identity);
    EXPECT_NEAR(camera->OrthographicSize(), 4.5f, Tolerance);
    EXPECT_EQ(CameraTransform()->Position(), position);

    // The first zoom took a tenth off the size, from 5 to 4.5; a delta of 1.5 would take it below
    // zero, so the lower limit applies.
    scene->Zoom(1.5f, Quaternion::Identity);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), 0.01f) << "limited to the minimum size";
}

TEST_F(SceneViewTest, PanKeepsThePointUnderThePointerUnderIt) {
    MakeBox("Wall", Vector3(0, 0, 0));
    PointAt(Vector3(0.2f, 0.1f, -0.5f));
    const Vector3 start = kuv->input.pointer;
    scene->BeginPan(start);
    const Vector3 grabbed(0.2f, 0.1f, -0.5f); // on the box's near face, where the pan plane lies
    const Vector3 pivotBefore = scene->Pivot(), cameraBefore = CameraTransform()->Position();
    const Quaternion rotation = CameraTransform()->Rotation();

    const Vector3 end = start + Vector3(60, -40, 0);
    kuv->input.pointer = end;
    // Goes half way first: Pan takes the pointer's position, not a delta, and the two calls
    // together must end where one straight move would.
    scene->Pan(Vector3(start.x + 30, start.y - 20, 0));
    scene->Pan(end);

    const Vector3 screen = camera->WorldToScreenPoint(grabbed);
    EXPECT_NEAR(screen.x, end.x, 0.05f);
    EXPECT_NEAR(screen.y, end.y, 0.05f);
    EXPECT_EQ(CameraTransform()->Rotation(), rotation);
    ExpectNear(scene->Pivot() - pivotBefore, CameraTransform()->Position() - cameraBefore);
    EXPECT_NEAR(scene->OrbitDistance(), DistanceToPivot(), Tolerance);
}

TEST_F(SceneViewTest, FocusAnimatesInATenthOfASecondToFrameTheSelection) {
    Select({MakeBox("Target", Vector3(3, 0, 0))});
    const Quaternion rotation = CameraTransform()->Rotation();
    scene->Focus();
    // The pivots are already on the target before any frame has run; only the camera is animated.
    ExpectNear(scene->Pivot(), Vector3(3, 0, 0));
    ExpectNear(scene->SecondaryPivot(), Vector3(3, 0, 0));

    Frame();
    EXPECT_TRUE(scene->IsFocusing());
    const float midway = CameraTransform()->Position().x;
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 3);

    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(scene->IsFocusing());
    // Nothing to enclose: a 1 x 1 x 1 box, framed at 1 / sin(30 degrees) = 2 units.
    ExpectNear(CameraTransform()->Position(), Vector3(3, 0, -2));
    EXPECT_NEAR(scene->OrbitDistance(), 2, Tolerance);
    EXPECT_EQ(CameraTransform()->Rotation(), rotation) << "focusing does not turn the camera";
}

TEST_F(SceneViewTest, FocusOnEverythingFramesTheListedObjects) {
    MakeListed("A")->GetTransform()->SetPosition(Vector3(-2, 0, 0));
    MakeListed("B")->GetTransform()->SetPosition(Vector3(4, 0, 0));
    scene->Focus(FocusMode::AllActive);
    for (int i = 0; i < 6; ++i) Frame();
    // The middle of the listed positions is (-2 + 4) / 2 = 1. The camera still ends 2 units back,
    // as for a single object, although the two lie 6 apart.
    ExpectNear(scene->Pivot(), Vector3(1, 0, 0));
    ExpectNear(scene->SecondaryPivot(), Vector3(1, 0, 0));
    ExpectNear(CameraTransform()->Position(), Vector3(1, 0, -2));
}

TEST_F(SceneViewTest, TheCameraStaysInsideTheBoundingSphere) {
    // A step of 2000 * 10 = 20000 units back would leave the default sphere, so the camera stops
    // 10000 from the origin.
    scene->Zoom(-2000, Quaternion::Identity);
    EXPECT_NEAR(CameraTransform()->Position().Magnitude(), 10000, 0.5f);
    EXPECT_NEAR(scene->OrbitDistance(), DistanceToPivot(), 0.5f);

    scene->SetBoundingSphereRadius(20);
    // Restores a distance of 10, so the zoom factor is 10 again: -3 asks for 30 units back, to z =
    // -40, and the radius of 20 stops the camera at -20.
    scene->SetCameraPositionAndPivot(Vector3(0, 0, -10), Vector3::Zero);
    scene->Zoom(-3, Quaternion::Identity);
    ExpectNear(CameraTransform()->Position(), Vector3(0, 0, -20));
}

TEST_F(SceneViewTest, AutoFocusFollowsTheFocusedObject) {
    SceneObject* target = MakeBox("Target", Vector3(3, 0, 0));
    Select({target});
    kuv->tools.SetAutoFocus(true);
    scene->Focus();
    // Lets the focus animation finish first; an offset measured half way through would not be the
    // one kept while following.
    for (int i = 0; i < 6; ++i) Frame();
    const Vector3 offset = CameraTransform()->Position() - target->GetTransform()->Position();

    target->GetTransform()->SetPosition(Vector3(3, 2, 1));
    for (int i = 0; i < 3; ++i) Frame();
    ExpectNear(CameraTransform()->Position() - target->GetTransform()->Position(), offset);
    ExpectNear(scene->Pivot(), target->GetTransform()->Position());
}

} // namespace
} // namespace fig::editor::test
