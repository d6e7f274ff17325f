/*
 * Runs free flight one frame at a time. A FreeMoveStep holds the current state, the settings and
 * the frame's input, and Run writes the next NavigationState. Input moves a target pose, and the
 * camera then reaches it at once or, with smoothing, by a fraction per frame. Feeding the output
 * back in as the next state simulates a longer flight, as the smoothing test does.
 */
#include "editor/scene/FreeMoveStep.h"

#include <gtest/gtest.h>

#include "tests/editor/scene/NavigationFixture.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::LookingAtPivot;

FreeMoveStep Flight(Vector2 rotate, Vector3 move, float forward, float smoothing) {
    FreeMoveStep step{LookingAtPivot(10), {}, rotate, move, forward, 0.02f};
    step.settings.freeMovementSmoothSpeed = step.settings.freeRotationSmoothSpeed = smoothing;
    return step;
}

TEST(FreeMoveStepTest, MovesAndTurnsAtOnceWithoutSmoothing) {
    struct Case {
        const char* name;
        Vector2 rotate;
        Vector3 move;
        float forward;
        Vector3 expectedCamera;
        Quaternion expectedRotation;
        float smoothing = -1; // 0 or less: none
    };
    // The move is (right, forward, up), so its y goes along the view. The wheel row moves 0.1 * 50
    // = 5 units, from z = -10 to -5. Turning comes before moving: after a yaw of 30 degrees the
    // right axis is (0.866, 0, -0.5), so 2 units to the right add 1.732 to x and take 1 from z.
    const Case cases[] = {
        {"right", {}, {2, 0, 0}, 0, {2, 0, -10}, Quaternion::Identity},
        {"forward axis", {}, {0, 3, 0}, 0, {0, 0, -7}, Quaternion::Identity},
        {"up", {}, {0, 0, 1}, 0, {0, 1, -10}, Quaternion::Identity},
        {"wheel: 50 times the zoom sensitivity", {}, {}, 0.1f, {0, 0, -5}, Quaternion::Identity},
        {"look right, then move along the turned axes", {90, 0}, {0, 2, 0}, 0, {2, 0, -10},
         Quaternion::Euler(0, 90, 0)},
        {"the zero smoothing rate also means none", {30, 0}, {2, 0, 0}, 0, {1.7320508f, 0, -11}, Quaternion::Euler(0, 30, 0), 0},
    };
    for (const Case& c : cases) {
        FreeMoveStep step = Flight(c.rotate, c.move, c.forward, c.smoothing);
        NavigationState out;
        ASSERT_TRUE(step.Run(out)) << c.name;
        ExpectNear(out.cameraPosition, c.expectedCamera, c.name);
        ExpectNear(out.targetPosition, c.expectedCamera, c.name);
        EXPECT_TRUE(out.cameraRotation == c.expectedRotation) << c.name;
        // The pivot follows, orbitDistance in front of the camera, the secondary pivot with it.
        ExpectNear(out.pivot, out.cameraPosition + out.Forward() * 10, c.name);
        ExpectNear(out.secondaryPivot, out.pivot, c.name);
    }
}

TEST(FreeMoveStepTest, SmoothingMovesAFractionOfTheWayEachFrame) {
    FreeMoveStep step = Flight({90, 0}, {4, 0, 0}, 0, 10); // 10 * 0.02 = a fifth of the way
    NavigationState out;
    ASSERT_TRUE(step.Run(out));
    EXPECT_TRUE(out.targetRotation == Quaternion::Euler(0, 90, 0));
    // A fifth of the 90 degree turn is 18 degrees; the target itself has already turned the whole
    // way.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, out.cameraRotation), 18, 1e-2f);
    const Vector3 target = out.targetPosition;
    EXPECT_NEAR(Vector3::Distance(out.cameraPosition, {0, 0, -10}), 0.2f * Vector3::Distance(target, {0, 0, -10}),
                1e-3f);
    // Frames with no input go on closing the gap, then stop within 0.01 of the target.
    for (int frame = 0; frame < 200; ++frame) {
        step.state = out;
        step.rotate = {}, step.move = {};
        ASSERT_TRUE(step.Run(out));
    }
    // The limit is a squared distance: 0.01 * 0.01 = 0.0001.
    EXPECT_LE((out.cameraPosition - target).SqrMagnitude(), 0.0001f);
    EXPECT_TRUE(out.cameraRotation == out.targetRotation);
}

TEST(FreeMoveStepTest, OrthographicForwardStepBecomesAZoomOfTheSize) {
    FreeMoveStep step = Flight({}, {0, 1, 0}, 0, 0); // forward axis 1: a zoom of 0.1
    step.settings.orthographic = true;
    step.state.orthographicSize = 5;
    NavigationState out;
    ASSERT_TRUE(step.Run(out));
    // A zoom of 0.1 takes a tenth off the size, 5 * 0.9 = 4.5, and the orbit distance shrinks in
    // the same proportion, from 10 to 9.
    EXPECT_NEAR(out.orthographicSize, 4.5f, 1e-4f);
    ExpectNear(out.cameraPosition, {0, 0, -9}, "the zoom's move, through the target");
    EXPECT_NEAR(out.orbitDistance, 9, 1e-4f);
}

TEST(FreeMoveStepTest, NothingHappensWhenFreeFlightIsNotAllowed) {
    FreeMoveStep step = Flight({10, 0}, {1, 1, 1}, 1, 0);
    step.settings.canFreeMove = false;
    // Filled with a state that differs from the step's own, so any write by the refused Run would
    // show in the bitwise comparison.
    NavigationState out = LookingAtPivot(3);
    const NavigationState before = out;
    EXPECT_FALSE(step.Run(out));
    EXPECT_TRUE(test::SameBits(out, before));
}

} // namespace
} // namespace fig::editor
