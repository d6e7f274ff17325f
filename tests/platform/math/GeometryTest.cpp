// Plane, Ray, Rect and Bounds.
#include "MathTestUtil.h"
#include "platform/math/Bounds.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

using test::Near;

// Checks planes, rays, rectangles and boxes against answers worked out by hand, mainly at
// boundaries, for inverted shapes and on misses. Ray directions are normalised on construction, so
// the hit distances reported by planes and boxes are in world units whatever length was passed in.
// Rectangles leave out their maximum edge, whereas boxes include theirs. Several tests change one
// object step by step, so their expectations depend on the order of the statements.
TEST(MathPlaneTest, Raycast) {
    const Plane ground(Vector3::Up, Vector3{0, 1, 0}); // y = 1
    struct Case {
        const char* what;
        Ray ray;
        bool hit;
        float enter;
    };
    // The slanted ray drops 2 units at 1/sqrt(2) per unit travelled, so it enters at 2 * sqrt(2) =
    // 2.828. The ray from below was given a direction of length 4 but still reports 2, the true
    // distance, not 0.5. A plane behind the ray is a miss, yet the negative distance is still
    // reported; starting exactly on the plane also counts as a miss.
    const Case cases[] = {
        {"hit from above", Ray({0, 5, 0}, Vector3::Down), true, 4.0f},
        {"hit slanted", Ray({0, 3, 0}, {1, -1, 0}), true, 2.8284271f},
        {"hit from below", Ray({2, -1, 0}, {0, 4, 0}), true, 2.0f},
        {"parallel", Ray({0, 5, 0}, Vector3::Right), false, 0.0f},
        {"behind: points away", Ray({0, 5, 0}, Vector3::Up), false, -4.0f},
        {"origin on plane", Ray({0, 1, 0}, Vector3::Down), false, 0.0f},
    };
    for (const Case& c : cases) {
        // The odd starting value proves that Raycast writes the distance on a miss too: 0 when
        // parallel, negative when the plane is behind.
        float enter = 123.0f;
        EXPECT_EQ(ground.Raycast(c.ray, enter), c.hit) << c.what;
        EXPECT_NEAR(enter, c.enter, 1e-5f) << c.what;
    }
}

TEST(MathPlaneTest, ConstructionAndQueries) {
    const Plane p3({0, 0, 0}, {0, 1, 0}, {1, 0, 0}); // Cross(b - a, c - a) = Cross(Up, Right) = Back
    EXPECT_TRUE(Near(p3.normal, Vector3::Back));
    const Plane p(Vector3{0, 2, 0}, Vector3{0, 3, 0}); // normal normalised, through y = 3
    EXPECT_TRUE(Near(p.normal, Vector3::Up));
    // The stored distance is -Dot(normal, point), so a plane facing up through y = 3 holds -3, and
    // a signed distance is Dot(normal, p) + distance.
    EXPECT_NEAR(p.distance, -3.0f, 1e-6f);
    EXPECT_NEAR(Plane(Vector3::Up, -3.0f).GetDistanceToPoint({7, 5, 1}), 2.0f, 1e-6f);
    EXPECT_NEAR(p.GetDistanceToPoint({4, 1, 4}), -2.0f, 1e-6f);
    EXPECT_TRUE(p.GetSide({0, 4, 0}));
    EXPECT_FALSE(p.GetSide({0, 3, 0})); // on the plane is not the positive side
    EXPECT_TRUE(p.SameSide({0, 4, 0}, {9, 10, -2}));
    EXPECT_FALSE(p.SameSide({0, 4, 0}, {0, 2, 0}));
    EXPECT_TRUE(Near(p.ClosestPointOnPlane({1, 7, 2}), {1, 3, 2}));
    EXPECT_TRUE(Near(p.Flipped().normal, Vector3::Down));
    // Flipping negates the normal and the distance together. The plane stays in place and only the
    // sign of the result changes, from 1 to -1.
    EXPECT_NEAR(p.Flipped().GetDistanceToPoint({0, 4, 0}), -1.0f, 1e-6f);
    Plane q = p;
    q.Translate({0, 1, 0});
    // Translate moves the plane in space, from y = 3 to y = 4, so the stored distance has to go
    // down from -3 to -4.
    EXPECT_NEAR(q.GetDistanceToPoint({0, 4, 0}), 0.0f, 1e-6f);
    Plane s;
    s.SetNormalAndPosition(Vector3::Right, {2, 0, 0});
    s.Flip();
    // Before the flip the origin lies 2 behind the plane x = 2, at -2; afterwards it lies in
    // front, at +2.
    EXPECT_NEAR(s.GetDistanceToPoint({0, 0, 0}), 2.0f, 1e-6f);
}

TEST(MathPlaneTest, RayNormalisesAndGetsPoints) {
    const Ray r({1, 0, 0}, {0, 0, 5});
    EXPECT_TRUE(Near(r.direction, Vector3::Forward));
    EXPECT_TRUE(Near(r.GetPoint(2.5f), {1, 0, 2.5f}));
    // A zero direction stays zero instead of turning into NaN through a division by its length.
    EXPECT_EQ(Ray({0, 0, 0}, Vector3::Zero).direction, Vector3::Zero);
}

TEST(MathRectTest, ContainsAndOverlapsWithInverse) {
    const Rect r(10, 20, 30, 40);          // x 10..40, y 20..60
    const Rect inverted(40, 60, -30, -40); // the same area, inverted
    struct ContainsCase {
        Vector2 p;
        bool normal, invertedStrict, invertedAllowed;
    };
    // An inverted rectangle contains nothing by default, because no x can be at least 40 and below
    // 10. With inversion allowed the edges are reordered first, so (10, 20) is again the included
    // corner and (40, 60) the excluded one.
    const ContainsCase contains[] = {
        {{10, 20}, true, false, true},   // min corner included
        {{40, 60}, false, false, false}, // max excluded
        {{25, 40}, true, false, true},         {{9.99f, 40}, false, false, false},
        {{39.99f, 59.99f}, true, false, true},
    };
    for (const ContainsCase& c : contains) {
        EXPECT_EQ(r.Contains(c.p), c.normal) << c.p;
        EXPECT_EQ(inverted.Contains(c.p), c.invertedStrict) << c.p;
        EXPECT_EQ(inverted.Contains(c.p, true), c.invertedAllowed) << c.p;
        EXPECT_EQ(r.Contains(Vector3{c.p.x, c.p.y, 99.0f}), c.normal) << "Vector3 ignores z";
    }
    struct OverlapCase {
        Rect other;
        bool strict, allowed;
    };
    // The inverted rectangle really covers 35..50 on both axes, which overlaps x 10..40 and y
    // 20..60, but only once its edges have been reordered.
    const OverlapCase overlaps[] = {
        {Rect(30, 50, 20, 20), true, true},
        {Rect(40, 20, 10, 10), false, false},  // touching edges do not overlap
        {Rect(50, 50, -15, -15), false, true}, // inverted other
        {Rect(0, 0, 5, 5), false, false},
    };
    for (const OverlapCase& c : overlaps) {
        EXPECT_EQ(r.Overlaps(c.other), c.strict) << c.other;
        EXPECT_EQ(r.Overlaps(c.other, true), c.allowed) << c.other;
    }
    EXPECT_TRUE(inverted.Overlaps(r, true));
}

TEST(MathRectTest, GettersSettersAndNormalized) {
    Rect r = Rect::MinMaxRect(1, 2, 5, 10);
    EXPECT_EQ(r, Rect(1, 2, 4, 8));
    EXPECT_EQ(r.Center(), Vector2(3, 6));
    EXPECT_EQ(r.Max(), Vector2(5, 10));
    EXPECT_EQ(r.Size(), Vector2(4, 8));
    r.SetXMin(0); // keeps xMax
    EXPECT_EQ(r, Rect(0, 2, 5, 8));
    r.SetYMax(4); // keeps yMin
    EXPECT_EQ(r, Rect(0, 2, 5, 2));
    // Moving the minimum keeps the maximum at (5, 4), so the size becomes (4, 3). The centre check
    // below relies on that size.
    r.SetMin({1, 1});
    EXPECT_EQ(r.Max(), Vector2(5, 4));
    r.SetCenter({0, 0}); // keeps size
    EXPECT_EQ(r, Rect(-2, -1.5f, 4, 3));
    r.SetPosition({1, 1});
    r.SetSize({2, 2});
    EXPECT_EQ(r, Rect(1, 1, 2, 2));
    EXPECT_EQ(Rect::NormalizedToPoint(r, {0.5f, 2.0f}), Vector2(2, 3)); // clamped
    // x gives (2.5 - 1) / 2 = 0.75; y would give -0.5 and is clamped to 0.
    EXPECT_EQ(Rect::PointToNormalized(r, {2.5f, 0}), Vector2(0.75f, 0));
    EXPECT_NE(r, Rect(1, 1, 2, 2.001f));
    EXPECT_EQ(r, Rect(1, 1, 2, 2.000001f)); // approximate
}

TEST(MathBoundsTest, EncapsulateExpandContains) {
    Bounds b({0, 0, 0}, {2, 2, 2}); // the constructor takes the size
    EXPECT_EQ(b.extents, Vector3::One);
    b.Encapsulate(Vector3{3, 0, 0});
    EXPECT_EQ(b.Min(), Vector3(-1, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(3, 1, 1));
    EXPECT_EQ(b.center, Vector3(1, 0, 0));
    // This box spans y 4.5..5.5 and lies within the current x and z ranges, so only the upper y
    // limit moves.
    b.Encapsulate(Bounds({0, 5, 0}, {1, 1, 1}));
    EXPECT_EQ(b.Max(), Vector3(3, 5.5f, 1));
    // The amount is split between both sides: each face moves out by 1, taking the minimum from -1
    // to -2.
    b.Expand(2.0f); // size grows by 2
    EXPECT_EQ(b.Min(), Vector3(-2, -2, -2));
    b.Expand(Vector3{0, 0, 2});
    // y ran from -1 to 5.5, a size of 6.5, and grew by 2 once; z started at 2 and grew by 2 twice.
    EXPECT_EQ(b.Size(), Vector3(6, 8.5f, 6));
    b.SetMinMax({0, 0, 0}, {1, 2, 3});
    struct Case {
        Vector3 p;
        bool inside;
        float sqrDistance;
        Vector3 closest;
    };
    // The closest point is the input clamped per axis. For (-1, -1, 5) that is (0, 0, 3), so the
    // squared distance is 1 + 1 + 4 = 6; points inside are their own closest point.
    const Case cases[] = {
        {{0.5f, 1, 1}, true, 0.0f, {0.5f, 1, 1}},
        {{1, 2, 3}, true, 0.0f, {1, 2, 3}}, // boundary included
        {{2, 1, 1}, false, 1.0f, {1, 1, 1}},
        {{-1, -1, 5}, false, 6.0f, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.Contains(c.p), c.inside) << c.p;
        EXPECT_NEAR(b.SqrDistance(c.p), c.sqrDistance, 1e-5f) << c.p;
        EXPECT_EQ(b.ClosestPoint(c.p), c.closest) << c.p;
    }
}

TEST(MathBoundsTest, IntersectsAndRays) {
    const Bounds b({0, 0, 0}, {2, 2, 2});
    struct BoxCase {
        Bounds other;
        bool intersects;
    };
    const BoxCase boxes[] = {
        {Bounds({1.5f, 0, 0}, {1, 1, 1}), true},
        {Bounds({2, 0, 0}, {2, 2, 2}), true}, // touching
        {Bounds({2.1f, 0, 0}, {0.1f, 5, 5}), false},
        {Bounds({0, 0, 0}, {0.1f, 0.1f, 0.1f}), true}, // inside
    };
    for (const BoxCase& c : boxes)
        EXPECT_EQ(b.Intersects(c.other), c.intersects) << c.other;

    struct RayCase {
        const char* what;
        Ray ray;
        bool hit;
        float distance;
    };
    // The diagonal ray meets the box at (-1, -1, 0), 2 * sqrt(2) from its start. A ray that starts
    // inside reports 0, not the distance to the exit face.
    const RayCase rays[] = {
        {"straight on", Ray({0, 0, -5}, Vector3::Forward), true, 4.0f},
        {"diagonal", Ray({-3, -3, 0}, {1, 1, 0}), true, 2.8284271f},
        {"from inside", Ray({0.5f, 0, 0}, Vector3::Right), true, 0.0f},
        {"behind", Ray({0, 0, -5}, Vector3::Back), false, 0.0f},
        {"misses", Ray({0, 3, -5}, Vector3::Forward), false, 0.0f},
        {"parallel outside slab", Ray({2, 0, -5}, Vector3::Forward), false, 0.0f},
    };
    for (const RayCase& c : rays) {
        // Starting at -1 shows that a miss sets the distance to 0, so only the return value tells
        // a miss from a ray starting inside.
        float d = -1.0f;
        EXPECT_EQ(b.IntersectRay(c.ray, d), c.hit) << c.what;
        EXPECT_NEAR(d, c.distance, 1e-5f) << c.what;
        EXPECT_EQ(b.IntersectRay(c.ray), c.hit) << c.what;
    }
}

TEST(MathBoundsTest, CornersOrder) {
    const Bounds b({1, 2, 3}, {2, 4, 6}); // min (0, 0, 0), max (2, 4, 6)
    const auto corners = b.Corners();
    // x changes fastest, then y, then z, so the bits of the index choose between minimum and
    // maximum. Index 5 is binary 101: maximum x, minimum y, maximum z, giving (2, 0, 6).
    const Vector3 expected[8] = {{0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {2, 4, 0},
                                 {0, 0, 6}, {2, 0, 6}, {0, 4, 6}, {2, 4, 6}};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(corners[static_cast<size_t>(i)], expected[i]) << i;
}

} // namespace
} // namespace fig
