// The exact ray tests of the primitive shapes, in the shape's own frame.
#include "platform/physics/ShapeRaycast.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/platform/physics/PhysicsFixture.h"

namespace fig::test {
namespace {

// Feeds rays straight to the shape tests and the box clip, without building a scene, and compares
// the results with values worked out by hand. The shapes are centred on the origin, so a case
// needs only a ray, a limit and the answer. RunCases walks a table, normalises each direction and
// calls a lambda that fixes the shape's dimensions; the far-off, flat and other special checks
// call the functions directly. For an expected miss, distance and normal are not compared.
struct Case {
    const char* name;
    Vector3 origin;
    Vector3 direction; // normalised by the test
    float maxDistance;
    bool hit;
    float distance;
    Vector3 normal;
};

constexpr float Inf = Mathf::Infinity;

// The tolerance applies to distances only; normals are held to a fixed 1e-5.
template <class Cast> void RunCases(const std::vector<Case>& cases, Cast cast, float tolerance = 1e-5f) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShapeHit hit;
        // The direction is made unit length here, so tables can write (1, 1, 0) and still expect
        // plain distances.
        const bool found = cast(c.origin, c.direction.Normalized(), c.maxDistance, hit);
        // A wrong verdict ends this table at once, since the values after it would mean nothing.
        ASSERT_EQ(found, c.hit);
        if (!found) continue;
        EXPECT_NEAR(hit.distance, c.distance, tolerance);
        ExpectNear(hit.normal, c.normal, 1e-5f);
    }
}

TEST(ShapeRaycastTest, Box) {
    // From (-3, -3) the ray is level with the box's y range after moving 1 on each axis, but
    // reaches x = -1 only after 2. The later crossing is the entry, so the face is -x and the
    // distance 2 times the root of 2.
    const float diagonal = 2.0f * std::sqrt(2.0f);
    // The edge cases fix the limits: a hit exactly at maxDistance counts, a ray that starts on a
    // face counts only when heading inward, and one gliding along a face counts too.
    RunCases(
        {
            {"from -x", {-5, 0, 0}, {1, 0, 0}, Inf, true, 4, {-1, 0, 0}},
            {"from +y", {0, 10, 0}, {0, -1, 0}, Inf, true, 8, {0, 1, 0}},
            {"from -z", {0.5f, -1, -10}, {0, 0, 1}, Inf, true, 7, {0, 0, -1}},
            {"diagonal enters through -x", {-3, -3, 0}, {1, 1, 0}, Inf, true, diagonal, {-1, 0, 0}},
            {"passes above", {-5, 2.5f, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"box behind the origin", {5, 0, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"origin inside", {0, 0, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"starts on the surface going in", {-1, 0, 0}, {1, 0, 0}, Inf, true, 0, {-1, 0, 0}},
            {"starts on the surface going out", {-1, 0, 0}, {-1, 0, 0}, Inf, false, 0, {}},
            {"just beyond maxDistance", {-5, 0, 0}, {1, 0, 0}, 3.99f, false, 0, {}},
            {"exactly at maxDistance", {-5, 0, 0}, {1, 0, 0}, 4, true, 4, {-1, 0, 0}},
            {"along the top face", {-5, 2, 0}, {1, 0, 0}, Inf, true, 4, {-1, 0, 0}},
        },
        [](const Vector3& o, const Vector3& d, float max, ShapeHit& hit) {
            // These are half extents, so the box measures 2 by 4 by 6.
            return RaycastBox(o, d, {1, 2, 3}, max, hit);
        });
}

TEST(ShapeRaycastTest, FlatBoxIsHitOnItsFace) {
    ShapeHit hit;
    // With no thickness in y the ray enters and leaves at the same distance, 5, and this must
    // still count as a hit.
    ASSERT_TRUE(RaycastBox({0.2f, 5, 0.1f}, {0, -1, 0}, {1, 0, 1}, Inf, hit));
    EXPECT_FLOAT_EQ(hit.distance, 5);
    ExpectNear(hit.normal, {0, 1, 0});
}

TEST(ShapeRaycastTest, Sphere) {
    // A ray passing 1 from the centre of a sphere of radius 2 has a half chord of the root of 4 -
    // 1. It therefore hits at x = -root3, and dividing by the radius gives the normal.
    const float root3 = std::sqrt(3.0f);
    RunCases(
        {
            {"through the centre", {-5, 0, 0}, {1, 0, 0}, Inf, true, 3, {-1, 0, 0}},
            {"off centre", {-5, 1, 0}, {1, 0, 0}, Inf, true, 5 - root3, {-root3 / 2, 0.5f, 0}},
            {"just misses", {-5, 2.01f, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"origin inside", {0.5f, 0, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"sphere behind", {5, 0, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"beyond maxDistance", {-5, 0, 0}, {1, 0, 0}, 2.9f, false, 0, {}},
        },
        [](const Vector3& o, const Vector3& d, float max, ShapeHit& hit) { return RaycastSphere(o, d, 2, max, hit); });
}

TEST(ShapeRaycastTest, SphereStaysPreciseFromFarAway) {
    ShapeHit hit;
    // The squared distance is about 1e8, where neighbouring floats are 8 apart, so a plain
    // quadratic formula would lose the 0.75 that decides the hit.
    ASSERT_TRUE(RaycastSphere({-10000, 0.5f, 0}, {1, 0, 0}, 1, Inf, hit));
    // Floats near 10000 are about 0.001 apart, hence the wider tolerance.
    EXPECT_NEAR(hit.distance, 10000 - std::sqrt(0.75f), 2e-3f);
    ExpectNear(hit.normal, {-std::sqrt(0.75f), 0.5f, 0}, 1e-3f);
}

TEST(ShapeRaycastTest, CapsuleAlongY) {
    // At y = 1.2 the ray passes 0.2 above the cap's centre at y = 1, so the cap is met at x =
    // -sqrt(0.5² - 0.2²), about -0.458.
    const float capX = std::sqrt(0.25f - 0.04f);
    RunCases(
        {
            {"side", {-5, 0, 0}, {1, 0, 0}, Inf, true, 4.5f, {-1, 0, 0}},
            {"top", {0, 5, 0}, {0, -1, 0}, Inf, true, 3.5f, {0, 1, 0}},
            {"top off the axis", {0.3f, 5, 0}, {0, -1, 0}, Inf, true, 3.6f, {0.6f, 0.8f, 0}},
            {"side at cap height", {-5, 1.2f, 0}, {1, 0, 0}, Inf, true, 5 - capX, {-capX / 0.5f, 0.4f, 0}},
            {"bottom", {0, -5, 0}, {0, 1, 0}, Inf, true, 3.5f, {0, -1, 0}},
            {"parallel to the axis, outside", {0.6f, 5, 0}, {0, -1, 0}, Inf, false, 0, {}},
            {"above the caps", {-5, 1.6f, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"origin in a cap", {0, 1.2f, 0}, {0, 1, 0}, Inf, false, 0, {}},
            {"origin in the body", {0.4f, 0, 0}, {1, 0, 0}, Inf, false, 0, {}},
            {"beyond maxDistance", {-5, 0, 0}, {1, 0, 0}, 4.4f, false, 0, {}},
        },
        [](const Vector3& o, const Vector3& d, float max, ShapeHit& hit) {
            // Axis 1, half segment 1 and radius 0.5: the cap centres lie at y = -1 and 1 and the
            // ends at -1.5 and 1.5.
            return RaycastCapsule(o, d, 1, 1, 0.5f, max, hit);
        });
}

TEST(ShapeRaycastTest, CapsuleAxisAndDegenerateLength) {
    struct AxisCase {
        int axis;
        // Half the distance between the cap centres, without the caps; 0 makes both caps one
        // sphere.
        float halfSegment;
        Vector3 origin, direction;
        float distance;
        Vector3 normal;
    };
    const AxisCase cases[] = {
        {0, 1, {5, 0, 0}, {-1, 0, 0}, 3.5f, {1, 0, 0}},
        {0, 1, {0, 5, 0}, {0, -1, 0}, 4.5f, {0, 1, 0}},
        {2, 1, {0, 0, -5}, {0, 0, 1}, 3.5f, {0, 0, -1}},
        {2, 1, {0, -5, 0.9f}, {0, 1, 0}, 4.5f, {0, -1, 0}},
        {1, 0, {0, 5, 0}, {0, -1, 0}, 4.5f, {0, 1, 0}}, // no segment: a sphere
    };
    for (const AxisCase& c : cases) {
        // These cases have no names, so axis and origin identify a failing one.
        SCOPED_TRACE(testing::Message() << "axis " << c.axis << " from " << c.origin);
        ShapeHit hit;
        ASSERT_TRUE(RaycastCapsule(c.origin, c.direction, c.axis, c.halfSegment, 0.5f, Inf, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-5f);
        ExpectNear(hit.normal, c.normal);
    }
}

TEST(ShapeRaycastTest, ClipRayToBox) {
    const Vector3 min{-1, -1, -1}, max{1, 1, 1};
    float enter = 0, exit = 0;
    // The direction has length 2, so the 4 units to the near face count as 2 and the 6 to the far
    // face as 3.
    ASSERT_TRUE(ClipRayToBox({-5, 0, 0}, {2, 0, 0}, min, max, Inf, enter, exit));
    EXPECT_FLOAT_EQ(enter, 2); // in lengths of the direction
    EXPECT_FLOAT_EQ(exit, 3);
    ASSERT_TRUE(ClipRayToBox({0, 0, 0}, {1, 0, 0}, min, max, Inf, enter, exit));
    // An origin inside the box is accepted here, with the entry held at 0, whereas the shape tests
    // treat it as a miss.
    EXPECT_FLOAT_EQ(enter, 0);
    EXPECT_FLOAT_EQ(exit, 1);
    ASSERT_TRUE(ClipRayToBox({-5, 0, 0}, {1, 0, 0}, min, max, 4.5f, enter, exit));
    // The limit falls between the entry at 4 and the far face at 6, so it cuts the exit short.
    EXPECT_FLOAT_EQ(exit, 4.5f);
    // A limit of 3.5 ends before the entry at 4, which leaves nothing of the ray in the box.
    EXPECT_FALSE(ClipRayToBox({-5, 0, 0}, {1, 0, 0}, min, max, 3.5f, enter, exit));
    EXPECT_FALSE(ClipRayToBox({-5, 2, 0}, {1, 0, 0}, min, max, Inf, enter, exit));
    EXPECT_FALSE(ClipRayToBox({5, 0, 0}, {1, 0, 0}, min, max, Inf, enter, exit));
}

} // namespace
} // namespace fig::test
