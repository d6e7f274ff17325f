/*
 * Drives the hooks of behaviours, from Awake and OnEnable through Start and the frame updates to
 * OnDisable and OnDestroy. Enable queues a behaviour on s_waiting; RunStarts drains that queue,
 * calls Start where it has not run yet and merges the behaviours into s_running, which RunUpdates
 * and RunLateUpdates walk. Hooks may destroy, disable or enable behaviours, so the code holds
 * Refs, which test false once their target is gone, and checks them and the flags again between
 * calls. The lists are plain statics without a lock.
 */
#include "platform/core/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneObject.h"

namespace fig {

namespace {

// Behaviour::m_runState
constexpr uint8_t kOut = 0, kJoining = 1, kIn = 2;

// The update list holds its sort key, so that a leaving behaviour is found by binary search and
// changes to the list never touch the behaviours themselves.
struct RunEntry {
    Behaviour* behaviour = nullptr; // null once it left the list; the key stays for the search
    const TypeInfo* type = nullptr;
    int32_t priority = 0;
    uint64_t order = 0;
};

std::vector<RunEntry> s_running;          // sorted by (priority, order), with holes
size_t s_holes = 0;
std::vector<Ref<Behaviour>> s_waiting;    // enabled since the last Update phase

bool EntryBefore(const RunEntry& a, const RunEntry& b) {
    return a.priority != b.priority ? a.priority < b.priority : a.order < b.order;
}

RunEntry EntryOf(Behaviour& b) {
    const TypeInfo& type = b.Type();
    return {&b, &type, type.UpdatePriority(), b.AddOrder()};
}

// A separate list, so hooks that add or remove components do not disturb the caller's loop.
std::vector<Ref<Behaviour>> BehavioursOf(const SceneObject& object) {
    std::vector<Ref<Behaviour>> out;
    for (size_t i = 0, n = object.ComponentCount(); i < n; ++i)
        if (auto* b = dynamic_cast<Behaviour*>(object.ComponentAt(i))) out.emplace_back(b);
    return out;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Transitions

void Lifecycle::Leave(Behaviour& b) {
    // The search uses m_runPriority, stored on joining, so the key equals the one in the list. The
    // entry is nulled and not erased because RunPhase may be walking the list. A behaviour still
    // joining has no entry; setting kOut is enough to keep RunStarts from adding it.
    if (b.m_runState == kIn) {
        const RunEntry key{nullptr, nullptr, b.m_runPriority, b.AddOrder()};
        auto it = std::lower_bound(s_running.begin(), s_running.end(), key, EntryBefore);
        if (it != s_running.end() && it->behaviour == &b) {
            it->behaviour = nullptr;
            ++s_holes;
        }
    }
    b.m_runState = kOut;
}

void Lifecycle::LogException(const TypeInfo& type, std::string_view hookName) {
    Log::CurrentException(Format("{0}.{1}", type.Name(), hookName));
}

void Lifecycle::Enable(Behaviour& b) {
    // Set before the hook runs, so a behaviour that disables itself in OnEnable still gets its
    // OnDisable.
    b.m_onEnableCalled = true;
    // Keeps one queue entry per behaviour, however often it is toggled before the next RunStarts.
    if (!b.m_waitingToRun) {
        b.m_waitingToRun = true;
        s_waiting.emplace_back(&b);
    }
    Invoke(b, "OnEnable", [&] { b.OnEnable(); });
}

void Lifecycle::AwakeAndEnable(Behaviour& b) {
    Ref<Behaviour> alive(&b);
    // Awake runs even when the behaviour is disabled; just OnEnable waits for m_enabled. Awake may
    // destroy `b`, so `alive` is tested before `b` is touched again.
    if (!b.m_awake) {
        b.m_awake = true;
        Invoke(b, "Awake", [&] { b.Awake(); });
        if (!alive) return;
    }
    if (b.m_enabled && !b.m_onEnableCalled && !b.IsBeingDestroyed() && b.GetSceneObject()->ActiveInHierarchy())
        Enable(b);
}

void Lifecycle::WakeAdded(Behaviour& b) { AwakeAndEnable(b); }

void Lifecycle::WakeSubtree(SceneObject& root) {
    for (const Ref<SceneObject>& object : root.Subtree(false)) {
        if (!object || !object->ActiveInHierarchy()) continue;
        for (const Ref<Behaviour>& b : BehavioursOf(*object.Get())) {
            // Tested before each behaviour, since the previous one's hook may have deactivated or
            // destroyed the object.
            if (!object || !object->ActiveInHierarchy()) break;
            if (b) AwakeAndEnable(*b.Get());
        }
    }
}

void Lifecycle::SleepSubtree(SceneObject& root) {
    for (const Ref<SceneObject>& object : root.Subtree(true)) {
        if (!object || object->ActiveInHierarchy()) continue;
        for (const Ref<Behaviour>& b : BehavioursOf(*object.Get())) {
            if (!object || object->ActiveInHierarchy()) break;
            if (!b) continue;
            // Routines are stopped for disabled behaviours too, for which Disable returns at once.
            // `b` is tested again afterwards.
            if (b->m_routineCount) RoutineScheduler::StopAll(*b.Get());
            if (b) Disable(*b.Get());
        }
    }
}

void Lifecycle::EnabledChanged(Behaviour& b) {
    if (!b.m_enabled) {
        Disable(b);
        return;
    }
    // A behaviour that is not awake yet is left to AwakeAndEnable, which keeps Awake ahead of
    // OnEnable.
    if (b.m_awake && !b.m_onEnableCalled && !b.IsBeingDestroyed() && b.GetSceneObject()->ActiveInHierarchy())
        Enable(b);
}

void Lifecycle::Disable(Behaviour& b) {
    if (!b.m_onEnableCalled) return;
    // Cleared before the hook, so a nested Disable returns at once and each OnEnable is matched by
    // one OnDisable.
    b.m_onEnableCalled = false;
    Leave(b);
    Invoke(b, "OnDisable", [&] { b.OnDisable(); });
}

void Lifecycle::Destroying(Behaviour& b) {
    // Without an Awake there is no OnDestroy, and it runs once at most.
    if (!b.m_awake || b.m_onDestroyCalled) return;
    b.m_onDestroyCalled = true;
    Invoke(b, "OnDestroy", [&] { b.OnDestroy(); });
}

// Takes the behaviour off the update list like Disable, but without calling OnDisable.
void Lifecycle::Forget(Behaviour& b) {
    b.m_onEnableCalled = false;
    Leave(b);
}

// ---------------------------------------------------------------------------------------------------
// Frame phases

void Lifecycle::RunStarts() {
    std::vector<Ref<Behaviour>> batch;
    // Behaviours enabled by the hooks below land in the emptied queue and wait for the next pass.
    batch.swap(s_waiting);
    std::erase_if(batch, [](const Ref<Behaviour>& b) { return !b; });
    std::sort(batch.begin(), batch.end(), [](const Ref<Behaviour>& a, const Ref<Behaviour>& b) {
        return EntryBefore(EntryOf(*a.Get()), EntryOf(*b.Get()));
    });
    // Cleared for the whole batch before the first Start, so a flag found set later means the
    // behaviour was queued anew.
    for (const Ref<Behaviour>& b : batch) b->m_waitingToRun = false;

    for (const Ref<Behaviour>& ref : batch) {
        // Skipped: gone, disabled, or disabled and enabled again during this pass (then it was queued
        // anew and starts next frame).
        if (!ref || !ref->m_onEnableCalled || ref->m_waitingToRun) continue;
        Behaviour& b = *ref.Get();
        if (!b.m_started) {
            b.m_started = true;
            Invoke(b, "Start", [&] { b.Start(); });
            if (!ref || !b.m_onEnableCalled) continue;
        }
        if (b.m_runState != kOut || b.m_waitingToRun) continue;
        b.m_runState = kJoining;
    }

    // Joining waits until all Starts have run, so one that a later Start disabled is back at kOut
    // and is left out. The batch is sorted, so `joining` is too, as the merge requires.
    std::vector<RunEntry> joining;
    for (const Ref<Behaviour>& ref : batch)
        if (ref && ref->m_runState == kJoining) {
            joining.push_back(EntryOf(*ref.Get()));
            ref->m_runState = kIn;
            ref->m_runPriority = joining.back().priority;
        }
    if (joining.empty() && s_holes == 0) return;

    // Holes are dropped here, outside the walks. Running (0,5), (10,2) merged with joining (0,7)
    // gives (0,5), (0,7), (10,2).
    std::erase_if(s_running, [](const RunEntry& e) { return e.behaviour == nullptr; });
    s_holes = 0;
    std::vector<RunEntry> merged;
    merged.reserve(s_running.size() + joining.size());
    std::merge(s_running.begin(), s_running.end(), joining.begin(), joining.end(), std::back_inserter(merged),
               EntryBefore);
    s_running.swap(merged);
}

// Walks the update list calling one hook. Behaviours live scattered on the heap, so the object a few
// entries ahead is fetched early. The list does not grow during the walk (new ones wait for the next
// RunStarts), and one that leaves is nulled in place.
template <void (Behaviour::*Hook)()> void RunPhase(const char* hookName) {
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < s_running.size(); ++i) {
        if (i + kAhead < s_running.size()) __builtin_prefetch(s_running[i + kAhead].behaviour);
        // A copy, so the type can still be logged if the hook destroys its behaviour. An exception
        // ends that one call and the walk goes on.
        const RunEntry e = s_running[i];
        if (!e.behaviour) continue;
        try {
            (e.behaviour->*Hook)();
        } catch (...) {
            Lifecycle::LogException(*e.type, hookName);
        }
    }
}

void Lifecycle::RunUpdates() { RunPhase<&Behaviour::Update>("Update"); }

void Lifecycle::RunLateUpdates() { RunPhase<&Behaviour::LateUpdate>("LateUpdate"); }

void Lifecycle::ForEachEnabled(const char* hookName, const std::function<void(Behaviour&)>& hook) {
    // Collected up front because hooks may change both lists. Waiting behaviours come after the
    // running ones, and those disabled by an earlier hook are skipped.
    std::vector<Ref<Behaviour>> targets;
    targets.reserve(s_running.size() + s_waiting.size());
    for (const RunEntry& e : s_running)
        if (e.behaviour) targets.emplace_back(e.behaviour);
    for (const Ref<Behaviour>& b : s_waiting)
        if (b && b->m_runState != kIn) targets.push_back(b);
    for (const Ref<Behaviour>& b : targets)
        if (b && b->m_onEnableCalled) Invoke(*b.Get(), hookName, [&] { hook(*b.Get()); });
}

size_t Lifecycle::RunningCount() { return s_running.size() - s_holes; }

// Calls no hooks. The flags must be cleared with the lists: with m_waitingToRun left set, Enable
// would not queue that behaviour again.
void Lifecycle::Reset() {
    for (const RunEntry& e : s_running)
        if (e.behaviour) e.behaviour->m_runState = kOut;
    s_running.clear();
    s_holes = 0;
    for (const Ref<Behaviour>& b : s_waiting)
        if (b) b->m_waitingToRun = false;
    s_waiting.clear();
}

} // namespace fig
