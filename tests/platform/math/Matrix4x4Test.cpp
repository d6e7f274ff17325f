// Matrix4x4: column-major layout, TRS and its inverse, point/vector transforms, OpenGL projections,
// LookAt, decomposition.
#include "platform/math/Matrix4x4.h"

#include "MathTestUtil.h"
#include "platform/math/Plane.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

using test::Near;
using test::SameRotation;

// Checks matrices built from translation, rotation and scale, together with projections and
// look-at matrices, by sending known points through them. A shared table of transforms is
// composed, inverted and decomposed again, so its rows must be invertible and their parts
// recoverable. Indexing is by row, then column, while storage runs down the columns. Two opposite
// viewing conventions appear: objects face +z, cameras face -z.
struct TrsCase {
    Vector3 t;
    Vector3 euler;
    Vector3 s;
};
// The mirrored row flips x alone. A matrix cannot tell a flip of x from a flip of y combined with
// a half turn, and the decomposition checks expect the sign back on x.
const TrsCase kTrsCases[] = {
    {{0, 0, 0}, {0, 0, 0}, {1, 1, 1}},         {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}},
    {{-5, 0.5f, 10}, {10, 20, 30}, {2, 3, 4}}, {{0, 0, 0}, {-45, 200, 95}, {0.1f, 1, 7}},
    {{3, 3, 3}, {0, 0, 0}, {-1, 2, 2}}, // mirrored
};

TEST(MathMatrixTest, LayoutAndAccess) {
    const Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    EXPECT_EQ(t.m[12], 1.0f); // column-major: translation in elements 12..14
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    Matrix4x4 m = Matrix4x4::Identity;
    m.SetColumn(1, {5, 6, 7, 8});
    // This runs after the column was set and overwrites its last element, 8, with 0, which is what
    // the (3, 1) check sees.
    m.SetRow(3, {0, 0, 0, 2});
    EXPECT_EQ(m(2, 1), 7.0f);
    EXPECT_EQ(m(3, 1), 0.0f);
    EXPECT_EQ(m[15], 2.0f);
    // A default-constructed matrix is all zeros, not identity, so it must be filled before use as
    // a transform.
    EXPECT_EQ(Matrix4x4{}, Matrix4x4::Zero);
    EXPECT_TRUE(Matrix4x4::Identity.IsIdentity());
    EXPECT_FALSE(t.IsIdentity());
    EXPECT_EQ(t.Transpose().GetRow(3), Vector4(1, 2, 3, 1));
    EXPECT_EQ(t * Vector4(0, 0, 0, 1), Vector4(1, 2, 3, 1));
    EXPECT_NEAR(Matrix4x4::Scale({2, 3, 4}).Determinant(), 24.0f, 1e-5f);
}

TEST(MathMatrixTest, TrsTimesInverseIsIdentityAndDecomposes) {
    for (const TrsCase& c : kTrsCases) {
        const Quaternion q = Quaternion::Euler(c.euler);
        const Matrix4x4 trs = Matrix4x4::TRS(c.t, q, c.s);
        EXPECT_TRUE(Near(trs * trs.Inverse(), Matrix4x4::Identity)) << c.euler;
        EXPECT_TRUE(Near(trs.Inverse() * trs, Matrix4x4::Identity)) << c.euler;
        // Read from the right: scale first, then rotate, then translate. Any other order would
        // rotate or scale the offset, or skew the axes.
        EXPECT_TRUE(Near(trs, Matrix4x4::Translate(c.t) * Matrix4x4::Rotate(q) * Matrix4x4::Scale(c.s)));
        EXPECT_TRUE(Near(trs.GetPosition(), c.t));
        EXPECT_TRUE(Near(trs.LossyScale(), c.s)) << trs.LossyScale();
        EXPECT_TRUE(SameRotation(trs.Rotation(), q, 1e-5f)) << c.euler;
        EXPECT_TRUE(trs.ValidTRS());
        const Vector3 p{0.3f, -2, 5};
        EXPECT_TRUE(Near(trs.MultiplyPoint3x4(p), c.t + q * Vector3::Scale(c.s, p)));
        EXPECT_TRUE(Near(trs.MultiplyPoint(p), trs.MultiplyPoint3x4(p))); // affine: same result
        // Vectors are scaled and rotated but not moved, so the translation is absent here, unlike
        // in the point check.
        EXPECT_TRUE(Near(trs.MultiplyVector(p), q * Vector3::Scale(c.s, p)));
    }
    // A singular matrix gives zeros rather than infinities or NaN.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero); // singular
    EXPECT_FALSE(Matrix4x4::Scale({1, 0, 1}).ValidTRS());
    EXPECT_FALSE(Matrix4x4::Perspective(60, 1, 0.1f, 10).ValidTRS());
}

TEST(MathMatrixTest, MultiplyPointDividesButMultiplyPoint3x4DoesNot) {
    Matrix4x4 m = Matrix4x4::Identity;
    m(3, 2) = 1.0f; // w' = z + 1
    const Vector3 p{2, 4, 1};
    // With z = 1 the new w is 2, so (2, 4, 1) becomes (1, 2, 0.5).
    EXPECT_TRUE(Near(m.MultiplyPoint(p), {1, 2, 0.5f}));
    EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), p));
}

TEST(MathMatrixTest, PerspectiveAndOrthoAreOpenGLStyle) {
    struct Case {
        Matrix4x4 proj;
        float zNear, zFar;
    };
    const Case cases[] = {
        {Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000.0f), 0.3f, 1000.0f},
        {Matrix4x4::Perspective(90, 1.0f, 1.0f, 10.0f), 1.0f, 10.0f},
        {Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 50.0f), 0.5f, 50.0f},
    };
    for (const Case& c : cases) {
        // Camera space looks down -z: near plane -> -1, far plane -> +1.
        EXPECT_NEAR(c.proj.MultiplyPoint({0, 0, -c.zNear}).z, -1.0f, 1e-4f);
        EXPECT_NEAR(c.proj.MultiplyPoint({0, 0, -c.zFar}).z, 1.0f, 1e-3f);
        // The tolerance of 1 only asks that depth stays within -1..1. Perspective depth is not
        // linear: with planes at 1 and 10, the midpoint 5.5 maps to about 0.82, not 0.
        EXPECT_NEAR(c.proj.MultiplyPoint({0.1f, 0.2f, -(c.zNear + c.zFar) * 0.5f}).z, 0.0f, 1.0f); // inside
    }
    // The 90-degree frustum's top edge at depth 5 maps to y = 1; aspect 2 halves x.
    EXPECT_NEAR(Matrix4x4::Perspective(90, 1, 1, 10).MultiplyPoint({0, 5, -5}).y, 1.0f, 1e-5f);
    // At depth 5 the half height is 5 and the half width 10, so x = 5 lands at 0.5.
    EXPECT_NEAR(Matrix4x4::Perspective(90, 2, 1, 10).MultiplyPoint({5, 0, -5}).x, 0.5f, 1e-5f);
    EXPECT_NEAR(Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 50).MultiplyPoint({2, -1, -3}).x, 1.0f, 1e-5f);
    EXPECT_NEAR(Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 50).MultiplyPoint({2, -1, -3}).y, -1.0f, 1e-5f);
}

TEST(MathMatrixTest, LookAt) {
    const Vector3 from{1, 2, 3}, to{4, 2, 3};
    const Matrix4x4 look = Matrix4x4::LookAt(from, to, Vector3::Up);
    EXPECT_TRUE(Near(look.MultiplyVector(Vector3::Forward), Vector3::Right)); // +z towards the target
    EXPECT_TRUE(Near(look.MultiplyVector(Vector3::Up), Vector3::Up));
    EXPECT_TRUE(Near(look.GetPosition(), from));
    // Same eye, target and up as above, but -z now points at the target. With up unchanged, the
    // local x axis is reversed as well.
    const Matrix4x4 camToWorld = Matrix4x4::CameraToWorldLookAt(from, to, Vector3::Up);
    EXPECT_TRUE(Near(camToWorld.MultiplyVector({0, 0, -1}), Vector3::Right)); // OpenGL camera looks down -z
    EXPECT_TRUE(Near(camToWorld.MultiplyVector(Vector3::Up), Vector3::Up));
    // The target lands in front of the camera on the view axis, inside the clip volume.
    const Matrix4x4 view = camToWorld.Inverse();
    // Inverting camera-to-world gives the view matrix; the target is 3 units ahead, so it lands at
    // z = -3.
    EXPECT_TRUE(Near(view.MultiplyPoint(to), {0, 0, -3}));
    const Vector3 clip = Matrix4x4::Perspective(60, 1, 0.1f, 100).MultiplyPoint(view.MultiplyPoint(to));
    EXPECT_NEAR(clip.x, 0.0f, 1e-5f);
    EXPECT_GT(clip.z, -1.0f);
    EXPECT_LT(clip.z, 1.0f);
}

TEST(MathMatrixTest, TransformPlane) {
    const Plane ground(Vector3::Up, Vector3::Zero);
    // A quarter turn about z takes up to left, and the origin, which lies on the plane, moves to
    // (0, 5, 0). The scale of 2 shows that the resulting normal is brought back to unit length.
    const Matrix4x4 m = Matrix4x4::TRS({0, 5, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 2});
    const Plane moved = m.TransformPlane(ground);
    EXPECT_TRUE(Near(moved.normal, Vector3::Left));
    EXPECT_NEAR(moved.GetDistanceToPoint({0, 5, 0}), 0.0f, 1e-4f);
}

} // namespace
} // namespace fig
