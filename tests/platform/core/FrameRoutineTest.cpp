// Frame routines: where in the frame each wait resumes, time waits, nesting, and when routines stop.
#include "platform/core/FrameRoutine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Destroy.h"
#include "platform/core/RoutineScheduler.h"
#include "tests/platform/core/Recorder.h"

namespace fig::test {
namespace {

class FrameRoutineTest : public EngineTest {
protected:
    // Runs one frame so that the host's Start is over, then discards what was journalled. Tests
    // therefore begin at frame 1, and a routine started at once notes "@1".
    void SetUp() override {
        EngineTest::SetUp();
        m_host = SceneObject::Create("H")->AddComponent<Recorder>();
        Engine::RunFrame();
        Journal::Take();
    }
    Recorder* m_host = nullptr;
};

// Adds the frame number, so a comparison of journals also checks in which frame a routine resumed.
void Note(const std::string& what) { Journal::Add(what + "@" + std::to_string(Time::FrameCount())); }

FrameRoutine EveryWait() {
    Note("start");
    co_await WaitForNextFrame{};
    Note("next frame");
    co_await NextFrame();
    Note("next frame again");
    co_await WaitForEndOfFrame{};
    Note("end of frame");
    co_await WaitForEndOfFrame{};
    Note("end of next frame");
}

TEST_F(FrameRoutineTest, RunsAtOnceUntilItsFirstWaitThenResumesAtItsPointsOfTheFrame) {
    Engine::AddPhaseHook(FramePhase::Render, [] { Journal::Add("render"); });
    m_host->StartRoutine(EveryWait());
    EXPECT_EQ(Journal::Take(), (Lines{"start@1"}));
    // Frames 2 to 5. The first end-of-frame wait begins during frame 3 and ends in that same
    // frame. The second begins at the end of frame 3, so it has to wait for the end of frame 4.
    Frames(4);
    EXPECT_EQ(Journal::Take(), (Lines{"Update:H", "next frame@2", "LateUpdate:H", "render",  //
                                      "Update:H", "next frame again@3", "LateUpdate:H", "render", "end of frame@3",
                                      "Update:H", "LateUpdate:H", "render", "end of next frame@4", //
                                      "Update:H", "LateUpdate:H", "render"}));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(FrameRoutineTest, AWaitBegunDuringUpdateResumesOnTheNextFrameNotTheSameOne) {
    m_host->action = [&](const std::string& hook) {
        // Starts the routine once, in the Update of frame 2, before that frame reaches the point
        // where waiting routines resume.
        if (hook != "Update" || Time::FrameCount() != 2) return;
        m_host->StartRoutine([]() -> FrameRoutine {
            // Even a wait of zero seconds gives up the rest of the frame, so the note reads 3 and
            // not 2.
            co_await WaitForSeconds{0};
            Note("zero seconds");
            co_await WaitForEndOfFrame{};
            Note("end");
        }());
    };
    Frames(2);
    EXPECT_EQ(Journal::Take(), (Lines{"Update:H", "LateUpdate:H", "Update:H", "zero seconds@3", "LateUpdate:H", "end@3"}));
}

TEST_F(FrameRoutineTest, SecondsFollowScaledOrRealTime) {
    m_host->StartRoutine([]() -> FrameRoutine {
        co_await WaitForSeconds{0.105f};
        Note("scaled");
    }());
    m_host->StartRoutine([]() -> FrameRoutine {
        co_await WaitForSecondsRealtime{0.105f};
        Note("real");
    }());
    // Set after both waits have begun. It still slows the scaled one, because no frame has passed
    // yet.
    Time::SetTimeScale(0.5f);
    Frames(12);
    // Started in frame 1; each frame adds 20 ms of real and 10 ms of scaled time.
    Lines lines;
    // Hook lines such as "Update:H" contain a colon and the notes don't, so this keeps the notes.
    for (const std::string& line : Journal::Take())
        if (line.find(':') == std::string::npos) lines.push_back(line);
    // Real time needs 6 frames, as 5 x 20 ms = 100 ms falls short of 105; scaled time needs 11, as
    // 10 x 10 ms does too. Counted from frame 1, that gives 7 and 12. The odd 5 ms keeps both
    // limits clear of a frame boundary, where float rounding could shift the result.
    EXPECT_EQ(lines, (Lines{"real@7", "scaled@12"}));
}

TEST_F(FrameRoutineTest, NestedRoutinesRunInsideTheirCaller) {
    auto inner = [](int n) -> FrameRoutine {
        Note("inner " + std::to_string(n));
        co_await NextFrame();
        Note("inner done " + std::to_string(n));
    };
    // The inner maker is passed as a parameter, not captured. Parameters are copied into the
    // coroutine's own frame, whereas captures stay in the lambda object, a temporary that is gone
    // once this statement ends.
    m_host->StartRoutine([](auto makeInner) -> FrameRoutine {
        Note("outer");
        co_await makeInner(1);
        Note("between");
        co_await makeInner(2);
        co_await FrameRoutine{}; // awaiting nothing goes straight on
        Note("outer done");
    }(inner));
    m_host->action = nullptr;
    Frames(3);
    // A finished inner routine hands control back to its caller at once: "inner done 1", "between"
    // and "inner 2" all fall in frame 2.
    EXPECT_EQ(Journal::Take(), (Lines{"outer@1", "inner 1@1", "Update:H", "inner done 1@2", "between@2", "inner 2@2",
                                      "LateUpdate:H", "Update:H", "inner done 2@3", "outer done@3", "LateUpdate:H",
                                      "Update:H", "LateUpdate:H"}));
}

// Counts once at the start and once per frame it is resumed in. The counter belongs to the caller
// and must live as long as the routine can still run.
FrameRoutine Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame();
    }
}

struct StopCase {
    const char* name;
    std::function<void(Recorder&)> act;
    int ticksAfter; // ticks after two more frames (3 when it stopped at once)
};

TEST_F(FrameRoutineTest, RoutinesStopOnDestroyAndDeactivationButNotOnDisable) {
    const StopCase cases[] = {
        {"disable", [](Recorder& r) { r.SetEnabled(false); }, 5},
        {"deactivate", [](Recorder& r) { r.GetSceneObject()->SetActive(false); }, 3},
        {"deactivate the parent",
         [](Recorder& r) {
             SceneObject* parent = SceneObject::Create("Parent");
             r.GetTransform()->SetParent(parent->GetTransform());
             parent->SetActive(false);
         },
         3},
        {"destroy the behaviour", [](Recorder& r) { DestroyImmediate(&r); }, 3},
        {"destroy the object at the end of the frame", [](Recorder& r) { Destroy(r.GetSceneObject()); }, 4},
        {"StopAllRoutines", [](Recorder& r) { r.StopAllRoutines(); }, 3},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder* r = SceneObject::Create("R")->AddComponent<Recorder>();
        int ticks = 0;
        r->StartRoutine(Forever(&ticks));
        Frames(2);
        // One tick at the start and one for each of the two frames.
        EXPECT_EQ(ticks, 3);
        c.act(*r);
        Frames(2);
        // 3 means stopped at once and 5 means it ran on. With 4 the deferred destruction let it
        // run in one more frame before the object ended.
        EXPECT_EQ(ticks, c.ticksAfter);
        EXPECT_EQ(RoutineScheduler::Count(), c.ticksAfter == 5 ? 1u : 0u);
        // Ends the routine that the disabled case leaves running, before its ticks counter goes
        // out of scope. The fixture's m_host ends with the first Reset as well, so this test must
        // not use it.
        Engine::Reset();
        Time::SetFixedStep(Step);
    }
}

TEST_F(FrameRoutineTest, StopRoutineEndsOnlyThatRoutine) {
    int a = 0, b = 0;
    const RoutineHandle ha = m_host->StartRoutine(Forever(&a));
    m_host->StartRoutine(Forever(&b));
    Recorder* other = SceneObject::Create("O")->AddComponent<Recorder>();
    // A behaviour can stop only routines it started itself, so this call has no effect.
    other->StopRoutine(ha); // not its routine
    Engine::RunFrame();
    m_host->StopRoutine(ha);
    m_host->StopRoutine(ha);
    // Stopping the same routine twice, or an empty handle, is harmless.
    m_host->StopRoutine({});
    Frames(2);
    // The first routine ticks at the start and in one frame before it is stopped. The second goes
    // on for two more frames and reaches 4.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 4);
}

TEST_F(FrameRoutineTest, ARoutineMayStopOrDestroyItsOwnBehaviour) {
    m_host->StartRoutine([](Recorder* self) -> FrameRoutine {
        co_await NextFrame();
        // The routine that is running can't be cut off in the middle. It goes on to its next
        // co_await and isn't resumed after that.
        self->StopAllRoutines();
        Note("goes on to its next wait");
        co_await NextFrame();
        Note("never");
    }(m_host));
    Recorder* doomed = SceneObject::Create("D")->AddComponent<Recorder>();
    doomed->StartRoutine([](Recorder* self) -> FrameRoutine {
        co_await NextFrame();
        // Destroys the behaviour that runs this routine, so self must not be used from here on.
        // The routine's own frame has to last until the next wait is reached.
        DestroyImmediate(self->GetSceneObject());
        co_await NextFrame();
    }(doomed));
    m_host->action = nullptr;
    Frames(3);
    const Lines lines = Journal::Take();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "goes on to its next wait@2"), lines.end());
    // Frame 3 is where the second wait would have resumed.
    EXPECT_EQ(std::find(lines.begin(), lines.end(), "never@3"), lines.end());
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    EXPECT_EQ(Scene::Active().Find("D"), nullptr);
}

TEST_F(FrameRoutineTest, AnExceptionEndsTheRoutineAndIsLogged) {
    m_host->StartRoutine([]() -> FrameRoutine {
        co_await NextFrame();
        throw std::runtime_error("routine failed");
    }());
    int ticks = 0;
    m_host->StartRoutine(Forever(&ticks));
    Frames(3);
    EXPECT_TRUE(Logged(LogType::Exception, "Recorder.FrameRoutine: routine failed"));
    // One tick at the start and three frames: the failure of the other routine held nothing up.
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(RoutineScheduler::Count(), 1u);
}

TEST_F(FrameRoutineTest, InactiveObjectsStartNothing) {
    SceneObject* off = SceneObject::Create("Off", false);
    Recorder* r = off->AddComponent<Recorder>();
    int ticks = 0;
    // Calling Forever only creates the routine, and its body waits for StartRoutine. As the start
    // is refused, the handle is false and not even the first tick happens.
    EXPECT_FALSE(r->StartRoutine(Forever(&ticks)));
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(Logged(LogType::Warning, "Routine couldn't be started because the object 'Off' is inactive"));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(FrameRoutineTest, ARoutineThatNeverWaitsFinishesInsideStart) {
    const RoutineHandle h = m_host->StartRoutine([]() -> FrameRoutine {
        Note("all at once");
        co_return;
    }());
    // The handle is true because the routine was started, although it has already finished and the
    // scheduler holds nothing.
    EXPECT_TRUE(bool(h));
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    EXPECT_EQ(Journal::Take(), (Lines{"all at once@1"}));
}

TEST_F(FrameRoutineTest, ResetFreesWaitingRoutines) {
    int ticks = 0;
    m_host->StartRoutine(Forever(&ticks));
    m_host->StartRoutine(EveryWait());
    // Both routines are still waiting here. Reset drops them without resuming them and also ends
    // m_host, which must not be used afterwards.
    Engine::Reset();
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

} // namespace
} // namespace fig::test
