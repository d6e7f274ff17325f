/*
 * Checks the arithmetic behind a position drag on plain values, with no scene, camera component or
 * input. Each test fills the fields of a PositionDrag, PositionDragStart or GridOffset, calls Run
 * and compares what it wrote. The start step picks the plane to drag on and the point grabbed, the
 * drag step turns one frame's pointer ray into new positions, and the grid step gives the offset
 * to the nearest grid point. The drag tests that run over several frames copy the result back into
 * the inputs before the next Run, as a caller has to. A Run that returns false must leave its
 * output exactly as it was.
 */
#include "editor/handles/PositionDrag.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "editor/handles/GridOffset.h"
#include "tests/editor/handles/DragTestHelpers.h"

namespace fig::editor {
namespace {
using test::ExpectNear;
using test::SameBits;

// A handle at the origin, unrotated, dragged on the plane z = 0 by rays along +z from z = -10.
PositionDrag OnPlane(RuntimeHandleAxis axis, Vector3 pointer) {
    // Fields not set here keep their defaults. The expected values of the tests rely on the handle
    // and the previous pointer point both starting at the origin.
    PositionDrag drag;
    drag.plane = Plane(Vector3::Back, Vector3::Zero);
    // The ray starts straight in front of the pointer and runs along +z, so it meets the plane z =
    // 0 exactly at the pointer. A test can therefore read `pointer` as the hit point, and as the
    // movement since the last frame.
    drag.ray = Ray(pointer + Vector3(0, 0, -10), Vector3::Forward);
    drag.axis = axis;
    drag.cameraPosition = {0, 0, -10};
    return drag;
}

// On an arrow the length of the whole movement counts and the sign comes from the arrow's own
// component: (3, 4, 0) has length 5, so the X arrow moves by +5, and (-3, 4, 0) gives -5. When the
// component along the arrow is 0, as for Z on this plane, nothing moves. A square with one axis
// locked acts like the arrow that is left.
TEST(PositionDragTest, MovesAlongTheKeptAxesByTheWholeMovement) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        Vector3 pointer;
        bool lockX, lockY;
        Vector3 expected;
    };
    using A = RuntimeHandleAxis;
    const Case cases[] = {
        {"diagonal drag on the X arrow moves only along X", A::X, {3, 4, 0}, false, false, {5, 0, 0}},
        {"towards -X when the X component is negative", A::X, {-3, 4, 0}, false, false, {-5, 0, 0}},
        {"Y arrow", A::Y, {3, -4, 0}, false, false, {0, -5, 0}},
        {"locked X arrow does not move", A::X, {3, 4, 0}, true, false, {0, 0, 0}},
        {"XY square with Y locked moves only along X", A::XY, {3, 4, 0}, false, true, {5, 0, 0}},
        {"XY square follows the pointer", A::XY, {3, 4, 0}, false, false, {3, 4, 0}},
        {"free move follows the pointer", A::Free, {3, 4, 0}, false, false, {3, 4, 0}},
        {"Z arrow on a plane without Z movement stays", A::Z, {3, 4, 0}, false, false, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        PositionDrag drag = OnPlane(c.axis, c.pointer);
        drag.lockX = c.lockX, drag.lockY = c.lockY;
        PositionDrag::Result out;
        ASSERT_TRUE(drag.Run(out)) << c.name;
        ExpectNear(out.position, c.expected, c.name);
        ExpectNear(out.currentPosition, c.expected, c.name);
        ExpectNear(out.cursorPosition, c.expected, c.name);
        // The previous point is where the pointer hit the plane, not where the handle went: (3, 4,
        // 0) even when the X arrow moved to (5, 0, 0). The next frame measures its movement from
        // there.
        ExpectNear(out.prevPoint, c.pointer, c.name);
        EXPECT_FALSE(out.guarded) << c.name;
    }
}

// With the grab offset kept, a handle moves by the movement's projection on what it drags, so over
// any wandering path the point grabbed stays level with the pointer along the arrow.
TEST(PositionDragTest, KeepingTheGrabOffsetMovesByTheProjectedMovement) {
    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        Vector3 pointer;
        Vector3 expected;
    };
    using A = RuntimeHandleAxis;
    const Case cases[] = {
        {"diagonal drag on the X arrow moves by its X part", A::X, {3, 4, 0}, {3, 0, 0}},
        {"Y arrow", A::Y, {3, -4, 0}, {0, -4, 0}},
        {"across the arrow moves nothing", A::X, {0, 4, 0}, {0, 0, 0}},
        {"XY square follows the pointer", A::XY, {3, 4, 0}, {3, 4, 0}},
        {"free move follows the pointer", A::Free, {3, 4, 0}, {3, 4, 0}},
    };
    for (const Case& c : cases) {
        PositionDrag drag = OnPlane(c.axis, c.pointer);
        // With this flag the same (3, 4, 0) moves the X arrow by 3, its X component, instead of by
        // the length 5.
        drag.keepGrabOffset = true;
        PositionDrag::Result out;
        ASSERT_TRUE(drag.Run(out)) << c.name;
        ExpectNear(out.position, c.expected, c.name);
    }

    // A zig-zag across the X arrow, grabbed 0.5 beside it: the handle ends where the pointer's X
    // went, not at the length of the path.
    const Vector3 path[] = {{0.2f, 0.9f, 0}, {0.1f, -0.4f, 0}, {0.7f, 0.6f, 0}, {1.5f, 0.5f, 0}};
    PositionDrag drag = OnPlane(RuntimeHandleAxis::X, Vector3::Zero);
    drag.keepGrabOffset = true;
    // The first movement runs from this point to (0.2, 0.9, 0), that is (0.2, 0.4, 0), and its X
    // part puts the handle at 0.2. Each later frame adds its own X difference, so the sum stays at
    // the pointer's X whatever Y does.
    drag.prevPoint = {0, 0.5f, 0};
    for (const Vector3& p : path) {
        drag.ray = Ray(p + Vector3(0, 0, -10), Vector3::Forward);
        PositionDrag::Result out;
        ASSERT_TRUE(drag.Run(out));
        EXPECT_NEAR(out.position.x, p.x, 1e-5f) << "the grabbed point stays level with the pointer";
        // Run keeps nothing between calls. Without copying the positions and the previous point
        // back, every frame would start again from the origin.
        drag.position = drag.currentPosition = drag.cursorPosition = out.position;
        drag.prevPoint = out.prevPoint;
    }
}

TEST(PositionDragTest, MovesInTheHandleFrame) {
    // Turned a quarter about up, the handle's X points along world -z: a drag on the plane x = 0
    // moving 3 towards -z and 4 up moves the X arrow by 5 towards -z.
    PositionDrag drag;
    drag.matrix = Matrix4x4::TRS(Vector3::Zero, Quaternion::AngleAxis(90, Vector3::Up), Vector3::One);
    // The matrix and its inverse are separate inputs, so whoever changes one has to set the other
    // to match.
    drag.inverse = drag.matrix.Inverse();
    drag.plane = Plane(Vector3::Left, Vector3::Zero);
    // This ray hits the plane x = 0 at (0, 4, -3). In the turned frame that is 3 along the
    // handle's X and 4 along its Y, of length 5, and 5 along the handle's X is (0, 0, -5) in the
    // world.
    drag.ray = Ray({-10, 4, -3}, Vector3::Right);
    drag.axis = RuntimeHandleAxis::X;
    PositionDrag::Result out;
    ASSERT_TRUE(drag.Run(out));
    ExpectNear(out.position, {0, 0, -5}, "turned frame");
}

// Frames of a unit-snapped X drag, each moving the pointer by `steps[i]` along X.
struct SnapCase {
    const char* name;
    std::vector<float> steps;
    float gridUnit;
    bool snapToGrid;
    float gridSize;
    Vector3 start;
    float expected;
};

TEST(PositionDragTest, UnitSnappingStepsOnceTheCursorIsTwoThirdsOfAStepAway) {
    const SnapCase cases[] = {
        {"0.6 moves nothing", {0.6f}, 1, false, 1, {}, 0},
        {"0.67 jumps by one step", {0.67f}, 1, false, 1, {}, 1},
        {"-0.67 jumps back by one step", {-0.67f}, 1, false, 1, {}, -1},
        {"slow moves accumulate", {0.4f, 0.4f}, 1, false, 1, {}, 1},
        {"steps of 0.25", {0.2f}, 0.25f, false, 1, {}, 0.25f},
        {"one step per frame at most", {2.5f}, 1, false, 1, {}, 1},
        {"steps then lands on the grid", {0.7f}, 1, true, 0.5f, {0.2f, 0, 0}, 1},
    };
    for (const SnapCase& c : cases) {
        PositionDrag drag = OnPlane(RuntimeHandleAxis::X, Vector3::Zero);
        drag.gridUnitSize = c.gridUnit, drag.snapToGrid = c.snapToGrid, drag.gridSize = c.gridSize;
        drag.position = drag.currentPosition = drag.cursorPosition = c.start;
        float pointer = 0;
        PositionDrag::Result out;
        for (float step : c.steps) {
            pointer += step;
            // Only the ray's X changes, so the hit point slides along the arrow and the movement's
            // length equals the step given.
            drag.ray.origin.x = pointer;
            ASSERT_TRUE(drag.Run(out)) << c.name;
            // The cursor gathers movement that the position has not taken yet, so the two are
            // carried over separately. Setting the cursor to the position here would lose the
            // first 0.4 of the slow case.
            drag.position = out.position, drag.currentPosition = out.currentPosition;
            drag.cursorPosition = out.cursorPosition, drag.prevPoint = out.prevPoint;
        }
        ExpectNear(out.position, {c.expected, 0, 0}, c.name);
    }
}

TEST(PositionDragTest, FarPlaneGuardRefusesTheFrameAndKeepsTheCursor) {
    PositionDrag drag = OnPlane(RuntimeHandleAxis::X, {10, 0, 0});
    drag.farClip = 10; // 9.5 from the camera at (0, 0, -9): the move to (9.5, 0, 0) goes beyond
    drag.cameraPosition = {0, 0, -9};
    drag.prevPoint = {0.5f, 0, 0};
    // The cursor and the previous point start away from zero, so a result that reset them could
    // not pass for one that kept them.
    drag.cursorPosition = {0.25f, 0, 0};
    PositionDrag::Result out;
    // A refused move is still a successful Run: it returns true, sets `guarded` and hands the
    // inputs back. As the previous point stays at 0.5, the refused movement is not lost but
    // measured again in the next frame.
    ASSERT_TRUE(drag.Run(out));
    EXPECT_TRUE(out.guarded);
    ExpectNear(out.position, drag.position, "position");
    ExpectNear(out.currentPosition, drag.currentPosition, "current");
    ExpectNear(out.cursorPosition, drag.cursorPosition, "cursor");
    ExpectNear(out.prevPoint, drag.prevPoint, "previous point");

    // The same frame with a farther plane goes through: the pointer at 10 less the previous point
    // at 0.5 gives a movement of 9.5.
    drag.farClip = 100;
    ASSERT_TRUE(drag.Run(out));
    EXPECT_FALSE(out.guarded);
    ExpectNear(out.position, {9.5f, 0, 0}, "within the far plane");
}

TEST(PositionDragTest, StartPicksTheSquarePlaneOrTheCameraFacingPlane) {
    PositionDragStart start;
    start.view = HandleCameraView::LookAt({0, 5, -10}, Vector3::Zero, Vector3::Up,
                                          Matrix4x4::Perspective(60, 1, 0.1f, 1000), Rect(0, 0, 100, 100));
    // The ray runs from the camera through the origin, so it meets every candidate plane through
    // the handle there and the grabbed point is zero in all cases.
    start.ray = Ray({0, 5, -10}, -Vector3(0, 5, -10));
    // The matrix and the rotation describe the same turn and must agree. A turn about up leaves
    // the XZ normal at (0, 1, 0) but takes the YZ normal to about (0.87, 0, -0.5), which shows
    // that the frame's axes are used and not the world's.
    start.matrix = Matrix4x4::TRS(Vector3::Zero, Quaternion::AngleAxis(30, Vector3::Up), Vector3::One);
    start.rotation = Quaternion::AngleAxis(30, Vector3::Up);

    struct Case {
        const char* name;
        RuntimeHandleAxis axis;
        Vector3 normal;
    };
    const Case cases[] = {
        {"XZ square: the frame's up", RuntimeHandleAxis::XZ, Vector3::Up},
        {"YZ square: the frame's right", RuntimeHandleAxis::YZ, start.rotation * Vector3::Right},
        {"XY square: the frame's forward", RuntimeHandleAxis::XY, start.rotation * Vector3::Forward},
        {"X arrow: the camera's backward", RuntimeHandleAxis::X, start.view.Backward()},
        {"free move: the camera's backward", RuntimeHandleAxis::Free, start.view.Backward()},
    };
    for (const Case& c : cases) {
        start.axis = c.axis;
        PositionDragStart::Result out;
        ASSERT_TRUE(start.Run(out)) << c.name;
        ExpectNear(out.plane.normal, c.normal, c.name);
        ExpectNear(out.point, Vector3::Zero, c.name);
    }
}

TEST(PositionDragTest, InvalidOrDegenerateInputsLeaveTheOutputAlone) {
    // Being constexpr, these two can be used in the lambdas below without a capture, and only
    // lambdas without captures convert to the plain function pointer in Case.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        bool valid; // a degenerate view, not a bad value
        void (*spoil)(PositionDrag&);
    };
    const Case cases[] = {
        {"ray parallel to the plane", true, [](PositionDrag& d) { d.ray.direction = Vector3::Right; }},
        {"ray pointing away", true, [](PositionDrag& d) { d.ray.direction = Vector3::Back; }},
        {"NaN ray origin", false, [](PositionDrag& d) { d.ray.origin.x = nan; }},
        {"unnormalised ray", false, [](PositionDrag& d) { d.ray.direction = {0, 0, 2}; }},
        {"zero plane normal", false, [](PositionDrag& d) { d.plane.normal = Vector3::Zero; }},
        {"infinite previous point", false, [](PositionDrag& d) { d.prevPoint.y = inf; }},
        {"NaN matrix", false, [](PositionDrag& d) { d.matrix[5] = nan; }},
        {"NaN inverse", false, [](PositionDrag& d) { d.inverse[0] = nan; }},
        {"negative unit step", false, [](PositionDrag& d) { d.gridUnitSize = -1; }},
        {"NaN grid", false, [](PositionDrag& d) { d.gridSize = nan; }},
        {"zero far clip", false, [](PositionDrag& d) { d.farClip = 0; }},
        {"NaN cursor", false, [](PositionDrag& d) { d.cursorPosition.z = nan; }},
    };
    // No value here matches an input of the drag, and `guarded` is true, so a write to any field
    // before the failure would show.
    const PositionDrag::Result sentinel{{7, 7, 7}, {8, 8, 8}, {9, 9, 9}, {6, 6, 6}, true};
    for (const Case& c : cases) {
        PositionDrag drag = OnPlane(RuntimeHandleAxis::X, {1, 1, 0});
        c.spoil(drag);
        PositionDrag::Result out = sentinel;
        // Validate judges the values alone, so a ray that misses the plane passes it; Run has to
        // refuse both kinds.
        EXPECT_EQ(drag.Validate(), c.valid) << c.name;
        EXPECT_FALSE(drag.Run(out)) << c.name;
        // Field by field: the result's padding after `guarded` is not copied reliably.
        EXPECT_TRUE(SameBits(out.position, sentinel.position) && SameBits(out.currentPosition, sentinel.currentPosition) &&
                    SameBits(out.cursorPosition, sentinel.cursorPosition) && SameBits(out.prevPoint, sentinel.prevPoint) &&
                    out.guarded == sentinel.guarded)
            << c.name;
    }
    // The drag that the cases spoil is valid before that, so each refusal above comes from the one
    // field changed.
    EXPECT_TRUE(OnPlane(RuntimeHandleAxis::X, {1, 1, 0}).Validate());

    PositionDragStart start;
    start.view = HandleCameraView::LookAt({0, 0, -10}, Vector3::Zero, Vector3::Up,
                                          Matrix4x4::Perspective(60, 1, 0.1f, 1000), Rect(0, 0, 100, 100));
    start.ray = Ray({0, 0, -10}, Vector3::Back); // pointing away from every plane through the origin
    const PositionDragStart::Result startSentinel{Plane(Vector3::Up, 3.0f), {1, 2, 3}};
    for (RuntimeHandleAxis axis : {RuntimeHandleAxis::None, RuntimeHandleAxis::X, RuntimeHandleAxis::XY}) {
        start.axis = axis;
        PositionDragStart::Result out = startSentinel;
        EXPECT_FALSE(start.Run(out)) << uint32_t(axis);
        EXPECT_TRUE(SameBits(out, startSentinel)) << uint32_t(axis);
    }
    start.axis = RuntimeHandleAxis::XY;
    // This ray does reach the origin, unlike the one before, which leaves the zero matrix as the
    // reason to fail.
    start.ray = Ray({0, 0, -10}, Vector3::Forward);
    start.matrix = Matrix4x4::Zero; // a singular frame: the square has no normal
    PositionDragStart::Result out = startSentinel;
    EXPECT_FALSE(start.Run(out));
    EXPECT_TRUE(SameBits(out, startSentinel));
}

// The result is the offset to add, not the snapped position. With a grid of 1, 2.5 gets -0.5 and
// lands on 2, and -2.5 gets 0.5 and lands on -2. With a grid of 0.5, 0.75 is 1.5 steps and goes up
// to 2 steps, hence 0.25. In the last case the position is 3e10 steps out, more than a 32-bit
// integer holds.
TEST(GridOffsetTest, MovesOntoTheNearestGridPointWithHalvesToEven) {
    struct Case {
        const char* name;
        float grid;
        Vector3 position, expected;
    };
    const Case cases[] = {
        {"halves go to even", 1, {2.5f, -2.5f, 0.4f}, {-0.5f, 0.5f, -0.4f}},
        {"grid 0.5", 0.5f, {0.3f, 0.8f, -0.74f}, {0.2f, 0.2f, 0.24f}},
        {"grid 0.5, a quarter goes to the even multiple", 0.5f, {0.25f, 0.75f, 0}, {-0.25f, 0.25f, 0}},
        {"far position on a fine grid", 0.001f, {3e7f, 0, 0}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 out;
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // argument in two.
        ASSERT_TRUE((GridOffset{c.grid, c.position}.Run(out))) << c.name;
        ExpectNear(out, c.expected, c.name);
    }
    // A grid size of zero, of either sign, or NaN has no nearest point, so Run reports failure and
    // leaves the output as it was.
    for (float grid : {0.0f, -0.0f, std::numeric_limits<float>::quiet_NaN()}) {
        Vector3 out(1, 2, 3);
        EXPECT_FALSE((GridOffset{grid, {0.3f, 0, 0}}.Run(out))) << grid;
        EXPECT_TRUE(SameBits(out, Vector3(1, 2, 3))) << grid;
    }
}

} // namespace
} // namespace fig::editor
