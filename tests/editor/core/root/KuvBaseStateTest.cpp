/*
 * Drives the editor root through its busy, opened, playing, dirty and paused states and checks the
 * flags, the events and which input the root hands out. Several tests attach listeners that write
 * to the journal, change a state and compare what was heard; they attach them after StartEditor,
 * so events of the first frame are not in the expected lists. Frames(1) stands where the root
 * finishes its work only at the end of a frame.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "editor/core/InputLowForRDP.h"
#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "tests/editor/core/root/RootFixture.h"

namespace fig::editor::test {
namespace {

using StateTest = RootTest;

// ---- Busy ------------------------------------------------------------------------------------------

enum class BusyStep { Up, Down, Exception };

// One row: the steps are applied in order, then the final busy state and the number of
// IsBusyChanged raises are compared.
struct BusyCase {
    const char* name;
    std::vector<BusyStep> steps;
    bool busy;
    // Counts raises, not switches of IsBusy: a step from 1 to 2 raises too, although the editor
    // was busy already.
    int changes;
};

class BusyTest : public RootTest, public ::testing::WithParamInterface<BusyCase> {};

TEST_P(BusyTest, CounterAndLoggedExceptions) {
    KuvBase* kuv = StartEditor();
    kuv->IsBusyChanged().Add([] { Hear("busy changed"); });

    for (BusyStep step : GetParam().steps) {
        // The exception is only logged, not thrown; the root reacts to the log message.
        if (step == BusyStep::Exception) Log::Exception(std::runtime_error("boom"), "Test");
        else kuv->SetIsBusy(step == BusyStep::Up);
    }

    EXPECT_EQ(kuv->IsBusy(), GetParam().busy);
    EXPECT_EQ(int(Heard().size()), GetParam().changes);
    // The test's own input is handed out only while the editor is idle; a busy editor must answer
    // with another one.
    EXPECT_EQ(kuv->Input() == &input, !GetParam().busy);
}

using enum BusyStep;
// Up, Up, Down moves the counter 1, 2, 1: three raises and still busy. An exception logged at that
// point ends the busy state with a fourth raise. Down at zero raises nothing, and neither does an
// exception while idle, whether the editor was never busy or has already returned to zero.
INSTANTIATE_TEST_SUITE_P(KuvBase, BusyTest,
                         ::testing::Values(BusyCase{"TwiceUpOnceDownStaysBusy", {Up, Up, Down}, true, 3},
                                           BusyCase{"DownAtZeroChangesNothing", {Down}, false, 0},
                                           BusyCase{"UpDown", {Up, Down}, false, 2},
                                           BusyCase{"ExceptionClearsTheWholeCount", {Up, Up, Down, Exception}, false, 4},
                                           BusyCase{"ExceptionWhileIdleIsIgnored", {Exception}, false, 0},
                                           BusyCase{"ListeningStopsAtZero", {Up, Down, Exception}, false, 2}),
                         [](const auto& test) { return std::string(test.param.name); });

// Both setters are dropped while busy, so the editor keeps its starting state: opened and not
// playing.
TEST_F(StateTest, BusyEditorIgnoresOpenedAndPlayingChanges) {
    KuvBase* kuv = StartEditor();
    kuv->SetIsBusy(true);

    kuv->SetIsPlaying(true);
    kuv->SetIsOpened(false);

    EXPECT_FALSE(kuv->IsPlaying());
    EXPECT_TRUE(kuv->IsOpened());
    EXPECT_TRUE(kuv->GetSceneObject()->ActiveSelf());
}

// ---- Opened ----------------------------------------------------------------------------------------

TEST_F(StateTest, ClosingAndOpeningSwitchTheObjectInputsAndEvents) {
    KuvBase* kuv = StartEditor();
    // Reads the state inside the handler, which shows that the flag has already switched when the
    // event comes.
    kuv->IsOpenedChanged().Add([kuv] { Hear(kuv->IsOpened() ? "changed:open" : "changed:closed"); });
    kuv->IsOpenedEvent.Add([] { Hear("opened"); });
    kuv->IsClosedEvent.Add([] { Hear("closed"); });

    kuv->SetIsOpened(false);
    EXPECT_FALSE(kuv->GetSceneObject()->ActiveSelf());
    EXPECT_NE(kuv->Input(), &input);
    // Repeats the current state and must add nothing to the journal, so the expected list holds
    // one pair for closing and one for opening.
    kuv->SetIsOpened(false);
    kuv->SetIsOpened(true);

    EXPECT_TRUE(kuv->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(kuv->Input(), &input);
    EXPECT_EQ(Heard(), (std::vector<std::string>{"changed:closed", "closed", "changed:open", "opened"}));
}

TEST_F(StateTest, ClosingWithoutGameWindowLeavesNoActiveWindow) {
    KuvBase* kuv = StartEditor();
    RuntimeWindow* scene = AddWindow(RuntimeWindowType::Scene);
    ASSERT_EQ(kuv->ActiveWindow(), scene);
    kuv->ActiveWindowChanging().Add([](RuntimeWindow* w) { Hear("changing:" + NameOf(w)); });
    kuv->ActiveWindowChanged().Add([](RuntimeWindow* w) { Hear("changed:" + NameOf(w)); });

    kuv->SetIsOpened(false);

    EXPECT_EQ(kuv->ActiveWindow(), nullptr);
    // Changing carries the window about to be active, here null, while Changed carries the one
    // that was active before.
    EXPECT_EQ(Heard(), (std::vector<std::string>{"changing:null", "changed:" + scene->Name()}));
}

TEST_F(StateTest, ClosingActivatesTheGameWindow) {
    KuvBase* kuv = StartEditor();
    AddWindow(RuntimeWindowType::Scene);
    RuntimeWindow* game = AddWindow(RuntimeWindowType::Game);

    kuv->SetIsOpened(false);

    EXPECT_EQ(kuv->ActiveWindow(), game);
}

TEST_F(StateTest, CloseDestroysTheEditorObjectAtTheEndOfTheFrame) {
    KuvBase* kuv = StartEditor();
    // Held as a Ref because the object is destroyed below, and a Ref shows that by turning null.
    Ref<SceneObject> object(kuv->GetSceneObject());

    kuv->Close();
    // Close takes effect at once on the flag; the object itself goes only when the frame ends.
    EXPECT_FALSE(kuv->IsOpened());
    Frames(1);

    EXPECT_TRUE(object.IsNull());
    EXPECT_EQ(KuvBase::Instance(), nullptr);
}

// ---- Playing ---------------------------------------------------------------------------------------

TEST_F(StateTest, PlayingChangeEventsComeAtTheEndOfTheFrame) {
    KuvBase* kuv = StartEditor();
    kuv->BeforePlaymodeStateChange().Add([] { Hear("before"); });
    kuv->PlaymodeStateChanging().Add([] { Hear("changing"); });
    kuv->PlaymodeStateChanged().Add([] { Hear("changed"); });

    kuv->SetIsPlaying(true);
    EXPECT_TRUE(kuv->IsPlaying());
    EXPECT_TRUE(kuv->IsPlaymodeStateChanging());
    // Heard also empties the journal, so the next comparison sees only what the frame added.
    EXPECT_EQ(Heard(), std::vector<std::string>{"before"});

    Frames(1);
    EXPECT_FALSE(kuv->IsPlaymodeStateChanging());
    EXPECT_EQ(Heard(), (std::vector<std::string>{"changing", "changed"}));
}

TEST_F(StateTest, ClosedEditorCannotStartPlaying) {
    KuvBase* kuv = StartEditor({.opened = false});
    kuv->SetIsPlaying(true);
    EXPECT_FALSE(kuv->IsPlaying());
}

TEST_F(StateTest, ClosingWhilePlayingFinishesThePlayModeChange) {
    KuvBase* kuv = StartEditor();
    kuv->SetIsPlaying(true);
    Frames(1);
    // Attached after the frame that completes the start of play, so the single entry expected
    // below belongs to leaving play mode.
    kuv->PlaymodeStateChanged().Add([] { Hear("changed"); });

    kuv->SetIsOpened(false);
    Frames(1);

    EXPECT_FALSE(kuv->IsPlaying());
    EXPECT_FALSE(kuv->IsPlaymodeStateChanging());
    EXPECT_EQ(Heard(), std::vector<std::string>{"changed"});
}

// ---- Inputs ----------------------------------------------------------------------------------------

TEST_F(StateTest, InputFromTheContainerThatDiesFallsBackToTheDisabledInput) {
    auto* remote = SceneObject::Create("Remote")->AddComponent<InputLowForRDP>();
    KuvBase* kuv = StartEditor();
    // The fixture's input is registered as well, yet the component found in the scene takes
    // precedence.
    ASSERT_EQ(kuv->Input(), static_cast<IInput*>(remote));

    DestroyImmediate(remote->GetSceneObject());
    Frames(1);

    IInput* fallback = kuv->Input();
    // Callers read the input without asking whether a device is left, so losing it must yield a
    // silent input and never null.
    ASSERT_NE(fallback, nullptr);
    EXPECT_FALSE(fallback->GetPointerDown(0));
}

// ---- Dirty, pause, routines ------------------------------------------------------------------------

TEST_F(StateTest, DirtyFlagRaisesOnlyOnChange) {
    KuvBase* kuv = StartEditor();
    kuv->IsDirtyChanged().Add([kuv] { Hear(kuv->IsDirty() ? "dirty" : "clean"); });

    kuv->SetIsDirty(true);
    kuv->SetIsDirty(true);
    kuv->SetIsDirty(false);

    EXPECT_EQ(Heard(), (std::vector<std::string>{"dirty", "clean"}));
}

TEST_F(StateTest, ApplicationFocusPauseAndQuitSetThePausedFlag) {
    KuvBase* kuv = StartEditor();

    Application::NotifyFocus(false);
    EXPECT_TRUE(kuv->IsApplicationPaused());
    Application::NotifyFocus(true);
    EXPECT_FALSE(kuv->IsApplicationPaused());
    Application::NotifyPause(true);
    EXPECT_TRUE(kuv->IsApplicationPaused());
    Application::NotifyPause(false);
    EXPECT_FALSE(kuv->IsApplicationPaused());
    // Quit comes while the flag is false, so it must set the flag by itself.
    Application::NotifyQuit();
    EXPECT_TRUE(kuv->IsApplicationPaused());
}

// Endless by design: it ends only when the routine is stopped. The counter is held by reference
// and must outlive the routine.
FrameRoutine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame();
    }
}

TEST_F(StateTest, FrameRoutinesRunOnTheEditorUntilStopped) {
    KuvBase* kuv = StartEditor();
    int frames = 0;

    RoutineHandle routine = kuv->StartFrameRoutine(CountFrames(frames));
    Frames(2);
    kuv->StopFrameRoutine(routine);
    Frames(2);

    // One count when the routine starts, up to its first co_await, and one for each of the two
    // frames give 3; the two frames after the stop add none.
    EXPECT_EQ(frames, 3);
}

} // namespace
} // namespace fig::editor::test
