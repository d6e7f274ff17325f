// Splash: the fade sequence in scaled time, the callback at the end of the fade-in, and the end of
// the splash's object.
#include "editor/core/Splash.h"

#include <gtest/gtest.h>

#include "editor/utils/ValueAnimator.h"
#include "platform/core/Destroy.h"
#include "platform/core/Instantiate.h"
#include "platform/ui/CanvasGroup.h"
#include "tests/editor/core/launcher/LauncherFixture.h"

namespace fig::editor::test {
namespace {

class SplashTest : public LauncherTest {
protected:
    // A splash copied from its template, shown with a callback that counts.
    void Show(bool withProgress) {
        m_template = Template(SplashTemplateText(withProgress), "Splash.json");
        SceneObject* copy = Instantiate(m_template.get());
        m_splash = copy;
        m_progress = Group(copy, 0);
        m_loadingText = Group(copy, 1);
        copy->GetComponent<Splash>()->Show([this] { ++m_doneCount; });
    }
    static CanvasGroup* Group(SceneObject* splash, int child) {
        return splash->GetTransform()->GetChild(child)->GetSceneObject()->GetComponent<CanvasGroup>();
    }

    std::unique_ptr<ObjectTemplate> m_template;
    Ref<SceneObject> m_splash;
    Ref<CanvasGroup> m_progress;
    Ref<CanvasGroup> m_loadingText;
    int m_doneCount = 0;
};

TEST_F(SplashTest, FadesInCallsBackThenFadesOutAndEnds) {
    Show(true);
    ASSERT_NE(m_splash->GetComponent<ValueAnimator>(), nullptr);
    // Progress: 0 -> 1 over 0.5 s. Then loading text: 1 -> 0 over 0.7 s, and progress: 1 -> 0 over
    // 0.5 s after 0.7 s; the splash ends with the last fade.
    struct Sample {
        int frame;
        float progress, loadingText;
        int done;
    };
    const Sample samples[] = {
        {0, 0, 1, 0},                              // shown at once with the start value
        {8, 0.5f, 1, 0},                           // 0.25 s
        {15, 15 / 16.0f, 1, 0},                    // just before the end of the fade-in
        {16, 1, 1, 1},                             // 0.5 s: called back
        {24, 1, 1 - 0.25f / 0.7f, 1},              // 0.75 s
        {38, 1, 1 - 0.6875f / 0.7f, 1},            // 1.1875 s: the fade-out waits for its delay
        {45, 1 - 0.20625f / 0.5f, 0, 1},           // 1.40625 s
        {54, 1 - 0.4875f / 0.5f, 0, 1},            // 1.6875 s: last frame of the splash
    };
    int frame = 0;
    for (const Sample& s : samples) {
        Frames(s.frame - frame);
        frame = s.frame;
        SCOPED_TRACE(frame);
        ASSERT_TRUE(m_splash);
        EXPECT_NEAR(m_progress->Alpha(), s.progress, 1e-5f);
        EXPECT_NEAR(m_loadingText->Alpha(), s.loadingText, 1e-5f);
        EXPECT_EQ(m_doneCount, s.done);
    }
    Frames(1); // 1.71875 s: the fade-out has ended
    EXPECT_FALSE(m_splash);
    EXPECT_EQ(m_doneCount, 1);
}

TEST_F(SplashTest, FadeFollowsTheTimeScale) {
    Time::SetTimeScale(0.5f);
    Show(true);
    Frames(16);
    EXPECT_NEAR(m_progress->Alpha(), 0.5f, 1e-5f);
    EXPECT_EQ(m_doneCount, 0);
}

TEST_F(SplashTest, WithoutProgressGroupCallsBackAtOnceAndEnds) {
    Show(false);
    EXPECT_EQ(m_doneCount, 1);
    EXPECT_FLOAT_EQ(m_loadingText->Alpha(), 1);
    Frames(1);
    EXPECT_FALSE(m_splash);
    EXPECT_EQ(m_doneCount, 1);
}

TEST_F(SplashTest, ProgressGroupGoneDuringTheFadeInStillCallsBackAndEnds) {
    Show(true);
    Frames(4);
    DestroyImmediate(m_progress->GetSceneObject());
    Frames(12);
    EXPECT_EQ(m_doneCount, 1);
    Frames(1);
    EXPECT_FALSE(m_splash);
}

} // namespace
} // namespace fig::editor::test
