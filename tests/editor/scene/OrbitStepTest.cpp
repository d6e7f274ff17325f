/*
 * Runs the orbit core on a camera looking along +z at the origin and checks the pose it returns.
 * Turning must keep the camera on its orbit, dollying must change the distance alone, and a
 * refused step must leave the output as it was.
 */
#include "editor/scene/OrbitStep.h"

#include <gtest/gtest.h>

#include "editor/scene/OrbitTurn.h"
#include "tests/editor/scene/NavigationFixture.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::ExpectOnOrbit;
using test::LookingAtPivot;

TEST(OrbitStepTest, TurningKeepsTheOrbitDistance) {
    struct Case {
        const char* name;
        float deltaX, deltaY, sensitivity;
        bool invertX, invertY;
        Vector3 expectedCamera;
    };
    // After a yaw of 90 the view points along +x, so the camera, 10 behind the pivot, is at -x.
    const Case cases[] = {
        {"yaw right swings the camera to -x", 90, 0, 1, false, false, {-10, 0, 0}},
        {"inverted yaw", 90, 0, 1, true, false, {10, 0, 0}},
        {"sensitivity scales the turn", 45, 0, 2, false, false, {-10, 0, 0}},
        {"pitch up lifts the view, the camera goes down", 0, 90, 1, false, false, {0, -10, 0}},
        {"inverted pitch", 0, 90, 1, false, true, {0, 10, 0}},
        {"both at once", 30, 20, 1, false, false, {}},
    };
    for (const Case& c : cases) {
        OrbitStep orbit{LookingAtPivot(10), {}, c.deltaX, c.deltaY, 0};
        orbit.settings.rotationSensitivity = c.sensitivity;
        orbit.settings.rotationInvertX = c.invertX;
        orbit.settings.rotationInvertY = c.invertY;
        NavigationState out;
        ASSERT_TRUE(orbit.Run(out)) << c.name;
        EXPECT_NEAR(Vector3::Distance(out.cameraPosition, out.pivot), 10, 1e-3f) << c.name;
        EXPECT_NEAR(out.orbitDistance, 10, 1e-4f) << c.name;
        ExpectOnOrbit(out, c.name);
        EXPECT_TRUE(out.cameraRotation == out.targetRotation) << c.name;
        ExpectNear(out.targetPosition, out.cameraPosition, c.name);
        // A zero vector marks the case with no position worked out; it cannot be a real result, as
        // the camera stays 10 from the pivot.
        if (c.expectedCamera != Vector3::Zero) ExpectNear(out.cameraPosition, c.expectedCamera, c.name, 1e-3f);
    }
}

TEST(OrbitStepTest, YawIsAboutWorldUpAndPitchAboutTheCameraRight) {
    // Pitched down 30 degrees first: a yaw must keep the horizon level (no roll).
    const Quaternion pitched = Quaternion::Euler(30, 0, 0);
    const Quaternion turned = OrbitTurn(pitched, 40, 0, 1, false, false);
    EXPECT_NEAR((turned * Vector3::Right).y, 0, 1e-5f);
    EXPECT_TRUE(turned == Quaternion::Euler(30, 40, 0));
    // Pitching up by 10 gives an Euler x of -10, since positive x tilts the view down.
    EXPECT_TRUE(OrbitTurn(Quaternion::Euler(0, 40, 0), 0, 10, 1, false, false) == Quaternion::Euler(-10, 40, 0));
}

TEST(OrbitStepTest, OnlyDeltaZDolliesWithoutTurning) {
    // The dolly takes a share of the distance: 0.1 of 50 is 5, which leaves 45.
    OrbitStep orbit{LookingAtPivot(50), {}, 0, 0, 0.1f};
    NavigationState out;
    ASSERT_TRUE(orbit.Run(out));
    EXPECT_TRUE(out.cameraRotation == Quaternion::Identity);
    ExpectNear(out.cameraPosition, {0, 0, -45}, "dolly");
}

TEST(OrbitStepTest, NothingHappensWithoutDeltasOrWhenRotatingIsNotAllowed) {
    NavigationState out = LookingAtPivot(3);
    const NavigationState before = out;
    EXPECT_FALSE((OrbitStep{LookingAtPivot(10), {}, 0, 0, 0}.Run(out)));
    // All three deltas are set, so canRotate alone stops the step, the dolly included.
    OrbitStep locked{LookingAtPivot(10), {}, 10, 10, 1};
    locked.settings.canRotate = false;
    EXPECT_FALSE(locked.Run(out));
    EXPECT_TRUE(test::SameBits(out, before));
}

} // namespace
} // namespace fig::editor
