// Quaternion conventions: left-handed AngleAxis, Z-X-Y Euler order, EulerAngles range and round trip,
// LookRotation basis, FromToRotation, the approximate-equality threshold.
#include "platform/math/Quaternion.h"

#include "MathTestUtil.h"

#include <cmath>
#include <gtest/gtest.h>

namespace fig {
namespace {

using test::Near;
using test::SameRotation;

// Pins the sign, order and range conventions of the quaternion code with small tables of inputs
// and results worked out by hand. AngleAxis is checked first against plain axis vectors, and later
// tests build on it: Euler is compared with a product of AngleAxis turns, EulerAngles is fed back
// into Euler, and LookRotation and FromToRotation are judged by where they send known vectors.
// Results are compared as rotated vectors, as rotations, or with the approximate operator==, whose
// threshold has its own test.
TEST(MathQuaternionTest, AngleAxisConventions) {
    struct Case {
        float angle;
        Vector3 axis, v, expected;
    };
    const Case cases[] = {
        {90, Vector3::Up, Vector3::Forward, Vector3::Right}, // the engine's pin
        {90, Vector3::Up, Vector3::Right, Vector3::Back},
        {-90, Vector3::Up, Vector3::Forward, Vector3::Left},
        {90, Vector3::Right, Vector3::Up, Vector3::Forward},
        {90, Vector3::Right, Vector3::Forward, Vector3::Down},
        {90, Vector3::Forward, Vector3::Right, Vector3::Up},
        {90, {0, 5, 0}, Vector3::Forward, Vector3::Right}, // axis is normalised
        {180, Vector3::Up, Vector3::Forward, Vector3::Back},
        {45, Vector3::Zero, Vector3::Forward, Vector3::Forward}, // zero axis -> identity
        {360, Vector3::Up, {1, 2, 3}, {1, 2, 3}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Near(Quaternion::AngleAxis(c.angle, c.axis) * c.v, c.expected))
            << c.angle << " about " << c.axis;
    }
    // Compared as a quaternion as well: if the 10 degrees leaked through, the dot with Identity
    // would be cos(5 degrees) = 0.996, well under the equality threshold.
    EXPECT_EQ(Quaternion::AngleAxis(10, Vector3::Zero), Quaternion::Identity);
}

TEST(MathQuaternionTest, EulerOrderIsZThenXThenY) {
    struct Case {
        Vector3 euler;
    };
    const Case cases[] = {{{30, 0, 0}}, {{0, 45, 0}}, {{0, 0, 60}}, {{10, 20, 30}}, {{-70, 200, 95}}};
    for (const Case& c : cases) {
        // In a product the rightmost factor acts on the vector first, so this turns about z, then
        // x, then y, about the fixed axes.
        const Quaternion expected = Quaternion::AngleAxis(c.euler.y, Vector3::Up) *
                                    Quaternion::AngleAxis(c.euler.x, Vector3::Right) *
                                    Quaternion::AngleAxis(c.euler.z, Vector3::Forward);
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler), expected)) << c.euler;
        EXPECT_TRUE(SameRotation(Quaternion::Euler(c.euler.x, c.euler.y, c.euler.z), expected));
    }
    // Euler(0, 90, 0) turns forward to right; Euler(90, 0, 0) turns forward to down.
    EXPECT_TRUE(Near(Quaternion::Euler(0, 90, 0) * Vector3::Forward, Vector3::Right));
    EXPECT_TRUE(Near(Quaternion::Euler(90, 0, 0) * Vector3::Forward, Vector3::Down));
}

TEST(MathQuaternionTest, EulerAnglesRoundTripOnAGrid) {
    // x stops at 89 degrees on both sides because at 90 the y and z turns share an axis and the
    // input angles can no longer be recovered one by one.
    const float xs[] = {-89, -60, -30, -5, 0, 5, 30, 60, 89};
    const float yzs[] = {-270, -180, -135, -90, -10, 0, 10, 45, 90, 135, 179, 180, 270, 359};
    for (float x : xs) {
        for (float y : yzs) {
            for (float z : yzs) {
                const Quaternion q = Quaternion::Euler(x, y, z);
                const Vector3 e = q.EulerAngles();
                // Range [0, 360).
                for (int i = 0; i < 3; ++i) {
                    // Fatal checks here, since the grid has 9 * 14 * 14 = 1764 combinations and
                    // one fault could otherwise print a flood of failures.
                    ASSERT_GE(e[i], 0.0f) << x << ' ' << y << ' ' << z;
                    ASSERT_LT(e[i], 360.0f) << x << ' ' << y << ' ' << z;
                }
                // Same angles modulo 360 (unique for x in (-90, 90)).
                const Vector3 input{x, y, z};
                for (int i = 0; i < 3; ++i) {
                    // DeltaAngle takes the difference the short way round, so an input of -10 read
                    // back as 350 counts as 0 apart.
                    EXPECT_NEAR(Mathf::DeltaAngle(e[i], input[i]), 0.0f, 0.01f)
                        << "component " << i << " of " << x << ' ' << y << ' ' << z << " -> " << e[i];
                }
                ASSERT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-6f)) << x << ' ' << y << ' ' << z;
            }
        }
    }
}

TEST(MathQuaternionTest, EulerAnglesOutsideTheMainRangeAndAtGimbalLock) {
    // x beyond +-90 still round-trips as a rotation; at x = +-90 the answer has z = 0.
    const Vector3 inputs[] = {{120, 30, 40}, {-150, 10, 200}, {90, 30, 0},       {90, 30, 40},
                              {-90, 30, 40}, {270, 0, 0},     {89.999f, 10, 20}, {-89.999f, 10, 20}};
    // The angles themselves are not compared with the input here: (120, 30, 40) is the same
    // rotation as (60, 210, 220), so different angles can be a right answer.
    for (const Vector3& in : inputs) {
        const Quaternion q = Quaternion::Euler(in);
        const Vector3 e = q.EulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
        }
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-6f)) << in << " -> " << e;
    }
    // With x at 90 the turned forward axis points down, so the z turn works against the y turn and
    // just their difference survives: 30 - 40 = -10, wrapped to 350.
    const Vector3 gimbal = Quaternion::Euler(90, 30, 40).EulerAngles();
    EXPECT_NEAR(gimbal.x, 90.0f, 1e-3f);
    EXPECT_NEAR(gimbal.y, 350.0f, 1e-3f); // y - z
    EXPECT_NEAR(gimbal.z, 0.0f, 1e-3f);
    // With x at -90 forward points up instead, so the two turns add: 30 + 40 = 70. The x of -90
    // itself is reported as 270 to stay in range.
    const Vector3 gimbalDown = Quaternion::Euler(-90, 30, 40).EulerAngles();
    EXPECT_NEAR(gimbalDown.x, 270.0f, 1e-3f);
    EXPECT_NEAR(gimbalDown.y, 70.0f, 1e-3f); // y + z
    EXPECT_NEAR(gimbalDown.z, 0.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Identity.EulerAngles(), Vector3::Zero);
}

TEST(MathQuaternionTest, LookRotationBasis) {
    struct Case {
        Vector3 forward, up;
    };
    // Up with Up, Down with Up and the zero up vector give no usable up direction; the result must
    // still be a unit rotation with the right forward, while the roll is left open.
    const Case cases[] = {
        {Vector3::Forward, Vector3::Up}, {Vector3::Right, Vector3::Up},
        {{1, 1, 1}, Vector3::Up},        {{0, -1, 2}, {0, 1, 0.3f}},
        {Vector3::Back, Vector3::Right}, {Vector3::Up, Vector3::Up}, // parallel
        {Vector3::Down, Vector3::Up},    {{3, 0, 0}, Vector3::Zero}, // zero up
    };
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_NEAR(std::sqrt(Quaternion::Dot(q, q)), 1.0f, 1e-5f);
        const Vector3 f = q * Vector3::Forward, u = q * Vector3::Up, r = q * Vector3::Right;
        EXPECT_TRUE(Near(f, c.forward.Normalized())) << c.forward << " up " << c.up;
        EXPECT_NEAR(Vector3::Dot(f, u), 0.0f, 1e-5f);
        EXPECT_TRUE(Near(Vector3::Cross(u, f), r)); // left-handed basis
        // The wanted up loses its part along forward. For forward (0, -1, 2) and up (0, 1, 0.3)
        // that leaves (0, 0.92, 0.46), and u must be its unit vector, about (0, 0.894, 0.447).
        const Vector3 upOnPlane = Vector3::ProjectOnPlane(c.up, f);
        // Skipped when up is zero or lies along forward, since what is left has no direction to
        // compare.
        if (upOnPlane.Magnitude() > 1e-4f) {
            EXPECT_TRUE(Near(u, upOnPlane.Normalized())) << "up as close as possible";
        }
    }
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero), Quaternion::Identity);
    EXPECT_TRUE(SameRotation(Quaternion::LookRotation(Vector3::Right), Quaternion::Euler(0, 90, 0)));
}

TEST(MathQuaternionTest, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    const Case cases[] = {{Vector3::Forward, Vector3::Right}, {{1, 2, 3}, {-3, 0.5f, 2}},
                          {Vector3::Up, Vector3::Up},         {Vector3::Up, Vector3::Down},
                          {{1, 1, 0}, {-1, -1, 0}},           {{0, 0, 2}, {0, 5, 0}}};
    for (const Case& c : cases) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << c.from << " -> " << c.to;
        // Leaves out pairs more than about 172 degrees apart, which here are the two opposite
        // ones.
        if (Vector3::Dot(c.from.Normalized(), c.to.Normalized()) > -0.99f) {
            // Shortest arc: the rotation angle equals the angle between the vectors.
            EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, q), Vector3::Angle(c.from, c.to), 1e-3f);
        }
    }
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero, Vector3::Up), Quaternion::Identity);
}

TEST(MathQuaternionTest, EqualityThresholdIsDotAboveOneMinus1e6) {
    // dot(identity, AngleAxis(a, axis)) = cos(a / 2); equal while cos(a / 2) > 1 - 1e-6, i.e. a < ~0.162 deg.
    struct Case {
        float angle;
        bool equal;
    };
    // At 0.14 degrees, 1 - cos(0.07 degrees) is about 7.5e-7, under 1e-6; at 0.18 it is about
    // 1.2e-6, over it.
    const Case cases[] = {{0.0f, true}, {0.14f, true}, {0.18f, false}, {1.0f, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Quaternion::AngleAxis(c.angle, Vector3::Up) == Quaternion::Identity, c.equal) << c.angle;
        EXPECT_EQ(Quaternion::AngleAxis(c.angle, Vector3::Up) != Quaternion::Identity, !c.equal) << c.angle;
    }
    // No absolute value: q and -q (the same rotation) compare unequal, as in the engine.
    EXPECT_FALSE((Quaternion{0, 0, 0, -1} == Quaternion::Identity));
}

TEST(MathQuaternionTest, InverseComposeInterpolate) {
    const Quaternion a = Quaternion::Euler(10, 20, 30);
    const Quaternion b = Quaternion::Euler(-40, 100, 5);
    EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity));
    EXPECT_TRUE(Near((a * b) * Vector3{1, 2, 3}, a * (b * Vector3{1, 2, 3})));
    EXPECT_EQ(Quaternion::Slerp(a, b, 0.0f), a);
    EXPECT_EQ(Quaternion::Slerp(a, b, 1.0f), b);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b); // clamped
    const float total = Quaternion::Angle(a, b);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.25f)), total * 0.25f, 1e-2f);
    // A negative t moves away from b, and Angle has no sign, so a quarter of the total is expected
    // again.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::SlerpUnclamped(a, b, -0.25f)), total * 0.25f, 1e-2f);
    const Quaternion l = Quaternion::Lerp(a, b, 0.5f);
    // The plain average of two different unit quaternions is shorter than 1, so this fails unless
    // Lerp renormalises.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-5f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10.0f)), 10.0f, 1e-2f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 1000.0f), b);
    // Slerp takes the shorter arc even when b is given with the opposite sign.
    const Quaternion nb{-b.x, -b.y, -b.z, -b.w};
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(a, nb, 0.5f), Quaternion::Slerp(a, b, 0.5f)));
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
}

TEST(MathQuaternionTest, ToAngleAxisAndNormalize) {
    float angle = -1;
    Vector3 axis;
    Quaternion::AngleAxis(70, {0, 0, 2}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-3f);
    EXPECT_TRUE(Near(axis, Vector3::Forward));
    // angle and axis still hold 70 and Forward from the call above, so identity has to overwrite
    // both; it has no axis of its own and reports Right.
    Quaternion::Identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    EXPECT_EQ(axis, Vector3::Right);
    EXPECT_EQ((Quaternion{0, 0, 0, 2}).Normalized(), Quaternion::Identity);
    // A zero quaternion has no length to divide by and falls back to Identity.
    EXPECT_EQ((Quaternion{0, 0, 0, 0}).Normalized(), Quaternion::Identity);
    EXPECT_EQ(Quaternion{}, Quaternion::Identity);
}

} // namespace
} // namespace fig
