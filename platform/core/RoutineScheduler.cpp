/*
 * Runs coroutines on behalf of behaviours and keeps them in one list in start order. Start runs a
 * routine at once up to its first suspension, and the two resume passes later continue those whose
 * wait is over. Routines that end, throw, are stopped or have lost their owner go through Finish,
 * which frees the frames but leaves an empty entry in the list. Compact drops such entries only
 * when no resume is under way, so indices and references held further up the call stack stay
 * valid.
 */
#include "platform/core/RoutineScheduler.h"

#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Time.h"

namespace fig {

namespace {

std::vector<std::unique_ptr<RoutineState>> s_routines; // in start order; finished ones until Compact
uint64_t s_nextId = 0;
size_t s_live = 0;
int s_resuming = 0; // nesting depth of resume passes; no compaction while above 0

void Compact() {
    if (s_resuming == 0) std::erase_if(s_routines, [](const auto& s) { return !s->top; });
}

bool Due(const RoutineState& s, int64_t frame) {
    // A wait begun in frame 10 is due in frame 11 at the earliest, even a time wait that has
    // already run out.
    if (s.frame >= frame) return false;
    switch (s.wait) {
    case RoutineWaitKind::NextFrame: return true;
    case RoutineWaitKind::ScaledTime: return Time::TimeAsDouble() >= s.until;
    case RoutineWaitKind::RealTime: return Time::RealtimeSinceStartupAsDouble() >= s.until;
    default: return false;
    }
}

} // namespace

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.error) {
        try {
            std::rethrow_exception(s.error);
        } catch (...) {
            // The type was stored at the start, so the log can name it even when the owner is
            // gone.
            Lifecycle::LogException(*s.ownerType, "FrameRoutine");
        }
        s.error = nullptr;
    }
    if (s.top) s.top.destroy();
    s.top = {};
    s.leaf = {};
    s.done = true;
    --s_live;
    if (Behaviour* owner = s.owner.Get()) --owner->m_routineCount;
}

void RoutineScheduler::Resume(RoutineState& s) {
    ++s_resuming;
    s.running = true;
    s.wait = RoutineWaitKind::None;
    s.leaf.resume();
    s.running = false;
    // A stop requested from inside the routine takes effect here, because a coroutine may be
    // destroyed only while suspended.
    if (s.done || s.stopRequested) Finish(s);
    --s_resuming;
}

void RoutineScheduler::StopState(RoutineState& s) {
    if (!s.top) return;
    if (s.running) s.stopRequested = true; // freed when it next suspends
    else Finish(s);
}

// Resumes, in start order, the routines that were waiting when the pass began and are due.
template <class IsDue> void RoutineScheduler::ResumeWhere(IsDue isDue) {
    ++s_resuming;
    // Routines started during the pass lie beyond this count and are left for a later pass. The
    // loop goes by index because starting one may reallocate the vector.
    const size_t count = s_routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineState& s = *s_routines[i];
        if (!s.top || s.running) continue;
        if (!s.owner) Finish(s);
        else if (isDue(s)) Resume(s);
    }
    --s_resuming;
    Compact();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, FrameRoutine routine) {
    FrameRoutine::Handle top = routine.Release();
    if (!top) return {};
    auto state = std::make_unique<RoutineState>();
    RoutineState& s = *state;
    s.id = ++s_nextId;
    s.owner = Ref<Behaviour>(&owner);
    s.ownerType = &owner.Type();
    s.top = top;
    s.leaf = top;
    top.promise().root = &s;
    s_routines.push_back(std::move(state));
    ++s_live;
    ++owner.m_routineCount;
    // Copied before Resume: a routine that ends in its first run may be erased by Compact, leaving
    // `s` dangling.
    const RoutineHandle handle{s.id};
    Resume(s);
    Compact();
    return handle;
}

void RoutineScheduler::Stop(Behaviour& owner, RoutineHandle handle) {
    for (const auto& s : s_routines) {
        if (s->id != handle.id) continue;
        if (s->owner.Get() == &owner) StopState(*s);
        return;
    }
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // The size is read anew each time, as destroying a frame can run code that starts another
    // routine.
    for (size_t i = 0; i < s_routines.size(); ++i)
        if (s_routines[i]->top && s_routines[i]->owner.Get() == &owner) StopState(*s_routines[i]);
}

void RoutineScheduler::ResumeFrameWaits() {
    const int64_t frame = Time::FrameCount();
    ResumeWhere([frame](const RoutineState& s) { return Due(s, frame); });
}

void RoutineScheduler::ResumeEndOfFrame() {
    ResumeWhere([](const RoutineState& s) { return s.wait == RoutineWaitKind::EndOfFrame; });
}

size_t RoutineScheduler::Count() { return s_live; }

void RoutineScheduler::Reset() {
    for (const auto& s : s_routines)
        if (s->top && !s->running) Finish(*s);
    s_routines.clear();
    s_live = 0;
}

} // namespace fig
