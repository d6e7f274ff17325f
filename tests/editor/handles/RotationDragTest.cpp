/*
 * Checks the arithmetic of a rotation drag on plain values, without a scene or a window.
 * RotationDragStart turns the view, target and grab point into the starting data; the tests copy
 * what a screen-style drag needs into a RotationDrag, whose Run gives one frame's turn together
 * with the movement still gathered and the pointer to measure from next. A drag of several frames
 * must feed that result back before the next Run. ContinuousEuler is tested apart: it follows a
 * chain of rotations and counts angles beyond a full turn. The invalid inputs tried here make Run
 * return false and leave the caller's result as it was.
 */
#include "editor/handles/RotationDrag.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "editor/handles/ContinuousEuler.h"
#include "tests/editor/handles/DragTestHelpers.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::SameBits;

// Twice as wide as high, and the projection uses the same ratio. The centre of the view is pixel
// (100, 50).
constexpr float kWidth = 200, kHeight = 100;

// The camera stands at z = -10 and looks along +z, so the origin falls on the centre of the view,
// and a ring about the z axis faces the viewer.
HandleCameraView FrontView() {
    return HandleCameraView::LookAt({0, 0, -10}, Vector3::Zero, Vector3::Up,
                                    Matrix4x4::Perspective(60, kWidth / kHeight, 0.1f, 1000), Rect(0, 0, kWidth, kHeight));
}

// The signed angle of a turn about `axis` (degrees).
float AngleAbout(const Quaternion& q, const Vector3& axis) {
    // One turn has several readings, which are folded into one signed angle: 355 degrees becomes
    // -5, and 5 degrees about the opposite axis becomes -5 as well. `axis` decides the sign alone,
    // so the result is meaningful for turns about that line.
    float angle = 0;
    Vector3 turnAxis;
    q.ToAngleAxis(angle, turnAxis);
    if (angle > 180) angle -= 360;
    return Vector3::Dot(turnAxis, axis) >= 0 ? angle : -angle;
}

// Carries one frame's result into the next. Without it, the next Run would measure from the old
// pointer and lose the movement gathered towards a snapping step.
void Advance(RotationDrag& drag, const RotationDrag::Result& out) {
    drag.deltaX = out.deltaX, drag.deltaY = out.deltaY, drag.prevPointer = out.prevPointer;
}

TEST(RotationDragTest, RingTurnsByHalfADegreePerPixelAcrossIt) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        Vector2 move;
        bool lock;
        Vector3 about;
        float expected;
    };
    using A = RuntimeHandleAxis;
    // The sign depends on the ring: up is positive for X and left is positive for Y. At the
    // default speed 10 pixels give 5 degrees.
    const Case cases[] = {
        {"X ring, pointer up", A::X, {0, 10}, false, Vector3::Right, 5},
        {"X ring, pointer down", A::X, {0, -10}, false, Vector3::Right, -5},
        {"X ring ignores movement along it", A::X, {10, 0}, false, Vector3::Right, 0},
        {"Y ring, pointer left", A::Y, {-10, 0}, false, Vector3::Up, 5},
        {"locked X ring turns nothing", A::X, {0, 10}, true, Vector3::Right, 0},
    };
    for (const Case& c : cases) {
        RotationDrag drag;
        drag.axis = c.axis;
        drag.startingRotationAxis = c.about;
        // The previous pointer keeps its default, so the position set here is the whole movement
        // of the frame.
        drag.pointer = c.move;
        drag.lockX = c.lock;
        RotationDrag::Result out;
        // A locked axis is not an error: Run still succeeds and hands back a step that turns
        // nothing.
        ASSERT_TRUE(drag.Run(out)) << c.name;
        EXPECT_NEAR(AngleAbout(out.step, c.about), c.expected, 1e-3f) << c.name;
        EXPECT_EQ(out.deltaX, 0) << c.name; // without snapping every frame is applied at once
        EXPECT_EQ(out.deltaY, 0) << c.name;
    }
}

TEST(RotationDragTest, SnappingGathersUntilFifteenDegreesThenTurnsExactlyFifteen) {
    RotationDrag drag;
    drag.axis = RuntimeHandleAxis::X;
    drag.startingRotationAxis = Vector3::Right;
    // The snapping step is in degrees. At half a degree per pixel it takes 30 pixels, or 15 frames
    // of 2 pixels, to gather one.
    drag.gridUnitSize = 15;
    RotationDrag::Result out;
    float turned = 0;
    int turns = 0;
    for (int frame = 1; frame <= 45; ++frame) { // 2 pixels, 1 degree, a frame
        drag.pointer = {0, float(2 * frame)};
        ASSERT_TRUE(drag.Run(out));
        const float angle = AngleAbout(out.step, Vector3::Right);
        // The frames in between must give no turn at all, not a small one. A turn is due on frames
        // 15, 30 and 45, and each time the gathered movement drops back to 0.
        if (std::abs(angle) > 1e-3f) {
            EXPECT_NEAR(angle, 15, 1e-3f) << frame;
            EXPECT_EQ(frame % 15, 0) << frame;
            EXPECT_EQ(out.deltaY, 0) << frame;
            ++turns;
        }
        turned += angle;
        // Has to come after the checks and before the next pointer is set, so that each frame adds
        // just its own 2 pixels.
        Advance(drag, out);
    }
    EXPECT_EQ(turns, 3);
    // Looser than the check on a single turn, because the rounding of 45 frames adds up here.
    EXPECT_NEAR(turned, 45, 1e-2f);
}

TEST(RotationDragTest, ScreenRingReadsTheTangentAtTheGrabPoint) {
    // Grabbed anywhere round the centre, moving 10 pixels counter-clockwise along the circle turns
    // 5 degrees about the camera's forward; clockwise the other way.
    const Vector2 centre(kWidth / 2, kHeight / 2);
    for (float grab : {0.0f, 90.0f, 180.0f, 270.0f, 45.0f}) {
        for (float sense : {1.0f, -1.0f}) {
            const float a = grab * Mathf::Deg2Rad;
            RotationDragStart start;
            start.view = FrontView();
            start.axis = RuntimeHandleAxis::Screen;
            // The grab point lies 30 pixels from the projected centre, which puts it at (130, 50)
            // for 0 degrees and (100, 80) for 90.
            start.pointer = centre + Vector2(std::cos(a), std::sin(a)) * 30;
            RotationDragStart::Result begun;
            ASSERT_TRUE(start.Run(begun)) << grab;
            EXPECT_FALSE(begun.forceScreen);

            RotationDrag drag;
            drag.axis = RuntimeHandleAxis::Screen;
            // The inverse rotation and matrix come from the start, because the drag needs them to
            // relate the pointer to the ring's plane.
            drag.targetInverse = begun.targetInverse;
            drag.targetInverseMatrix = begun.targetInverseMatrix;
            drag.cameraForward = start.view.Forward();
            drag.prevPointer = start.pointer;
            // (-sin, cos) is the counter-clockwise tangent at the grab point. At 0 degrees the
            // pointer moves up and at 90 it moves left, yet both must give +5. A fixed screen
            // direction would pass one and fail the other.
            drag.pointer = start.pointer + Vector2(-std::sin(a), std::cos(a)) * (10 * sense);
            RotationDrag::Result out;
            ASSERT_TRUE(drag.Run(out));
            EXPECT_NEAR(AngleAbout(out.step, Vector3::Forward), 5 * sense, 1e-3f) << grab << " " << sense;

            // The pointers are not advanced, so the second Run sees the same 10 pixels and differs
            // by the lock alone.
            drag.lockScreen = true;
            ASSERT_TRUE(drag.Run(out));
            EXPECT_NEAR(AngleAbout(out.step, Vector3::Forward), 0, 1e-3f) << "locked " << grab;
        }
    }
}

TEST(RotationDragTest, RingFacingTheViewerIsDraggedLikeTheScreenRing) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        Quaternion target;
        bool forced;
    };
    // Turns the X axis onto the camera's forward, so the X ring is seen face on.
    const Quaternion xToForward = Quaternion::AngleAxis(-90, Vector3::Up);
    // What counts is how closely the ring's axis lines up with the view. The two tilted Z rings
    // bracket the limit: 35 degrees is still forced, 40 is not. Seen edge-on, the X axis is square
    // to the view and its ring is dragged as usual.
    const Case cases[] = {
        {"Z ring facing the camera", RuntimeHandleAxis::Z, Quaternion::Identity, true},
        {"X ring turned to face the camera", RuntimeHandleAxis::X, xToForward, true},
        {"X ring seen edge-on", RuntimeHandleAxis::X, Quaternion::Identity, false},
        {"Z ring 35 degrees off (cos 0.82)", RuntimeHandleAxis::Z, Quaternion::AngleAxis(35, Vector3::Up), true},
        {"Z ring 40 degrees off (cos 0.77)", RuntimeHandleAxis::Z, Quaternion::AngleAxis(40, Vector3::Up), false},
        {"free rotation is never forced", RuntimeHandleAxis::Free, Quaternion::Identity, false},
    };
    for (const Case& c : cases) {
        RotationDragStart start;
        start.view = FrontView();
        start.axis = c.axis;
        start.targetRotation = c.target;
        start.pointer = {kWidth / 2 + 30, kHeight / 2};
        RotationDragStart::Result begun;
        ASSERT_TRUE(start.Run(begun)) << c.name;
        EXPECT_EQ(begun.forceScreen, c.forced) << c.name;
    }

    // The forced Z ring, grabbed right of the centre and dragged up (counter-clockwise on screen),
    // turns about the ring's axis by the tangential movement.
    RotationDragStart start;
    start.view = FrontView();
    start.axis = RuntimeHandleAxis::Z;
    start.pointer = {kWidth / 2 + 30, kHeight / 2};
    RotationDragStart::Result begun;
    ASSERT_TRUE(start.Run(begun));
    RotationDrag drag;
    drag.axis = RuntimeHandleAxis::Z;
    // Set by hand; the first case of the table has the same start and expects it to be true. The
    // axis stays Z, so the turn is about the ring and not a drag of the screen ring.
    drag.forceScreen = true;
    drag.targetInverse = begun.targetInverse;
    drag.targetInverseMatrix = begun.targetInverseMatrix;
    drag.cameraForward = start.view.Forward();
    drag.prevPointer = start.pointer;
    // Right of the centre the tangent points straight up, so all 10 pixels count and give 5
    // degrees.
    drag.pointer = start.pointer + Vector2(0, 10);
    RotationDrag::Result out;
    ASSERT_TRUE(drag.Run(out));
    EXPECT_NEAR(AngleAbout(out.step, Vector3::Forward), 5, 1e-3f);
    // The lock of the ring's own axis still applies while the drag is forced, although the
    // movement is read as for the screen ring.
    drag.lockZ = true;
    ASSERT_TRUE(drag.Run(out));
    EXPECT_NEAR(AngleAbout(out.step, Vector3::Forward), 0, 1e-3f);
}

TEST(RotationDragTest, FreeRotationTurnsAboutTheAxisAcrossTheMovement) {
    RotationDrag drag;
    drag.axis = RuntimeHandleAxis::Free;
    // The axis is at right angles to the movement: 20 pixels to the right give 10 degrees about
    // Down.
    drag.pointer = {20, 0};
    drag.gridUnitSize = 15; // free rotation is not snapped, and always starts again from 0
    RotationDrag::Result out;
    ASSERT_TRUE(drag.Run(out));
    EXPECT_NEAR(AngleAbout(out.step, Vector3::Down), 10, 1e-3f);
    // With snapping, 10 degrees would fall short of the 15 and stay gathered. Here they are
    // applied at once and nothing is carried over.
    EXPECT_EQ(out.deltaX, 0);
    drag.lockFree = true;
    ASSERT_TRUE(drag.Run(out));
    EXPECT_NEAR(AngleAbout(out.step, Vector3::Down), 0, 1e-3f);
}

TEST(ContinuousEulerTest, TwoFullTurnsKeepSevenHundredAndTwentyDegrees) {
    struct Case {
        const char* name;
        Vector3 axis;
        float stepDegrees;
        Vector3 expected;
    };
    // After a full turn the rotation is back where it started, so 720 degrees can come just from
    // adding up the steps. Steps stay below 180, beyond which the shorter way round would be the
    // other direction; 170 tests close to that limit.
    const Case cases[] = {
        {"about X", Vector3::Right, 10, {720, 0, 0}},
        {"about Y backwards", Vector3::Up, -15, {0, -720, 0}},
        {"about Z in large steps", Vector3::Forward, 170, {0, 0, 680}}, // four steps of 170
    };
    for (const Case& c : cases) {
        // A single component is non-zero in each case, so the sum is the total angle: 720 / 10 =
        // 72 frames, 720 / 15 = 48, 680 / 170 = 4.
        const int frames = int(std::round(std::abs(c.expected.x + c.expected.y + c.expected.z) / std::abs(c.stepDegrees)));
        Quaternion rotation = Quaternion::Identity;
        Vector3 accumulated;
        for (int i = 0; i < frames; ++i) {
            const Quaternion next = rotation * Quaternion::AngleAxis(c.stepDegrees, c.axis);
            // The extra parentheses keep the macro from splitting its argument at the commas
            // inside the braces. The result goes back in as the starting angles of the next step.
            ASSERT_TRUE((ContinuousEuler{rotation, next, accumulated}.Run(accumulated))) << c.name;
            rotation = next;
        }
        EXPECT_NEAR(accumulated.x, c.expected.x, 1e-2f) << c.name;
        EXPECT_NEAR(accumulated.y, c.expected.y, 1e-2f) << c.name;
        EXPECT_NEAR(accumulated.z, c.expected.z, 1e-2f) << c.name;
    }
}

TEST(RotationDragTest, InvalidInputsLeaveTheOutputAlone) {
    // constexpr lets the lambdas below read it without a capture, and a lambda must have no
    // capture to convert to the plain function pointer in Case.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        void (*spoil)(RotationDrag&);
    };
    // One value is spoilt at a time in a drag that is otherwise left at its defaults. The axis is
    // X, so the screen inverse is checked even when a plain ring is dragged. A starting rotation
    // of length 2 is refused, not normalised.
    const Case cases[] = {
        {"NaN pointer", [](RotationDrag& d) { d.pointer.x = nan; }},
        {"infinite delta", [](RotationDrag& d) { d.deltaY = std::numeric_limits<float>::infinity(); }},
        {"NaN speed", [](RotationDrag& d) { d.xSpeed = nan; }},
        {"NaN pointer matrix", [](RotationDrag& d) { d.pointerToWorld[3] = nan; }},
        {"zero target rotation", [](RotationDrag& d) { d.targetRotation = {0, 0, 0, 0}; }},
        {"scaled starting rotation", [](RotationDrag& d) { d.startingRotation = {0, 0, 0, 2}; }},
        {"NaN screen inverse", [](RotationDrag& d) { d.targetInverse.x = nan; }},
        {"negative snapping step", [](RotationDrag& d) { d.gridUnitSize = -15; }},
    };
    const RotationDrag::Result sentinel{{0.5f, 0.5f, 0.5f, 0.5f}, 3, 4, {5, 6}};
    for (const Case& c : cases) {
        RotationDrag drag;
        drag.axis = RuntimeHandleAxis::X;
        c.spoil(drag);
        RotationDrag::Result out = sentinel;
        // Validate and Run have to agree, so a caller may ask first or simply try.
        EXPECT_FALSE(drag.Validate()) << c.name;
        EXPECT_FALSE(drag.Run(out)) << c.name;
        EXPECT_TRUE(SameBits(out, sentinel)) << c.name;
    }

    // Refused starts: no axis, a centre behind the camera for a screen drag, bad values.
    struct StartCase {
        const char* name;
        void (*spoil)(RotationDragStart&);
    };
    // The camera looks along +z from z = -10, so a target at z = -20 is 10 units behind it and has
    // no usable place on the screen.
    const StartCase starts[] = {
        {"no axis", [](RotationDragStart& s) { s.axis = RuntimeHandleAxis::None; }},
        {"centre behind the camera", [](RotationDragStart& s) { s.targetPosition = {0, 0, -20}; }},
        {"NaN pointer", [](RotationDragStart& s) { s.pointer.y = nan; }},
        {"zero starting rotation", [](RotationDragStart& s) { s.startingRotation = {0, 0, 0, 0}; }},
    };
    RotationDragStart::Result startSentinel;
    startSentinel.targetInverse = {0.5f, 0.5f, 0.5f, 0.5f};
    for (const StartCase& c : starts) {
        RotationDragStart start;
        start.view = FrontView();
        start.axis = RuntimeHandleAxis::Screen;
        // Spoiling comes last, so that the case without an axis can replace the Screen axis set
        // just above.
        c.spoil(start);
        RotationDragStart::Result out = startSentinel;
        EXPECT_FALSE(start.Run(out)) << c.name;
        // Field by field: the padding after `forceScreen` is not copied reliably.
        EXPECT_TRUE(out.forceScreen == startSentinel.forceScreen &&
                    SameBits(out.targetInverse, startSentinel.targetInverse) &&
                    SameBits(out.targetInverseMatrix, startSentinel.targetInverseMatrix) &&
                    SameBits(out.startingRotationAxis, startSentinel.startingRotationAxis))
            << c.name;
    }

    // One vector serves both refused calls, so the single check at the end covers the two of them.
    Vector3 out(1, 2, 3);
    EXPECT_FALSE((ContinuousEuler{{0, 0, 0, 0}, Quaternion::Identity, {}}.Run(out)));
    EXPECT_FALSE((ContinuousEuler{Quaternion::Identity, Quaternion::Identity, {nan, 0, 0}}.Run(out)));
    EXPECT_TRUE(SameBits(out, Vector3(1, 2, 3)));
}

} // namespace
} // namespace fig::editor
