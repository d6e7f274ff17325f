/*
 * Checks a single step of an animation clock as a plain calculation. A step is built from
 * duration, elapsed time, start delay and frame time, and Run writes the advanced clock and an
 * eased fraction into a result. The caller carries elapsed time and delay from one step to the
 * next.
 */
#include "editor/scene/ValueAnimationStep.h"

#include <gtest/gtest.h>

#include <limits>

namespace fig::editor {
namespace {

// The fractions follow 1 - (1 - t)^3 with t = elapsed / duration: 0.05 / 0.1 gives 1 - 0.125 =
// 0.875, and 0.09 / 0.1 gives 0.999. Past the end the fraction stops at 1 while elapsed runs on to
// 0.59. In the negative row -1 + 0.01 is still below 0, so elapsed becomes 0, not 0.01.
TEST(ValueAnimationStepTest, EasesOutAndEndsExactlyAtOne) {
    struct Case {
        const char* name;
        float elapsed, frameTime;
        float expectedElapsed, expectedFraction;
        bool complete;
    };
    const Case cases[] = {
        {"first frame", 0, 0.05f, 0.05f, 0.875f, false},
        {"just before the end", 0.05f, 0.04f, 0.09f, 0.999f, false},
        {"reaching the end", 0.05f, 0.05f, 0.1f, 1, true},
        {"overshooting still reports 1", 0.09f, 0.5f, 0.59f, 1, true},
        {"a negative elapsed time starts from 0", -1, 0.01f, 0, 0, false},
    };
    for (const Case& c : cases) {
        ValueAnimationStep::Result out;
        ASSERT_TRUE((ValueAnimationStep{0.1f, c.elapsed, 0, c.frameTime}.Run(out))) << c.name;
        EXPECT_TRUE(out.reported) << c.name;
        EXPECT_NEAR(out.elapsed, c.expectedElapsed, 1e-6f) << c.name;
        EXPECT_NEAR(out.fraction, c.expectedFraction, 1e-4f) << c.name;
        EXPECT_EQ(out.complete, c.complete) << c.name;
    }
}

TEST(ValueAnimationStepTest, AStartDelayCountsDownWithoutReporting) {
    ValueAnimationStep::Result out;
    // The frame only uses up delay, 0.03 - 0.02 = 0.01, and elapsed stays at 0.
    ASSERT_TRUE((ValueAnimationStep{0.1f, 0, 0.03f, 0.02f}.Run(out)));
    EXPECT_FALSE(out.reported);
    EXPECT_NEAR(out.startDelay, 0.01f, 1e-6f);
    EXPECT_EQ(out.elapsed, 0);
    // Both ends are excluded: neither 0 nor the full duration counts as in progress.
    EXPECT_FALSE(ValueAnimationStep::InProgress(out.elapsed, 0.1f)) << "not in progress before its first step";
    EXPECT_TRUE(ValueAnimationStep::InProgress(0.05f, 0.1f));
    EXPECT_FALSE(ValueAnimationStep::InProgress(0.1f, 0.1f));
}

TEST(ValueAnimationStepTest, InterpolatesFloatsVectorsAndRotations) {
    EXPECT_FLOAT_EQ(ValueAnimationStep::Interpolate(2.0f, 6.0f, 0.25f), 3);
    EXPECT_TRUE((ValueAnimationStep::Interpolate(Vector3(0, 0, -10), Vector3(4, 0, -2), 0.5f) == Vector3(2, 0, -6)));
    const Quaternion half = ValueAnimationStep::Interpolate(Quaternion::Identity, Quaternion::Euler(0, 90, 0), 0.5f);
    EXPECT_TRUE(half == Quaternion::Euler(0, 45, 0));
}

TEST(ValueAnimationStepTest, RefusesABadClockAndLeavesTheOutputUntouched) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const ValueAnimationStep bad[] = {
        {0, 0, 0, 0.01f}, {-1, 0, 0, 0.01f}, {0.1f, nan, 0, 0.01f}, {0.1f, 0, nan, 0.01f}, {0.1f, 0, 0, -0.01f},
        {0.1f, 0, 0, 0.01f, nullptr},
    };
    for (const ValueAnimationStep& step : bad) {
        // The sevens are markers that a refused step must leave in place.
        ValueAnimationStep::Result out{7, 7, true, 7, true};
        EXPECT_FALSE(step.Run(out));
        EXPECT_EQ(out.elapsed, 7);
        EXPECT_EQ(out.fraction, 7);
    }
}

} // namespace
} // namespace fig::editor
