/*
 * Checks which part of a position, scale or rotation handle a pointer ray hits, and the geometry
 * beneath: screen segments, spheres and drag planes. Nothing is rendered; helpers build a camera
 * view, a ray and the matching screen scale by plain arithmetic. Most tests get a filled hit test
 * from Seen, change its ray, locks or flags, and run it through RunOk. A run that hits nothing
 * still succeeds and reports the axis None, while a run on invalid input returns false and leaves
 * its output as it was. The expected values therefore keep these two outcomes apart.
 */
#include "editor/graphics/HandleHitTests.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "editor/graphics/HandleDragPlane.h"
#include "editor/graphics/HandleHitPrimitives.h"
#include "editor/graphics/ScreenScale.h"
#include "platform/math/Mathf.h"

namespace fig::editor {
namespace {

using Axis = RuntimeHandleAxis;
// The distance the rotation handle reports when nothing is hit; the position and scale handles
// report infinity instead.
constexpr float kLargest = std::numeric_limits<float>::max();
const Rect kPixels(0, 0, 800, 600);

// A 60° view from the eye to the target. The 800 by 600 aspect has to match kPixels, and
// RayThrough repeats the same projection, so a change here must be made there too.
HandleCameraView Perspective(const Vector3& eye, const Vector3& target = Vector3::Zero) {
    return HandleCameraView::LookAt(eye, target, Vector3::Up, Matrix4x4::Perspective(60, 800.0f / 600.0f, 0.1f, 1000),
                                    kPixels);
}

// The ray through a screen point, unprojected through the view's clip space.
Ray RayThrough(const HandleCameraView& view, Vector2 screen) {
    const Matrix4x4 toWorld = (Matrix4x4::Perspective(60, 800.0f / 600.0f, 0.1f, 1000) * view.WorldToCamera()).Inverse();
    // Maps pixels to clip space from -1 to 1: x = 600 of 800 gives 0.5, and the screen's centre
    // gives 0.
    const float x = screen.x / kPixels.width * 2 - 1, y = screen.y / kPixels.height * 2 - 1;
    // Unprojecting the same point at clip depths -1 and 1 gives its ends on the near and far
    // planes, and the ray runs from one to the other.
    const Vector3 nearPoint = toWorld.MultiplyPoint({x, y, -1}), farPoint = toWorld.MultiplyPoint({x, y, 1});
    return Ray(nearPoint, farPoint - nearPoint);
}

// A handle at `position` seen from `eye`, with the pointer aimed at world point `aim`.
template <typename Core>
Core Seen(const Vector3& eye, const Vector3& aim, const Vector3& position = Vector3::Zero,
           const Quaternion& rotation = Quaternion::Identity) {
    // The view looks at the handle itself, so the handle appears at the screen's centre.
    Core core;
    core.view = Perspective(eye, position);
    core.ray = Ray(eye, aim - eye);
    core.position = position;
    core.rotation = rotation;
    // The last value is the handle's depth along the view direction, not its straight distance,
    // and 600 and 60 repeat the height and field of view of kPixels and Perspective. If they
    // differed, the handle's size would no longer fit the view.
    ScreenScale scale{600, false, 0, 60, Vector3::Dot(position - eye, core.view.Forward())};
    scale.Run(core.screenScale);
    return core;
}

template <typename Core>
HandleHit RunOk(const Core& core) {
    // Starts from values no test expects, so a run that returned true without writing a result
    // would show up as Custom. The input must be valid; a miss counts as a successful run.
    HandleHit hit{Axis::Custom, -1};
    EXPECT_TRUE(core.Run(hit));
    return hit;
}

// Off to the right, above and in front of the origin, so the three arrows all have some length on
// screen and the squares open towards +x, +y and -z.
const Vector3 kEye(1.5f, 2, -10);

TEST(HandleHitTestsTest, PositionHandleTable) {
    // Screen scale here is about 1.77: arrows reach that far, squares 0.23 of it.
    struct Case {
        const char* name;
        Vector3 aim; // in units of the arrow length
        bool arrowOnly, lockX, lockY, lockZ;
        Axis expected;
    };
    // Squares win over arrows unless arrowOnly is set. The aim at 60% of Z, about 1.06 units deep,
    // crosses the plane z = 0 near (0.14, 0.19), inside the XY square of side 0.41, so the answer
    // is XY. At the centre the three squares meet and XZ comes first; locking an axis removes the
    // two squares that contain it.
    const Case cases[] = {
        {"X arrow at 60%", {0.6f, 0, 0}, false, false, false, false, Axis::X},
        {"Y arrow at 60%", {0, 0.6f, 0}, false, false, false, false, Axis::Y},
        {"Z arrow at 60%, squares off", {0, 0, 0.6f}, true, false, false, false, Axis::Z},
        {"Z arrow behind the XY square", {0, 0, 0.6f}, false, false, false, false, Axis::XY},
        {"centre: first free square", {0, 0, 0}, false, false, false, false, Axis::XZ},
        {"centre, Z locked: XY", {0, 0, 0}, false, false, false, true, Axis::XY},
        {"centre, X locked: YZ", {0, 0, 0}, false, true, false, false, Axis::YZ},
        {"XZ square on the camera side", {0.2f, 0, -0.2f}, false, false, false, false, Axis::XZ},
        {"XZ square, X locked", {0.2f, 0, -0.2f}, false, true, false, false, Axis::None},
        {"XY square", {0.1f, 0.1f, 0}, false, false, false, false, Axis::XY},
        {"X arrow, X locked", {0.6f, 0, 0}, false, true, false, false, Axis::None},
        {"beyond the X arrow's tip", {1.3f, 0, 0}, false, false, false, false, Axis::None},
        {"empty space", {0.5f, 0.5f, 0.5f}, false, false, false, false, Axis::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto core = Seen<PositionHandleHitTest>(kEye, Vector3::Zero);
        // The aims are in arrow lengths, and the screen scale is known only after Seen has run, so
        // the ray is made here: 0.6 on X becomes about 1.06 world units.
        core.ray = Ray(kEye, c.aim * core.screenScale - kEye);
        core.arrowOnly = c.arrowOnly;
        core.lockX = c.lockX, core.lockY = c.lockY, core.lockZ = c.lockZ;
        const HandleHit hit = RunOk(core);
        EXPECT_EQ(hit.axis, c.expected);
        if (c.expected == Axis::None) {
            EXPECT_EQ(hit.distance, Mathf::Infinity);
        }
        if (c.expected == Axis::X || c.expected == Axis::Y || c.expected == Axis::Z) {
            // The ray passes through the arrow's own line, so the distance in pixels is close to
            // zero.
            EXPECT_LT(hit.distance, 0.5f);
        }
    }
}

TEST(HandleHitTestsTest, ArrowMarginIsInPixelsFromTheLine) {
    auto core = Seen<PositionHandleHitTest>(kEye, Vector3::Zero);
    core.arrowOnly = true;
    // Finds the arrow's direction on screen from two projected points. Stepping along its unit
    // perpendicular then makes the offset in pixels equal to the distance the test should report.
    const Vector2 onArrow = core.view.WorldToScreen(Vector3(0.6f * core.screenScale, 0, 0));
    const Vector2 across =
        handlehit::PerpendicularClockwise(core.view.WorldToScreen(Vector3::Zero) - onArrow).Normalized();
    // 9.5 and 10.5 lie on either side of the 10 pixel margin.
    for (float offset : {0.0f, 4.0f, 9.5f, 10.5f, 30.0f}) {
        SCOPED_TRACE(offset);
        core.ray = RayThrough(core.view, onArrow + across * offset);
        const HandleHit hit = RunOk(core);
        if (offset <= 10) {
            EXPECT_EQ(hit.axis, Axis::X);
            EXPECT_NEAR(hit.distance, offset, 0.05f);
        } else {
            EXPECT_EQ(hit.axis, Axis::None);
        }
    }
}

TEST(HandleHitTestsTest, ArrowSeenEndOnIsHitNearTheCentreWithDistanceZero) {
    // The camera looks straight down the Z arrow: its screen length is zero.
    auto core = Seen<PositionHandleHitTest>({0, 0, -10}, Vector3::Zero);
    core.arrowOnly = true;
    // Locks the other two arrows, which also pass through the centre and would compete with Z.
    core.lockX = core.lockY = true;
    const Vector2 centre = core.view.WorldToScreen(Vector3::Zero);
    // About 8.5 pixels from the centre (6 * 1.414), within the margin of 10. The reported distance
    // is still 0, because an arrow shorter than the margin counts as a point.
    core.ray = RayThrough(core.view, centre + Vector2(6, 6));
    HandleHit hit = RunOk(core);
    EXPECT_EQ(hit.axis, Axis::Z);
    EXPECT_EQ(hit.distance, 0.0f);
    core.ray = RayThrough(core.view, centre + Vector2(8, 8)); // 11.3 pixels away
    hit = RunOk(core);
    EXPECT_EQ(hit.axis, Axis::None);
}

TEST(HandleHitTestsTest, ScreenSegmentBoundsAndShortSegments) {
    // A segment shorter than the margin reports 0, so it beats longer ones through the same point.
    float distance = -1;
    // The segment is 4 pixels long and the margin 10, so the pointer's real offset of 2 is
    // replaced by 0. With a length of 40 below, the same pointer reports 2.
    EXPECT_TRUE(handlehit::HitScreenAxis({3, 2}, {0, 0}, {1, 0}, 4, 10, distance));
    EXPECT_EQ(distance, 0.0f);
    EXPECT_TRUE(handlehit::HitScreenAxis({3, 2}, {0, 0}, {1, 0}, 40, 10, distance));
    EXPECT_EQ(distance, 2.0f);
    // Turns (x, y) into (-y, x).
    EXPECT_EQ(handlehit::PerpendicularClockwise({1, 2}), Vector2(-2, 1));
    // Along the axis: -margin .. length + margin.
    EXPECT_TRUE(handlehit::HitScreenAxis({-10, 0}, {0, 0}, {1, 0}, 40, 10, distance));
    // Half a pixel beyond the start's margin is a miss, and a miss overwrites the distance with
    // infinity, so a value from an earlier call does not survive.
    EXPECT_FALSE(handlehit::HitScreenAxis({-10.5f, 0}, {0, 0}, {1, 0}, 40, 10, distance));
    EXPECT_EQ(distance, Mathf::Infinity);
    // The far limit is the length of 40 plus the margin of 10.
    EXPECT_TRUE(handlehit::HitScreenAxis({50, 0}, {0, 0}, {1, 0}, 40, 10, distance));
    EXPECT_FALSE(handlehit::HitScreenAxis({50.5f, 0}, {0, 0}, {1, 0}, 40, 10, distance));
}

TEST(HandleHitTestsTest, ArrowTiesGoToYThenXThenZ) {
    // A pointer on the centre lies on all three arrows at distance 0.
    const Vector3 eye(6, 6, -6);
    auto arrows = Seen<PositionHandleHitTest>(eye, Vector3::Zero);
    // Without this, one of the squares meeting at the centre would win before the arrows are
    // compared.
    arrows.arrowOnly = true;
    arrows.ray = Ray(eye, -eye);
    EXPECT_EQ(RunOk(arrows).axis, Axis::Y);
    // Locking the winner shows who is next in line, since all the distances stay equal.
    arrows.lockY = true;
    EXPECT_EQ(RunOk(arrows).axis, Axis::X);
    arrows.lockX = true;
    EXPECT_EQ(RunOk(arrows).axis, Axis::Z);
}

TEST(HandleHitTestsTest, InvertedZTurnsTheZArrowAndSquaresAround) {
    auto core = Seen<PositionHandleHitTest>(kEye, Vector3::Zero);
    core.arrowOnly = true;
    // Aims at the side of the handle facing the camera, where there is no Z arrow until invertZ
    // turns it to -z.
    core.ray = Ray(kEye, Vector3(0, 0, -0.6f * core.screenScale) - kEye);
    EXPECT_EQ(RunOk(core).axis, Axis::None);
    core.invertZ = true;
    EXPECT_EQ(RunOk(core).axis, Axis::Z);
}

TEST(HandleHitTestsTest, HandlesFollowTheirPoseAndRotation) {
    // Yawed 90°: the local X arrow points along world -z and the Z arrow along world x.
    const Quaternion yaw = Quaternion::AngleAxis(90, Vector3::Up);
    const Vector3 at(2, 1, 3);
    auto core = Seen<PositionHandleHitTest>(kEye, at, at, yaw);
    core.arrowOnly = true;
    // The aim goes along the turned X axis, world -z; the next one goes along world x, where the Z
    // arrow now lies. Mixing up local and world axes would swap the two answers.
    core.ray = Ray(kEye, at + yaw * Vector3::Right * (0.6f * core.screenScale) - kEye);
    EXPECT_EQ(RunOk(core).axis, Axis::X);
    core.ray = Ray(kEye, at + Vector3::Right * (0.6f * core.screenScale) - kEye);
    EXPECT_EQ(RunOk(core).axis, Axis::Z);
}

TEST(HandleHitTestsTest, ScaleHandleTable) {
    struct Case {
        const char* name;
        Vector3 aim;
        Axis expected;
    };
    // From kEye the Z arrow is seen nearly end-on: it keeps about 2.5 / 10.3, a quarter, of its
    // length on screen, so even a point at 90% of it lies close to the centre.
    const Case cases[] = {
        {"centre", {0, 0, 0}, Axis::Free},
        {"X arrow at 60%", {0.6f, 0, 0}, Axis::X},
        {"Y arrow at 60%", {0, 0.6f, 0}, Axis::Y},
        {"Z arrow at 90%", {0, 0, 0.9f}, Axis::Z},
        {"empty space", {0.5f, 0.5f, 0}, Axis::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto core = Seen<ScaleHandleHitTest>(kEye, Vector3::Zero);
        core.ray = Ray(kEye, c.aim * core.screenScale - kEye);
        const HandleHit hit = RunOk(core);
        EXPECT_EQ(hit.axis, c.expected);
    }
}

TEST(HandleHitTestsTest, RotationHandleRingsDiscAndBand) {
    // Looking straight along +z: the Z ring faces the camera as a full circle of radius k, the X and
    // Y rings are seen edge-on as the vertical and horizontal diameters.
    const Vector3 eye(0, 0, -10);
    struct Case {
        const char* name;
        Vector2 offset; // pixels from the centre
        Axis expected;
    };
    auto probe = Seen<RotationHandleHitTest>(eye, Vector3::Zero);
    const Vector2 centre = probe.view.WorldToScreen(Vector3::Zero);
    // The ring radius in pixels. The point measured has the same depth as the centre, so
    // perspective does not distort it.
    const float radius = probe.view.WorldToScreen(Vector3(probe.screenScale, 0, 0)).x - centre.x;
    // The offsets are in ring radii: (r, r) * 0.7071 has length r and lies on the Z ring, (r, r) *
    // 0.4 has length 0.57 r and lies inside, away from both diameters. At 1.12 r the pointer is on
    // the outer band and at 1.3 r beyond it.
    const Case cases[] = {
        {"on the Z ring, upper right", Vector2(radius, radius) * 0.7071f, Axis::Z},
        {"on the Z ring, lower left", Vector2(-radius, -radius) * 0.7071f, Axis::Z},
        {"on the X ring (vertical diameter)", {0, radius * 0.5f}, Axis::X},
        {"on the Y ring (horizontal diameter)", {radius * 0.5f, 0}, Axis::Y},
        {"inner disc", Vector2(radius, radius) * 0.4f, Axis::Free},
        {"outer band", Vector2(radius, radius) * 0.7071f * 1.12f, Axis::Screen},
        {"outside the outer sphere", Vector2(radius, radius) * 0.7071f * 1.3f, Axis::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RotationHandleHitTest core = probe;
        core.ray = RayThrough(core.view, centre + c.offset);
        const HandleHit hit = RunOk(core);
        EXPECT_EQ(hit.axis, c.expected);
        if (c.expected == Axis::None) {
            EXPECT_EQ(hit.distance, kLargest);
        }
    }
}

TEST(HandleHitTestsTest, RotationRingsTestOnlyTheirFrontHalf) {
    // Seen from above and in front, the Y ring (in the XZ plane) is an ellipse whose near half lies
    // low on screen and far half high; only the near half is hit.
    const Vector3 eye(0, 6, -8);
    auto core = Seen<RotationHandleHitTest>(eye, Vector3::Zero);
    // Puts the aim at 45° on the Y ring, at (k, 0, -k) on the side near the eye and at (k, 0, k)
    // on the far side.
    const float k = core.screenScale * 0.7071f;
    core.ray = Ray(eye, Vector3(k, 0, -k) - eye);
    HandleHit rings;
    // Asks about the rings alone, so neither the free disc nor the outer band can answer in their
    // place.
    ASSERT_TRUE(core.RunRings(rings));
    EXPECT_EQ(rings.axis, Axis::Y);
    core.ray = Ray(eye, Vector3(k, 0, k) - eye);
    ASSERT_TRUE(core.RunRings(rings));
    // Another ring may pass near this point on screen, so the check excludes the Y ring and does
    // not ask for a miss.
    EXPECT_NE(rings.axis, Axis::Y);
}

TEST(HandleHitTestsTest, StartingRotationTurnsTheRings) {
    // With the handle yawed 90° and the drag started there, the rings keep their start-of-drag frame.
    const Vector3 eye(0, 0, -10);
    auto core = Seen<RotationHandleHitTest>(eye, Vector3::Zero, Vector3::Zero, Quaternion::AngleAxis(90, Vector3::Up));
    const Vector2 centre = core.view.WorldToScreen(Vector3::Zero);
    const float radius = core.view.WorldToScreen(Vector3(core.screenScale, 0, 0)).x - centre.x;
    // A point on the circle that faces the camera, at its lower right; whichever ring lies there
    // names the answer.
    core.ray = RayThrough(core.view, centre + Vector2(radius, -radius) * 0.7071f);
    HandleHit rings;
    ASSERT_TRUE(core.RunRings(rings));
    EXPECT_EQ(rings.axis, Axis::X); // yawed: the X ring faces the camera
    // The inverse undoes the handle's own yaw, so the rings return to their unturned frame and the
    // Z ring faces the camera again.
    core.startingRotationInv = Quaternion::Inverse(core.rotation);
    ASSERT_TRUE(core.RunRings(rings));
    EXPECT_EQ(rings.axis, Axis::Z);
}

TEST(HandleHitTestsTest, RayMeetingNoCameraFacingPlaneHitsNothing) {
    // The pointer ray points away from the handle.
    auto core = Seen<ScaleHandleHitTest>(kEye, Vector3::Zero);
    // The direction is the eye's own position seen from the origin, so the ray leaves the handle
    // behind. The input is still valid: the run succeeds and reports None at infinity.
    core.ray = Ray(kEye, kEye);
    HandleHit hit = RunOk(core);
    EXPECT_EQ(hit.axis, Axis::None);
    EXPECT_EQ(hit.distance, Mathf::Infinity);
    PositionHandleHitTest position = Seen<PositionHandleHitTest>(kEye, Vector3::Zero);
    position.ray = core.ray;
    hit = RunOk(position);
    EXPECT_EQ(hit.axis, Axis::None);
}

TEST(HandleHitTestsTest, SphereIntersection) {
    float a = -1, b = -1;
    // The sphere of radius 1 around the origin is entered at z = -1 and left at z = 1, which is 4
    // and 6 units from the ray's start at z = -5.
    EXPECT_TRUE(handlehit::IntersectSphere(Ray({0, 0, -5}, Vector3::Forward), Vector3::Zero, 1, a, b));
    EXPECT_FLOAT_EQ(a, 4);
    EXPECT_FLOAT_EQ(b, 6);
    // This ray passes 2 units above the centre, outside the radius, and a miss sets both distances
    // to 0.
    EXPECT_FALSE(handlehit::IntersectSphere(Ray({0, 2, -5}, Vector3::Forward), Vector3::Zero, 1, a, b));
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 0);
    // The centre behind the origin misses, even from inside the sphere.
    EXPECT_FALSE(handlehit::IntersectSphere(Ray({0, 0, 0.5f}, Vector3::Forward), Vector3::Zero, 1, a, b));
}

TEST(HandleHitTestsTest, DragPlaneFacesTheViewer) {
    const Vector3 eye(0, 0, -10);
    HandleDragPlane core{Perspective(eye, {1, 0, 0}), {1, 0, 0}, Quaternion::Identity, Vector3::Right};
    Plane plane;
    ASSERT_TRUE(core.Run(plane));
    EXPECT_TRUE(plane.normal == core.view.Backward());
    // The plane also has to pass through the handle, not just face the right way.
    EXPECT_NEAR(plane.GetDistanceToPoint({1, 0, 0}), 0, 1e-5f);
    // An axis along the view: the plane faces the camera's position.
    core.view = Perspective(eye, {0, 0, 0});
    core.rotation = Quaternion::AngleAxis(-90, Vector3::Up); // turns Right into Forward
    ASSERT_TRUE(core.Run(plane));
    // Here the normal is (-1, 0, -10) normalised, because the handle stays at x = 1 while the view
    // looks at the origin. It differs from the view's backward direction (0, 0, -1), so this check
    // tells the two rules apart.
    EXPECT_TRUE(plane.normal == (eye - core.position).Normalized());
    // The camera on the handle: no plane, out untouched.
    core.position = eye;
    // A distance no result here would give, to show that the refused run wrote nothing.
    Plane sentinel(Vector3::Up, 7.0f);
    EXPECT_FALSE(core.Run(sentinel));
    EXPECT_EQ(sentinel.distance, 7.0f);

    Vector3 point(9, 9, 9);
    PointOnDragPlane onPlane{Plane(Vector3::Back, Vector3::Zero), Ray(eye, Vector3::Forward)};
    ASSERT_TRUE(onPlane.Run(point));
    EXPECT_TRUE(point == Vector3::Zero);
    // The hit above moved the point to the origin, so it is set back before the two misses, which
    // must leave it alone.
    point = {9, 9, 9};
    onPlane.ray = Ray(eye, Vector3::Right); // parallel
    EXPECT_FALSE(onPlane.Run(point));
    onPlane.ray = Ray(eye, Vector3::Back); // pointing away
    EXPECT_FALSE(onPlane.Run(point));
    EXPECT_TRUE(point == Vector3(9, 9, 9));
}

// Compares bytes, not values, so even a change that keeps the numbers equal, such as 0 to -0,
// counts as a write.
bool SameBits(const HandleHit& a, const HandleHit& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(HandleHitTestsTest, InvalidInputsAreRefusedAndLeaveTheOutputAlone) {
    // Being constexpr, these can be read in the lambdas below without a capture. That matters
    // because spoil is a plain function pointer, and a lambda with captures does not convert to
    // one.
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* name;
        void (*spoil)(RotationHandleHitTest&);
        // Set when the spoiled field belongs to the rotation handle alone, so the other two
        // handles have nothing to refuse.
        bool rotationOnly = false;
    };
    const Case cases[] = {
        {"NaN ray origin", [](RotationHandleHitTest& c) { c.ray.origin.x = nan; }},
        {"zero ray direction", [](RotationHandleHitTest& c) { c.ray.direction = Vector3::Zero; }},
        {"long ray direction", [](RotationHandleHitTest& c) { c.ray.direction = {0, 0, 2}; }},
        {"infinite position", [](RotationHandleHitTest& c) { c.position.y = inf; }},
        {"zero rotation", [](RotationHandleHitTest& c) { c.rotation = Quaternion(0, 0, 0, 0); }},
        {"zero starting rotation", [](RotationHandleHitTest& c) { c.startingRotationInv = Quaternion(0, 0, 0, 0); }, true},
        {"zero screen scale", [](RotationHandleHitTest& c) { c.screenScale = 0; }},
        {"NaN handle scale", [](RotationHandleHitTest& c) { c.handleScale = nan; }},
        {"negative margin", [](RotationHandleHitTest& c) { c.margin = -1; }},
        {"empty pixel rectangle",
         [](RotationHandleHitTest& c) {
             c.view = HandleCameraView::LookAt({0, 0, -10}, Vector3::Zero, Vector3::Up, Matrix4x4::Identity, Rect());
         }},
        {"NaN view",
         [](RotationHandleHitTest& c) {
             c.view = HandleCameraView::LookAt({nan, 0, -10}, Vector3::Zero, Vector3::Up, Matrix4x4::Identity, kPixels);
         }},
    };
    const HandleHit sentinel{Axis::Custom, 1234.5f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts from a valid input each time, so exactly one fault is present per case.
        auto core = Seen<RotationHandleHitTest>(kEye, Vector3::Zero);
        c.spoil(core);
        HandleHit out = sentinel;
        EXPECT_FALSE(core.Validate());
        EXPECT_FALSE(core.Run(out));
        EXPECT_FALSE(core.RunRings(out));
        if (!c.rotationOnly) {
            PositionHandleHitTest position;
            // Copies just the input part the handles share, which carries the fault over to the
            // other two hit tests.
            static_cast<HandleHitInput&>(position) = core;
            EXPECT_FALSE(position.Run(out));
            ScaleHandleHitTest scale;
            static_cast<HandleHitInput&>(scale) = core;
            EXPECT_FALSE(scale.Run(out));
        }
        // All the runs above wrote to the same variable, so one comparison at the end covers them.
        EXPECT_TRUE(SameBits(out, sentinel));
    }
    // The unspoiled input is accepted, so the refusals come from the faults. It also relies on
    // Ray's constructor normalising: Seen passes a direction about 10 units long, and a direction
    // of length 2 set directly is refused above.
    EXPECT_TRUE(Seen<RotationHandleHitTest>(kEye, Vector3::Zero).Validate());
}

} // namespace
} // namespace fig::editor
