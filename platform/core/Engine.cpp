/*
 * Runs one frame as a fixed sequence of phases and holds the hooks and after-frame tasks that
 * other modules register. Hooks live in one list and are picked out by phase when that phase
 * comes; tasks wait in a queue emptied at the end of the frame. Both kinds of callback have their
 * exceptions logged one by one, so a failing callback does not stop the next. A shared flag marks
 * a running frame, and RunFrame and Reset throw while it is set.
 */
#include "platform/core/Engine.h"

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Destroy.h"
#include "platform/core/Layers.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

namespace fig {

namespace {

struct PhaseHook {
    Engine::HookId id;
    FramePhase phase;
    std::function<void()> run;
};

std::vector<std::shared_ptr<PhaseHook>> s_hooks;
Engine::HookId s_nextHookId = 0;
std::vector<std::function<void()>> s_afterFrame;
bool s_inFrame = false;

void RunHooks(FramePhase phase) {
    if (s_hooks.empty()) return;
    // The copied pointers keep a hook alive even if an earlier one removes it, so it still runs
    // this time; a hook added here for the same phase waits for that phase's next run.
    std::vector<std::shared_ptr<PhaseHook>> due; // hooks may add or remove hooks
    for (const auto& h : s_hooks)
        if (h->phase == phase) due.push_back(h);
    const std::string where = std::string("Engine.") + FramePhaseName(phase);
    for (const auto& h : due) {
        try {
            h->run();
        } catch (...) {
            Log::CurrentException(where);
        }
    }
}

void RunAfterFrameTasks() {
    // A task may queue further tasks, which run in the next round. After eight rounds the rest
    // stay queued for the next frame, so a task that always requeues itself cannot hang this one.
    for (int round = 0; round < 8 && !s_afterFrame.empty(); ++round) {
        std::vector<std::function<void()>> tasks;
        tasks.swap(s_afterFrame);
        for (auto& task : tasks) {
            try {
                task();
            } catch (...) {
                Log::CurrentException("Engine.AfterFrame");
            }
        }
    }
}

// Clears the flag on every way out, exceptions included; otherwise each later RunFrame would
// throw.
struct FrameScope {
    FrameScope() { s_inFrame = true; }
    ~FrameScope() { s_inFrame = false; }
};

} // namespace

const char* FramePhaseName(FramePhase phase) {
    switch (phase) {
    case FramePhase::Input: return "Input";
    case FramePhase::Animator: return "Animator";
    case FramePhase::IK: return "IK";
    case FramePhase::Render: return "Render";
    }
    return "Unknown";
}

Engine::HookId Engine::AddPhaseHook(FramePhase phase, std::function<void()> hook) {
    // Ids start at 1, and Reset does not restart the count, so an old id cannot remove a newer
    // hook.
    const HookId id = ++s_nextHookId;
    s_hooks.push_back(std::make_shared<PhaseHook>(PhaseHook{id, phase, std::move(hook)}));
    return id;
}

void Engine::RemovePhaseHook(HookId id) {
    std::erase_if(s_hooks, [id](const auto& h) { return h->id == id; });
}

void Engine::RunAfterFrame(std::function<void()> task) { s_afterFrame.push_back(std::move(task)); }

bool Engine::InFrame() { return s_inFrame; }

void Engine::RunFrame() {
    if (s_inFrame) throw std::logic_error("Engine::RunFrame called during a frame");
    FrameScope scope;
    Time::BeginFrame();
    RunHooks(FramePhase::Input);
    Lifecycle::RunStarts();
    Lifecycle::RunUpdates();
    RoutineScheduler::ResumeFrameWaits();
    RunHooks(FramePhase::Animator);
    Lifecycle::RunLateUpdates();
    RunHooks(FramePhase::IK);
    RunHooks(FramePhase::Render);
    RoutineScheduler::ResumeEndOfFrame();
    detail::RunDeferredDestroys();
    RunAfterFrameTasks();
}

void Engine::Reset() {
    if (s_inFrame) throw std::logic_error("Engine::Reset called during a frame");
    // Objects go first, while hooks and tasks still exist, so whatever their last callbacks
    // register is cleared below.
    Scene::Active().DestroyAll();
    Scene::SetActive(Scene::Default());
    Scene::Default().DestroyAll();
    Scene::Default().SetName({});
    Scene::Default().SetPath({});
    RoutineScheduler::Reset();
    detail::ResetDestroys();
    Lifecycle::Reset();
    s_hooks.clear();
    s_afterFrame.clear();
    Time::Reset();
    Application::Reset();
    Screen::Reset();
    LayerMask::ResetNames();
}

} // namespace fig
