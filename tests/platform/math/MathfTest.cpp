// Scalar helpers and the float approximate-equality threshold.
#include "platform/math/Mathf.h"

#include <cfloat>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace fig {
namespace {

// Pins scalar helpers to exact or near-exact values, with emphasis on ties, wrap-around, clamping
// and degenerate ranges. Approximate equality is tested just below and just above its threshold
// and in both argument orders. Damped motion is the one stateful helper: its velocity is passed by
// reference and must be carried from call to call.
TEST(MathfTest, Constants) {
    // This is the smallest denormal, not the gap between 1 and the next float, so it is far too
    // small to serve as a general tolerance.
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
    EXPECT_GT(Mathf::Epsilon, 0.0f);
    EXPECT_FLOAT_EQ(Mathf::Deg2Rad * 180.0f, Mathf::PI);
    EXPECT_FLOAT_EQ(Mathf::Rad2Deg * Mathf::PI, 180.0f);
    EXPECT_TRUE(std::isinf(Mathf::Infinity));
}

TEST(MathfTest, ApproximatelyAtItsBoundaries) {
    struct Case {
        float a, b;
        bool expected;
    };
    const float tiny = 8.0f * Mathf::Epsilon;
    // The tolerance is the larger of 1e-6 times the greater magnitude and a tiny absolute floor.
    // Near zero the relative part shrinks with the values: against 0, 1e-30 is allowed a
    // difference of only about 1e-36, so it does not count as equal to zero.
    const Case cases[] = {
        {1.0f, 1.0f, true},
        {1.0f, 1.0f + 5e-7f, true},         // below 1e-6 * 1
        {1.0f, 1.0f + 2e-6f, false},        // above
        {1000.0f, 1000.0f + 0.0009f, true}, // relative: 1e-6 * 1000 = 0.001
        {1000.0f, 1000.0f + 0.0011f, false},
        {0.0f, 0.0f, true},
        {0.0f, 7.0f * Mathf::Epsilon, true}, // absolute floor 8 * Epsilon
        {0.0f, tiny, false},                 // |a - b| < floor is strict
        {0.0f, 1e-30f, false},
        {-1.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(Mathf::Approximately(c.b, c.a), c.expected) << "symmetric " << c.a << " vs " << c.b;
    }
}

TEST(MathfTest, ScalarTable) {
    struct Case {
        const char* what;
        float got, expected;
    };
    float vel = 0.0f;
    // Repeat takes the floor, so -10 becomes -10 + 360 = 350. DeltaAngle takes the short way
    // round: 340 becomes -20, and both half turns give +180. LerpAngle does not wrap its result:
    // 350 + 20 * 0.5 = 360. MoveTowardsAngle returns the target as given once it is in reach, 10
    // rather than 370. InverseLerp gives 0 for an empty range instead of dividing by zero.
    // SmoothStep at 0.25 is 3 * 0.0625 - 2 * 0.015625 = 0.15625. ClosestPowerOfTwo(40) is 32,
    // since 8 is less than 24.
    const Case cases[] = {
        {"Clamp low", Mathf::Clamp(-1.0f, 0.0f, 2.0f), 0.0f},
        {"Clamp high", Mathf::Clamp(3.0f, 0.0f, 2.0f), 2.0f},
        {"Clamp01", Mathf::Clamp01(0.25f), 0.25f},
        {"Lerp clamps", Mathf::Lerp(0.0f, 10.0f, 2.0f), 10.0f},
        {"LerpUnclamped", Mathf::LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f},
        {"InverseLerp", Mathf::InverseLerp(10.0f, 20.0f, 15.0f), 0.5f},
        {"InverseLerp clamps", Mathf::InverseLerp(10.0f, 20.0f, 30.0f), 1.0f},
        {"InverseLerp a == b", Mathf::InverseLerp(5.0f, 5.0f, 7.0f), 0.0f},
        {"Repeat", Mathf::Repeat(370.0f, 360.0f), 10.0f},
        {"Repeat negative", Mathf::Repeat(-10.0f, 360.0f), 350.0f},
        {"PingPong up", Mathf::PingPong(1.5f, 2.0f), 1.5f},
        {"PingPong down", Mathf::PingPong(3.0f, 2.0f), 1.0f},
        {"DeltaAngle", Mathf::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle 180", Mathf::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle -180", Mathf::DeltaAngle(0.0f, -180.0f), 180.0f},
        {"LerpAngle wraps", Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f},
        {"MoveTowards", Mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f},
        {"MoveTowards arrives", Mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f},
        {"MoveTowardsAngle wraps", Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle arrives", Mathf::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f},
        {"Sign 0 is +1", Mathf::Sign(0.0f), 1.0f},
        {"Sign -0 is +1", Mathf::Sign(-0.0f), 1.0f},
        {"Sign negative", Mathf::Sign(-3.0f), -1.0f},
        {"Round half to even 2.5", Mathf::Round(2.5f), 2.0f},
        {"Round half to even 3.5", Mathf::Round(3.5f), 4.0f},
        {"Round half to even -2.5", Mathf::Round(-2.5f), -2.0f},
        {"Round 2.6", Mathf::Round(2.6f), 3.0f},
        {"RoundToInt 0.5", static_cast<float>(Mathf::RoundToInt(0.5f)), 0.0f},
        {"RoundToInt 1.5", static_cast<float>(Mathf::RoundToInt(1.5f)), 2.0f},
        {"FloorToInt -0.5", static_cast<float>(Mathf::FloorToInt(-0.5f)), -1.0f},
        {"CeilToInt 0.1", static_cast<float>(Mathf::CeilToInt(0.1f)), 1.0f},
        {"SmoothStep mid", Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f},
        {"SmoothStep quarter", Mathf::SmoothStep(0.0f, 1.0f, 0.25f), 0.15625f},
        {"SmoothDamp never overshoots", Mathf::SmoothDamp(0.0f, 1.0f, vel, 0.001f, 1.0f), 1.0f},
        {"Gamma -> linear 0.5", Mathf::GammaToLinearSpace(0.5f), 0.21404114f},
        {"Linear -> gamma", Mathf::LinearToGammaSpace(0.21404114f), 0.5f},
        {"NextPowerOfTwo", static_cast<float>(Mathf::NextPowerOfTwo(33)), 64.0f},
        {"ClosestPowerOfTwo", static_cast<float>(Mathf::ClosestPowerOfTwo(40)), 32.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.what;
}

TEST(MathfTest, SmoothDampConvergesMonotonically) {
    float value = 0.0f, velocity = 0.0f, previous = 0.0f;
    for (int i = 0; i < 200; ++i) {
        // The velocity left by one step feeds the next; resetting it inside the loop would restart
        // the motion each frame. 200 steps of 1/60 cover about 3.3 seconds, some eleven smoothing
        // times, enough to settle within 0.01.
        value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(value, previous);
        EXPECT_LE(value, 10.0f);
        previous = value;
    }
    EXPECT_NEAR(value, 10.0f, 0.01f);
    // maxSpeed limits a step.
    velocity = 0.0f;
    // A speed limit of 1 over a step of 0.1 allows a move of at most 0.1, although the target is
    // 100 away.
    EXPECT_LE(Mathf::SmoothDamp(0.0f, 100.0f, velocity, 0.1f, 0.1f, 1.0f), 0.1f + 1e-5f);
}

} // namespace
} // namespace fig
