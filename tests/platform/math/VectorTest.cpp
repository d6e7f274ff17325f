// Vector2/3/4: conventions, approximate equality thresholds and the static helpers.
#include "MathTestUtil.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <gtest/gtest.h>

namespace fig {
namespace {

using test::Near;

// Checks the vector types with tables of literal inputs and answers that can be worked out by
// hand. Two kinds of comparison are used: operator==, which is approximate and has its own test
// for where it stops, and Near or EXPECT_NEAR for results that may carry more rounding. The cases
// also fix what happens to zero, opposite and very short vectors, where a plain formula would
// divide by zero or nearly so. Conversions and constant expressions are covered by having to
// compile.
TEST(MathVectorTest, LeftHandedCross) {
    struct Case {
        Vector3 a, b, expected;
    };
    // The component formula is the usual one: (1, 2, 3) x (4, 5, 6) has x = 2 * 6 - 3 * 5 = -3.
    // The left-handedness lies in how the axes are laid out.
    const Case cases[] = {
        {Vector3::Right, Vector3::Up, Vector3::Forward},
        {Vector3::Up, Vector3::Forward, Vector3::Right},
        {Vector3::Forward, Vector3::Right, Vector3::Up},
        {Vector3::Up, Vector3::Right, Vector3::Back},
        {{1, 2, 3}, {4, 5, 6}, {-3, 6, -3}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Vector3::Cross(c.a, c.b), c.expected) << c.a << " x " << c.b;
}

TEST(MathVectorTest, ApproximateEqualityThreshold) {
    // |a - b|^2 < 1e-10, i.e. |a - b| < 1e-5.
    struct Case {
        float offset;
        bool equal;
    };
    // 9e-6 squared is 8.1e-11, under the limit, and 1.1e-5 squared is 1.21e-10, just over it.
    const Case cases[] = {{0.0f, true}, {9e-6f, true}, {1.1e-5f, false}, {1e-3f, false}};
    for (const Case& c : cases) {
        const Vector3 a{1.0f, 2.0f, 3.0f};
        EXPECT_EQ(a == a + Vector3(c.offset, 0, 0), c.equal) << c.offset;
        EXPECT_EQ(a != a + Vector3(c.offset, 0, 0), !c.equal) << c.offset;
        EXPECT_EQ(Vector2(1, 2) == Vector2(1, 2 + c.offset), c.equal) << c.offset;
        EXPECT_EQ(Vector4(1, 2, 3, 4) == Vector4(1, 2, 3, 4 + c.offset), c.equal) << c.offset;
    }
}

TEST(MathVectorTest, NormalizeAndMagnitude) {
    struct Case {
        Vector3 v, normalized;
        float magnitude;
    };
    const Case cases[] = {
        {{3, 0, 4}, {0.6f, 0, 0.8f}, 5.0f},
        {{0, 0, 0}, {0, 0, 0}, 0.0f},
        {{1e-6f, 0, 0}, {0, 0, 0}, 1e-6f}, // magnitude <= 1e-5 stays zero
        {{2e-5f, 0, 0}, {1, 0, 0}, 2e-5f},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.v.Normalized(), c.normalized) << c.v.x;
        EXPECT_NEAR(c.v.Magnitude(), c.magnitude, 1e-6f);
        // Normalize works in place, so it runs on a copy and must agree with Normalized, including
        // the zero result for very short vectors.
        Vector3 n = c.v;
        n.Normalize();
        EXPECT_EQ(n, c.normalized);
    }
    EXPECT_EQ(Vector2(0, 5).Normalized(), Vector2::Up);
    EXPECT_EQ(Vector4(0, 0, 0, 2).Normalized(), Vector4(0, 0, 0, 1));
}

TEST(MathVectorTest, AnglesAndProjections) {
    struct Case {
        const char* what;
        float got, expected;
    };
    // The sign of SignedAngle follows the cross product: Forward x Right is Up, so that turn about
    // Up is +90, and towards Left it is -90. A zero vector has no direction and gives 0.
    const Case cases[] = {
        {"Angle right/up", Vector3::Angle(Vector3::Right, Vector3::Up), 90.0f},
        {"Angle opposite", Vector3::Angle(Vector3::Forward, Vector3::Back), 180.0f},
        {"Angle same", Vector3::Angle({1, 1, 0}, {2, 2, 0}), 0.0f},
        {"Angle zero vector", Vector3::Angle(Vector3::Zero, Vector3::Up), 0.0f},
        {"SignedAngle forward->right about up",
         Vector3::SignedAngle(Vector3::Forward, Vector3::Right, Vector3::Up), 90.0f},
        {"SignedAngle forward->left about up",
         Vector3::SignedAngle(Vector3::Forward, Vector3::Left, Vector3::Up), -90.0f},
        {"Vector2 SignedAngle ccw", Vector2::SignedAngle(Vector2::Right, Vector2::Up), 90.0f},
        {"Vector2 SignedAngle cw", Vector2::SignedAngle(Vector2::Up, Vector2::Right), -90.0f},
        {"Distance", Vector3::Distance({1, 1, 1}, {1, 4, 5}), 5.0f},
        {"Dot", Vector3::Dot({1, 2, 3}, {4, 5, 6}), 32.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-4f) << c.what;

    struct VCase {
        const char* what;
        Vector3 got, expected;
    };
    Vector3 n{0, 2, 0}, t{1, 1, 0}, b{0, 0, 0};
    // Changes its arguments in place, so it has to run before the table below copies them. n
    // becomes (0, 1, 0), t loses its part along n and becomes (1, 0, 0), and the zero b is
    // replaced by n x t.
    Vector3::OrthoNormalize(n, t, b);
    // Project divides by the squared length of the target: 8 / 4 * (0, 2, 0) = (0, 4, 0). Slerp
    // blends length and direction apart, so halfway from length 1 to 3 is 2. For opposite vectors
    // the path is not unique, so that row compares the length alone, placed in x. RotateTowards
    // takes its limit in radians, unlike the degrees that Angle returns.
    const VCase vcases[] = {
        {"Project", Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}},
        {"Project on zero", Vector3::Project({3, 4, 5}, Vector3::Zero), Vector3::Zero},
        {"ProjectOnPlane", Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}},
        {"Reflect", Vector3::Reflect({1, -1, 0}, Vector3::Up), {1, 1, 0}},
        {"ClampMagnitude", Vector3::ClampMagnitude({0, 0, 10}, 2.0f), {0, 0, 2}},
        {"ClampMagnitude short", Vector3::ClampMagnitude({0, 0, 1}, 2.0f), {0, 0, 1}},
        {"MoveTowards", Vector3::MoveTowards(Vector3::Zero, {10, 0, 0}, 3.0f), {3, 0, 0}},
        {"MoveTowards arrives", Vector3::MoveTowards(Vector3::Zero, {1, 0, 0}, 3.0f), {1, 0, 0}},
        {"Lerp clamps", Vector3::Lerp(Vector3::Zero, Vector3::One, 2.0f), Vector3::One},
        {"LerpUnclamped", Vector3::LerpUnclamped(Vector3::Zero, Vector3::One, 2.0f), {2, 2, 2}},
        {"Min", Vector3::Min({1, 5, 3}, {4, 2, 6}), {1, 2, 3}},
        {"Max", Vector3::Max({1, 5, 3}, {4, 2, 6}), {4, 5, 6}},
        {"Scale", Vector3::Scale({1, 2, 3}, {2, 3, 4}), {2, 6, 12}},
        {"Slerp quarter turn", Vector3::Slerp(Vector3::Forward, Vector3::Right * 3.0f, 0.5f),
         Vector3{0.70710678f, 0, 0.70710678f} * 2.0f},
        {"Slerp antiparallel keeps length",
         Vector3{Vector3::Slerp(Vector3::Forward, Vector3::Back, 0.5f).Magnitude(), 0, 0}, Vector3::Right},
        {"RotateTowards limited",
         Vector3::RotateTowards(Vector3::Forward, Vector3::Right, Mathf::PI / 4, 0.0f),
         {0.70710678f, 0, 0.70710678f}},
        {"OrthoNormalize normal", n, Vector3::Up},
        {"OrthoNormalize tangent", t, Vector3::Right},
        {"OrthoNormalize binormal", b, Vector3::Cross(Vector3::Up, Vector3::Right)},
    };
    for (const VCase& c : vcases)
        EXPECT_TRUE(Near(c.got, c.expected)) << c.what;
}

TEST(MathVectorTest, ConversionsIndexingAndStatics) {
    // Copy initialisation compiles only if the conversion is implicit. Going up fills with zero
    // and going down drops the last component.
    const Vector3 fromV2 = Vector2{1, 2};
    EXPECT_EQ(fromV2, Vector3(1, 2, 0));
    const Vector2 fromV3 = Vector3{1, 2, 3};
    EXPECT_EQ(fromV3, Vector2(1, 2));
    const Vector4 fromV3w = Vector3{1, 2, 3};
    EXPECT_EQ(fromV3w, Vector4(1, 2, 3, 0));
    const Vector3 fromV4 = Vector4{1, 2, 3, 4};
    EXPECT_EQ(fromV4, Vector3(1, 2, 3));

    Vector3 v{1, 2, 3};
    v[1] = 7;
    EXPECT_EQ(v[0] + v[1] + v[2], 11.0f);
    EXPECT_EQ(-v, Vector3(-1, -7, -3));
    EXPECT_EQ(v * 2.0f, 2.0f * v);
    EXPECT_EQ(v / 2.0f, Vector3(0.5f, 3.5f, 1.5f));
    EXPECT_EQ(Vector2(2, 3) * Vector2(4, 5), Vector2(8, 15));
    EXPECT_EQ(Vector3::Up + Vector3::Down, Vector3::Zero);
    EXPECT_EQ(Vector3::Forward, -Vector3::Back);
    EXPECT_EQ(Vector3::Left, -Vector3::Right);
    // operator== cannot check this, because infinity minus infinity is NaN, which is not under the
    // threshold.
    EXPECT_TRUE(std::isinf(Vector3::PositiveInfinity.x));
    // These are evaluated at compile time, so Dot, Cross and the axis constants used here have to
    // stay constexpr.
    static_assert(Vector3::Dot(Vector3::Right, Vector3::Up) == 0.0f);
    static_assert(Vector3::Cross(Vector3::Right, Vector3::Up).z == 1.0f);
}

} // namespace
} // namespace fig
