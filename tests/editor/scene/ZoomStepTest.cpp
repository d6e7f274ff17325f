/*
 * Checks one zoom step of the scene camera as a calculation from an old navigation state to a new
 * one. LookingAtPivot supplies the starting state, the tests adjust its settings, and Run fills in
 * the camera, target, pivot, orbit distance and orthographic size. In most cases the camera lies
 * on the Z axis at minus the orbit distance, so one expected number checks both values.
 */
#include "editor/scene/ZoomStep.h"

#include <gtest/gtest.h>

#include "tests/editor/scene/NavigationFixture.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::LookingAtPivot;

// The step is deltaZ times a speed. The speed is the orbit distance in the far row, 50 * 0.1 = 5,
// leaving 45. In the near row the floor of 10 applies, 10 * 0.1 = 1, leaving 1 of 2. With constant
// speed and sensitivity 3 it is 30 * 0.1 = 3, leaving 47.
TEST(ZoomStepTest, PerspectiveDollyTowardsThePivot) {
    struct Case {
        const char* name;
        float orbitDistance;
        bool constantSpeed, canZoom;
        float sensitivity, deltaZ;
        float expectedDistance;
    };
    const Case cases[] = {
        {"far camera: step grows with the distance", 50, false, true, 1, 0.1f, 45},
        {"constant speed: 10 * sensitivity", 50, true, true, 1, 0.1f, 49},
        {"near camera: at least 10 * sensitivity", 2, false, true, 1, 0.1f, 1},
        {"sensitivity scales the constant step", 50, true, true, 3, 0.1f, 47},
        {"negative delta moves away", 50, false, true, 1, -0.1f, 55},
        {"zooming not allowed: nothing moves", 50, false, false, 1, 0.1f, 50},
        {"passing the pivot makes the distance negative", 5, true, true, 1, 1, -5},
    };
    for (const Case& c : cases) {
        ZoomStep zoom{LookingAtPivot(c.orbitDistance), {}, c.deltaZ};
        zoom.settings.constantZoomSpeed = c.constantSpeed;
        zoom.settings.canZoom = c.canZoom;
        zoom.settings.zoomSensitivity = c.sensitivity;
        NavigationState out;
        ASSERT_TRUE(zoom.Run(out)) << c.name;
        EXPECT_NEAR(out.orbitDistance, c.expectedDistance, 1e-4f) << c.name;
        // When the zoom passes the pivot the distance is -5 and the camera is expected at z = 5,
        // on the far side.
        ExpectNear(out.cameraPosition, {0, 0, -c.expectedDistance}, c.name);
        ExpectNear(out.targetPosition, out.cameraPosition, c.name);
        ExpectNear(out.pivot, Vector3::Zero, c.name);
    }
}

TEST(ZoomStepTest, ATurnedZoomShiftsTheCameraSidewaysWithoutMovingThePivot) {
    // The zoom heads 90 degrees to the right: all of it is a sideways shift in camera space.
    ZoomStep zoom{LookingAtPivot(10), {}, 0.1f, Quaternion::AngleAxis(90, Vector3::Up)};
    // Constant speed makes the step 10 * 0.1 = 1. The turn sends it along +X, so nothing is left
    // to change the orbit distance.
    zoom.settings.constantZoomSpeed = true;
    NavigationState out;
    ASSERT_TRUE(zoom.Run(out));
    ExpectNear(out.cameraPosition, {1, 0, -10}, "sideways");
    EXPECT_NEAR(out.orbitDistance, 10, 1e-4f);
    ExpectNear(out.pivot, Vector3::Zero, "pivot");
}

// The size is multiplied by 1 - deltaZ and then limited: 0.011 * 0.5 = 0.0055 is raised to 0.01,
// and 9000 * 1.5 = 13500 is cut to 10000. In the last row the camera also moves by 10 * 0.1 = 1,
// from 10 to 9.
TEST(ZoomStepTest, OrthographicSizeWithinItsLimits) {
    struct Case {
        const char* name;
        float size, deltaZ, minSize, maxSize;
        bool sizeOnly;
        float expectedSize;
        float expectedDistance;
    };
    const Case cases[] = {
        {"size only: multiplied by 0.9", 5, 0.1f, 0.01f, 10000, true, 4.5f, 10},
        {"lower limit", 0.011f, 0.5f, 0.01f, 10000, true, 0.01f, 10},
        {"upper limit", 9000, -0.5f, 0.01f, 10000, true, 10000, 10},
        {"without size only the camera dollies too", 5, 0.1f, 0.01f, 10000, false, 4.5f, 9},
    };
    for (const Case& c : cases) {
        ZoomStep zoom{LookingAtPivot(10), {}, c.deltaZ};
        zoom.state.orthographicSize = c.size;
        zoom.settings.orthographic = true;
        zoom.settings.changeOrthographicSizeOnly = c.sizeOnly;
        zoom.settings.minOrthoSize = c.minSize;
        zoom.settings.maxOrthoSize = c.maxSize;
        NavigationState out;
        ASSERT_TRUE(zoom.Run(out)) << c.name;
        EXPECT_NEAR(out.orthographicSize, c.expectedSize, 1e-4f) << c.name;
        EXPECT_NEAR(out.orbitDistance, c.expectedDistance, 1e-4f) << c.name;
        ExpectNear(out.cameraPosition, {0, 0, -c.expectedDistance}, c.name);
    }
}

TEST(ZoomStepTest, TheTargetIsClampedToTheBoundingSphereFromThePivot) {
    // The camera starts at z = -100 and the zoom would take it 10 further out, to -110. The radius
    // of 100 counts from the origin, not from the pivot at -90, so it is held at -100 and the
    // orbit distance stays 10 instead of growing to 20.
    ZoomStep zoom{LookingAtPivot(10, {0, 0, -90}), {}, -1};
    zoom.settings.boundingSphereRadius = 100;
    zoom.settings.constantZoomSpeed = true;
    NavigationState out;
    ASSERT_TRUE(zoom.Run(out));
    ExpectNear(out.cameraPosition, {0, 0, -100}, "on the sphere");
    EXPECT_NEAR(out.orbitDistance, 10, 1e-4f);
}

TEST(ZoomStepTest, TheCameraStaysWhenTheMoveIsWithinEpsilon) {
    // The step is 0.0005 * 10 = 0.005. That is more than the epsilon of 0.0001, but its square,
    // 0.000025, is less, so the expectations fit a comparison of squared lengths. The target still
    // advances, which lets small steps add up.
    ZoomStep zoom{LookingAtPivot(10), {}, 0.0005f, Quaternion::Identity, 0.0001f};
    zoom.settings.constantZoomSpeed = true;
    NavigationState out;
    ASSERT_TRUE(zoom.Run(out));
    ExpectNear(out.cameraPosition, {0, 0, -10}, "camera kept");
    ExpectNear(out.targetPosition, {0, 0, -9.995f}, "target moved");
}

} // namespace
} // namespace fig::editor
