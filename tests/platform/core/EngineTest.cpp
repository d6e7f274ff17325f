// The frame's phases and hooks, time, application facts, screen and layers.
#include "platform/core/Engine.h"

#include <stdexcept>

#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "platform/core/Layers.h"
#include "platform/core/Screen.h"
#include "tests/platform/core/Recorder.h"

namespace fig::test {
namespace {

class FrameTest : public EngineTest {};

TEST_F(FrameTest, PhasesRunInTheDocumentedOrder) {
    // Registered in the reverse of the order they run in, so a pass shows that the phase decides
    // and not the time of registration.
    for (FramePhase phase : {FramePhase::Render, FramePhase::IK, FramePhase::Animator, FramePhase::Input})
        Engine::AddPhaseHook(phase, [phase] { Journal::Add(FramePhaseName(phase)); });
    // Within one phase the hooks do run in the order they were added.
    Engine::AddPhaseHook(FramePhase::Input, [] { Journal::Add("Input 2"); });
    Recorder* r = SceneObject::Create("A")->AddComponent<Recorder>();
    // The routine runs to its first wait inside StartRoutine and writes nothing before it. The
    // frame then resumes it after Update, and again after Render.
    r->StartRoutine([]() -> FrameRoutine {
        co_await NextFrame();
        Journal::Add("routine");
        co_await WaitForEndOfFrame{};
        Journal::Add("end of frame");
    }());
    Engine::RunAfterFrame([] { Journal::Add("after frame"); });
    Journal::Take();
    // The destruction is deferred, so the behaviour still gets a whole frame with Start, Update
    // and LateUpdate before OnDisable and OnDestroy.
    Destroy(r);
    Engine::RunFrame();
    EXPECT_EQ(Journal::Take(), (Lines{"Input", "Input 2", "Start:A", "Update:A", "routine", "Animator", "LateUpdate:A",
                                      "IK", "Render", "end of frame", "OnDisable:A", "OnDestroy:A", "after frame"}));
    Engine::RunFrame();
    // Phase hooks stay for later frames. The callback given to RunAfterFrame ran once and is gone,
    // as are the behaviour and its routine.
    EXPECT_EQ(Journal::Take(), (Lines{"Input", "Input 2", "Animator", "IK", "Render"}));
}

TEST_F(FrameTest, HooksCanBeRemovedAndTheirFailuresAreLogged) {
    int calls = 0;
    const Engine::HookId id = Engine::AddPhaseHook(FramePhase::Input, [&] { ++calls; });
    Engine::AddPhaseHook(FramePhase::IK, [] { throw std::runtime_error("solver failed"); });
    Engine::AddPhaseHook(FramePhase::IK, [&] { ++calls; });
    Engine::RunFrame();
    // One call from Input and one from the second IK hook, which runs although the hook before it
    // threw.
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(Logged(LogType::Exception, "Engine.IK: solver failed"));
    Engine::RemovePhaseHook(id);
    Engine::RunFrame();
    // With the Input hook removed, the frame adds just the IK call: 2 + 1 = 3.
    EXPECT_EQ(calls, 3);
}

TEST_F(FrameTest, FramesDoNotNest) {
    bool refused = false;
    Engine::AddPhaseHook(FramePhase::Input, [&] {
        try {
            Engine::RunFrame();
        } catch (const std::logic_error&) {
            // Set only if the inner call throws, and true only if the outer frame still counts as
            // running at that point.
            refused = Engine::InFrame();
        }
    });
    Engine::RunFrame();
    EXPECT_TRUE(refused);
    EXPECT_FALSE(Engine::InFrame());
}

TEST_F(FrameTest, FixedStepTimeAndScale) {
    EXPECT_EQ(Time::FrameCount(), 0);
    Engine::RunFrame();
    EXPECT_EQ(Time::FrameCount(), 1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Step);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Step);
    Time::SetTimeScale(0.5f);
    Engine::RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), Step / 2);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), Step);
    // A full step and then half a step: 20 ms + 10 ms = 30 ms. Unscaled time has advanced by 40
    // ms.
    EXPECT_FLOAT_EQ(Time::Time(), Step * 1.5f);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), Step * 2);
    Time::SetTimeScale(0);
    Engine::RunFrame();
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::Time(), Step * 1.5f);

    const float realBefore = Time::RealtimeSinceStartup();
    Engine::RunFrame();
    // With a fixed step even the realtime clock moves by that step per frame, and a time scale of
    // zero doesn't hold it back.
    EXPECT_NEAR(Time::RealtimeSinceStartup() - realBefore, Step, 1e-6f);
    EXPECT_THROW(Time::SetTimeScale(-1), std::out_of_range);
    EXPECT_THROW(Time::SetFixedStep(-0.1f), std::out_of_range);
    // The refused values left the earlier scale of zero in place.
    EXPECT_FLOAT_EQ(Time::TimeScale(), 0);
}

TEST_F(FrameTest, RealClockDeltaIsCapped) {
    // A step of zero switches from fixed steps to the real clock, so what follows can only check
    // bounds and not exact values.
    Time::SetFixedStep(0);
    Engine::RunFrame();
    EXPECT_EQ(Time::DeltaTime(), 0); // the first real frame has nothing to measure
    Engine::RunFrame();
    EXPECT_GE(Time::DeltaTime(), 0);
    EXPECT_LE(Time::DeltaTime(), Time::MaximumDeltaTime);
}

TEST_F(FrameTest, ApplicationFactsAndScreen) {
    EXPECT_FALSE(Application::IsAuthoringTool());
    EXPECT_TRUE(Application::IsFocused());
    EXPECT_FALSE(Application::IsPaused());
    EXPECT_EQ(Application::Platform(), "LinuxPlayer");

    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    Screen::SetSize(640, 480);
    Screen::SetDpi(96);
    EXPECT_EQ(Screen::Width(), 640);
    EXPECT_FLOAT_EQ(Screen::Dpi(), 96);
    EXPECT_THROW(Screen::SetSize(0, 480), std::out_of_range);
    EXPECT_THROW(Screen::SetDpi(0), std::out_of_range);
    // Reset brings back the default screen size, so one test's changes don't reach the next.
    Engine::Reset();
    EXPECT_EQ(Screen::Height(), 1920);
}

TEST_F(FrameTest, LayerNamesAndMasks) {
    struct Case {
        const char* name;
        int layer;
    };
    // Layer 3 has no name, yet looking up an empty name gives -1 and not 3. Unknown names also
    // give -1.
    const Case builtIn[] = {{"Default", 0}, {"TransparentFX", 1}, {"Ignore Raycast", 2}, {"Water", 4}, {"UI", 5},
                            {"", -1},       {"Nope", -1}};
    for (const Case& c : builtIn) EXPECT_EQ(LayerMask::NameToLayer(c.name), c.layer) << c.name;
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
    EXPECT_EQ(LayerMask::LayerToName(3), "");
    EXPECT_EQ(LayerMask::LayerToName(32), "");
    EXPECT_EQ(LayerMask::LayerToName(-1), "");

    LayerMask::SetLayerName(21, "Editor");
    // An unknown name adds no bit: UI gives 32 and layer 21 gives 2097152, together 2097184.
    EXPECT_EQ(LayerMask::GetMask("UI", "Editor", "Nope"), (1u << 5) | (1u << 21));
    EXPECT_EQ(LayerMask::GetMask({"Default"}), 1u);
    EXPECT_THROW(LayerMask::SetLayerName(32, "x"), std::out_of_range);
    EXPECT_TRUE(LayerMask{1u << 21}.Contains(21));
    // The mask has 32 bits, so a layer beyond them must be answered with false and not by shifting
    // that far, which C++ leaves undefined.
    EXPECT_FALSE(LayerMask{1u << 21}.Contains(40));
    Engine::Reset();
    EXPECT_EQ(LayerMask::NameToLayer("Editor"), -1);
}

} // namespace
} // namespace fig::test
