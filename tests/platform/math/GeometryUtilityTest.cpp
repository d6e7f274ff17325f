// Frustum planes from clip-space matrices, and the plane/box test.
#include "MathTestUtil.h"
#include "platform/math/GeometryUtility.h"

#include <cmath>
#include <limits>
#include <random>

#include <gtest/gtest.h>

namespace fig {
namespace {

using test::Near;

// Verifies that frustum planes taken from a clip-space matrix bound the same volume as the matrix
// itself, and that boxes are tested correctly against them. The plane normals point inwards, so a
// negative signed distance to one plane is enough to put a point outside. Planes are checked
// against hand-derived values, then against a direct clip-space test on random points. Matrices
// that yield no usable planes must be refused without touching the output. The box test may accept
// a box that is outside near a corner.
bool InsideAll(const FrustumPlanes& planes, const Vector3& p) {
    for (const Plane& plane : planes)
        if (plane.GetDistanceToPoint(p) < 0.0f) return false;
    return true;
}

// Comparing with w instead of dividing by it also rejects points behind the camera: no absolute
// value is at most a negative w, whereas a division could bring such a point back into the cube.
bool InsideClipCube(const Matrix4x4& m, const Vector3& p) {
    const Vector4 c = m * Vector4(p.x, p.y, p.z, 1.0f);
    return std::fabs(c.x) <= c.w && std::fabs(c.y) <= c.w && std::fabs(c.z) <= c.w;
}

TEST(GeometryUtilityTest, PlanesOfPerspectiveAndOrthographicProjections) {
    const float s = std::sqrt(0.5f);
    struct Case {
        const char* name;
        Matrix4x4 matrix;
        Plane expected[6]; // left, right, bottom, top, near, far
    };
    // At 90 degrees the side planes lean 45 degrees and pass through the eye, so their distance is
    // 0. The orthographic left plane is x + 2 >= 0, hence distance 2. In the last case the camera
    // at z = 5 has its near plane at 5 - 1 = 4 and its far plane at 5 - 3 = 2, which gives -z + 4
    // >= 0 and z - 2 >= 0 in world space.
    const Case cases[] = {
        {"perspective, 90 degrees, square",
         Matrix4x4::Perspective(90, 1, 1, 10),
         {Plane({s, 0, -s}, 0.0f), Plane({-s, 0, -s}, 0.0f), Plane({0, s, -s}, 0.0f), Plane({0, -s, -s}, 0.0f),
          Plane({0, 0, -1}, -1.0f), Plane({0, 0, 1}, 10.0f)}},
        {"orthographic, off-centre",
         Matrix4x4::Ortho(-2, 4, -1, 3, 0.5f, 20),
         {Plane({1, 0, 0}, 2.0f), Plane({-1, 0, 0}, 4.0f), Plane({0, 1, 0}, 1.0f), Plane({0, -1, 0}, 3.0f),
          Plane({0, 0, -1}, -0.5f), Plane({0, 0, 1}, 20.0f)}},
        {"orthographic moved by a view matrix (camera at z = 5 looking down -z)",
         Matrix4x4::Ortho(-1, 1, -1, 1, 1, 3) * Matrix4x4::Translate({0, 0, -5}),
         {Plane({1, 0, 0}, 1.0f), Plane({-1, 0, 0}, 1.0f), Plane({0, 1, 0}, 1.0f), Plane({0, -1, 0}, 1.0f),
          Plane({0, 0, -1}, 4.0f), Plane({0, 0, 1}, -2.0f)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrustumPlanes planes;
        ASSERT_TRUE(GeometryUtility::CalculateFrustumPlanes(c.matrix, planes));
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_TRUE(Near(planes[size_t(i)].normal, c.expected[i].normal));
            EXPECT_NEAR(planes[size_t(i)].distance, c.expected[i].distance, 1e-4f);
        }
    }
}

// For any invertible clip-space matrix, a point is inside all six planes exactly when the matrix maps
// it into the clip cube (away from the faces, where rounding decides).
TEST(GeometryUtilityTest, PlanesAgreeWithTheClipCubeForArbitraryMatrices) {
    const Matrix4x4 skewed = Matrix4x4::Perspective(60, 0.5f, 0.3f, 50) *
                             Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(20, 130, -40), {1, 2, 0.5f});
    Matrix4x4 oblique = Matrix4x4::Ortho(-3, 3, -2, 2, 1, 9);
    // The extra terms make clip x depend on y and z as well, so the left and right planes are no
    // longer aligned with an axis.
    oblique.SetRow(0, oblique.GetRow(0) + Vector4(0.2f, 0.1f, 0.3f, 0.0f));
    // A fixed seed repeats the same engine sequence on each run, so a failing point can be
    // reproduced.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-30.0f, 30.0f);
    for (const Matrix4x4& m : {skewed, oblique}) {
        FrustumPlanes planes;
        ASSERT_TRUE(GeometryUtility::CalculateFrustumPlanes(m, planes));
        int inside = 0;
        for (int i = 0; i < 20000; ++i) {
            const Vector3 p{coordinate(random), coordinate(random), coordinate(random)};
            float nearest = std::numeric_limits<float>::max();
            // This takes the smallest distance to any of the planes, so points near the extension
            // of a plane are skipped as well, even far from the volume.
            for (const Plane& plane : planes) nearest = std::fmin(nearest, std::fabs(plane.GetDistanceToPoint(p)));
            if (nearest < 1e-3f) continue;
            const bool expected = InsideClipCube(m, p);
            inside += expected;
            // The assertion ends the test at the first mismatch, which avoids thousands of
            // repeated failures from one wrong plane.
            ASSERT_EQ(InsideAll(planes, p), expected) << p;
        }
        EXPECT_GT(inside, 10); // the sample reached inside the frustum
    }
}

TEST(GeometryUtilityTest, DegenerateMatricesLeaveThePlanesUntouched) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Matrix4x4 withNaN = Matrix4x4::Perspective(60, 1, 1, 10);
    // Element 5 is row 1, column 1 in column-major order, so the NaN reaches only the bottom and
    // top planes. The call must still write none of the six.
    withNaN.m[5] = nan;
    Matrix4x4 infinite = Matrix4x4::Identity;
    // Element 15 feeds the constant term of the planes, not their normals. Checking the normals
    // alone would therefore miss this case.
    infinite.m[15] = std::numeric_limits<float>::infinity();
    Matrix4x4 flat = Matrix4x4::Perspective(60, 1, 1, 10);
    // The right plane is row 3 minus row 0; with equal rows there is no direction left to
    // normalise.
    flat.SetRow(0, flat.GetRow(3)); // the right plane's normal is zero
    struct Case {
        const char* name;
        Matrix4x4 matrix;
    };
    const Case cases[] = {{"zero", Matrix4x4::Zero}, {"NaN", withNaN}, {"infinite", infinite}, {"flat", flat}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrustumPlanes planes;
        // The recognisable filler exposes a partial write, such as storing the first planes before
        // finding a bad one.
        planes.fill(Plane({0, 1, 0}, 42.0f));
        EXPECT_FALSE(GeometryUtility::CalculateFrustumPlanes(c.matrix, planes));
        for (const Plane& plane : planes) {
            EXPECT_EQ(plane.normal, Vector3(0, 1, 0));
            EXPECT_EQ(plane.distance, 42.0f);
        }
    }
}

TEST(GeometryUtilityTest, TestPlanesAABB) {
    // x in [-2, 2], y in [-1, 3], z in [-9, -1]; the left plane comes out exact, so touching is exact.
    FrustumPlanes planes;
    ASSERT_TRUE(GeometryUtility::CalculateFrustumPlanes(Matrix4x4::Ortho(-2, 2, -1, 3, 1, 9), planes));
    FrustumPlanes wedge; // a 90 degree pyramid from z = -1 to z = -10
    ASSERT_TRUE(GeometryUtility::CalculateFrustumPlanes(Matrix4x4::Perspective(90, 1, 1, 10), wedge));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        // Rows point at the local plane sets above, so those must outlive the table.
        const FrustumPlanes* planes;
        Bounds box; // centre, size
        bool expected;
    };
    // The left-plane pair brackets the limit: -2.5 + 0.5 = -2 touches and passes, -2.51 + 0.5 =
    // -2.01 fails. In the corner case the box covers x 11.2..13.2 and z -11.9..-9.9. Its corner at
    // x = 11.2, z = -11.9 is inside the right plane (11.2 < 11.9), and its z = -9.9 face is inside
    // the far plane at -10. Different corners satisfy different planes, so the box is accepted
    // although no single point of it is inside both. A NaN in the centre or the size gives false.
    const Case cases[] = {
        {"inside", &planes, Bounds({0, 0, -5}, {1, 1, 1}), true},
        {"a point inside", &planes, Bounds({1, 1, -8}, {0, 0, 0}), true},
        {"crosses the near plane", &planes, Bounds({0, 0, 0}, {1, 1, 2}), true},
        {"crosses the right plane", &planes, Bounds({2, 0, -5}, {1, 1, 1}), true},
        {"holds the whole volume", &planes, Bounds({0, 0, 0}, {100, 100, 100}), true},
        {"touches the left plane from outside", &planes, Bounds({-2.5f, 0, -5}, {1, 1, 1}), true},
        {"just left of the left plane", &planes, Bounds({-2.51f, 0, -5}, {1, 1, 1}), false},
        {"behind the near plane", &planes, Bounds({0, 0, 1}, {1, 1, 1}), false},
        {"beyond the far plane", &planes, Bounds({0, 0, -10}, {1, 1, 1}), false},
        {"above the top plane", &planes, Bounds({0, 4, -5}, {1, 1, 1}), false},
        {"negative size counts as its magnitude", &planes, Bounds({0, 0, 0}, {-1, -1, -2}), true},
        {"NaN centre", &planes, Bounds({nan, 0, -5}, {1, 1, 1}), false},
        {"NaN size", &planes, Bounds({0, 0, -5}, {nan, 1, 1}), false},
        {"perspective: inside the wedge", &wedge, Bounds({0, 0, -5}, {1, 1, 1}), true},
        {"perspective: beside the wedge", &wedge, Bounds({7, 0, -5}, {1, 1, 1}), false},
        {"perspective: behind the apex", &wedge, Bounds({0, 0, 2}, {1, 1, 1}), false},
        // Outside the corner of the right and far planes, but neither has the whole box behind it.
        {"perspective: off a corner, conservative", &wedge, Bounds({12.2f, 0, -10.9f}, {2, 2, 2}), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(GeometryUtility::TestPlanesAABB(*c.planes, c.box), c.expected);
    }
}

} // namespace
} // namespace fig
