// ValueAnimator: linear animations with delays, stepped in scaled time, with their callbacks.
#include "editor/utils/ValueAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

#include "platform/core/Destroy.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

// Exact in binary, so elapsed times add up without rounding.
constexpr float FrameStep = 0.25f;

// Each frame advances the clock by a quarter second, and a new animator on its own object serves
// each test.
class ValueAnimatorTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Time::SetFixedStep(FrameStep);
        m_animator = SceneObject::Create("Animated")->AddComponent<ValueAnimator>();
    }

    // An animation that records what it reports.
    ValueAnimation Recorded(float from, float to, float delay, float duration) {
        // Both callbacks write to the fixture, so all animations made here share one list of
        // values and one counter. A test that needs to tell them apart replaces a callback.
        ValueAnimation animation{from, to, delay, duration, {}, {}};
        animation.OnUpdate = [this](float value) { m_values.push_back(value); };
        animation.OnDone = [this] { ++m_doneCount; };
        return animation;
    }

    ValueAnimator* m_animator = nullptr;
    std::vector<float> m_values;
    int m_doneCount = 0;
};

// In the delay row the clock stands at 0 and 0.25 for the two silent steps. At 0.5 the start value
// 1 is reported, at 0.75 the middle and at 1.0 the end, which is step 4. A duration of zero or
// less skips the start value and reports only the end value.
TEST_F(ValueAnimatorTest, ReportsTheLinearValuesAfterTheDelayAndEndsOnce) {
    struct Case {
        const char* name;
        float from, to, delay, duration;
        // Values reported by Run (index 0) and by each of the following frames.
        std::vector<std::vector<float>> reported;
        size_t doneAt; // index of the step that ends the animation
    };
    const Case cases[] = {
        {"no delay", 0, 1, 0, 1, {{0}, {0.25f}, {0.5f}, {0.75f}, {1}, {}}, 4},
        {"delay", 1, 0, 0.5f, 0.5f, {{}, {}, {1}, {0.5f}, {0}, {}}, 4},
        {"zero duration", 2, 5, 0, 0, {{5}, {}}, 0},
        {"negative duration", 2, 5, 0, -1, {{5}, {}}, 0},
        {"zero duration after a delay", 2, 5, 0.25f, 0, {{}, {5}, {}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_values.clear();
        m_doneCount = 0;
        for (size_t step = 0; step < c.reported.size(); ++step) {
            // Step 0 runs no frame, so whatever it reports must come from inside Run itself,
            // including the end of an animation without delay or duration.
            if (step == 0) m_animator->Run(Recorded(c.from, c.to, c.delay, c.duration));
            else Frames(1);
            EXPECT_EQ(m_values, c.reported[step]) << "step " << step;
            EXPECT_EQ(m_doneCount, step >= c.doneAt ? 1 : 0) << "step " << step;
            // Clearing here makes each step answer for its own values only; the empty last list of
            // each row shows that nothing follows the end.
            m_values.clear();
        }
        EXPECT_EQ(m_animator->RunningCount(), 0u);
    }
}

TEST_F(ValueAnimatorTest, RunsInScaledTime) {
    // A frame now counts 0.25 * 0.5 = 0.125 seconds. Run reports 0 at once and the two frames add
    // 0.125 and 0.25.
    Time::SetTimeScale(0.5f);
    m_animator->Run(Recorded(0, 1, 0, 1));
    Frames(2);
    EXPECT_EQ(m_values, (std::vector<float>{0, 0.125f, 0.25f}));
    EXPECT_EQ(m_doneCount, 0);
}

TEST_F(ValueAnimatorTest, RefusesNumbersThatCannotBeAnimated) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        ValueAnimation animation;
        const char* field;
    };
    const Case cases[] = {
        {{nan, 1, 0, 1, {}, {}}, "From"},
        {{0, inf, 0, 1, {}, {}}, "To"},
        {{0, 1, -0.5f, 1, {}, {}}, "Delay"},
        {{0, 1, inf, 1, {}, {}}, "Delay"},
        {{0, 1, 0, nan, {}, {}}, "Duration"},
    };
    // Run must throw and name the offending field. A negative duration is not among the cases
    // because it is accepted and ends at once, whereas a negative delay is refused.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            m_animator->Run(c.animation);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("ValueAnimation.") + c.field), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(m_animator->RunningCount(), 0u);
}

TEST_F(ValueAnimatorTest, AnimationStartedWhenAnotherEndsBeginsAtThatMoment) {
    ValueAnimation first = Recorded(0, 1, 0, 0.5f);
    // This replaces the counting callback, so the final count of 1 belongs to the second
    // animation. The first ends in frame 2; the second is started inside that callback and reports
    // 10 in the same frame, then 15 and 20 in frames 3 and 4. Run must therefore work while the
    // animator is stepping.
    first.OnDone = [this] {
        m_values.push_back(-1);
        m_animator->Run(Recorded(10, 20, 0, 0.5f));
    };
    m_animator->Run(first);
    Frames(4);
    EXPECT_EQ(m_values, (std::vector<float>{0, 0.5f, 1, -1, 10, 15, 20}));
    EXPECT_EQ(m_doneCount, 1);
    EXPECT_EQ(m_animator->RunningCount(), 0u);
}

TEST_F(ValueAnimatorTest, AnimationRunsOnWhenItsTargetDiesAndTheAnimatorMayEndItself) {
    SceneObject* target = SceneObject::Create("Target");
    ValueAnimation animation = Recorded(0, 1, 0, 0.5f);
    // The target owns only the value callback. Its death silences the values, while OnDone still
    // reaches the fixture.
    animation.OnUpdate = Delegate<void(float)>::Owned(target, [this](float value) { m_values.push_back(value); });
    m_animator->Run(animation);
    ValueAnimation ending = Recorded(0, 1, 0, 0.5f);
    // The animator's object is destroyed from within the animator's own callback, so stepping must
    // not touch the animator after it returns. The third frame below runs with the animator gone.
    ending.OnDone = [this] { DestroyImmediate(m_animator->GetSceneObject()); };
    m_animator->Run(ending);

    DestroyImmediate(target);
    // Drops the values both animations reported from Run, leaving only those from after the
    // target's death.
    m_values.clear();
    Frames(3);
    EXPECT_EQ(m_doneCount, 1); // the first one ended although nobody heard its values
    EXPECT_EQ(m_values, (std::vector<float>{0.5f, 1})); // the second one's, until it ended the animator
}

} // namespace
} // namespace fig::editor
