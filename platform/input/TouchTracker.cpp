/*
 * Keeps the list of fingers on the screen up to date from touch events. BeginFrame opens a frame
 * by dropping finished fingers and replaying held events, then Apply takes the new ones. Both
 * paths ask MustHoldOver whether an event waits in m_heldOver or goes on to ApplyNow, which
 * changes m_tracked. Finished taps are kept apart in m_taps, so a later touch can continue their
 * count after the finger is gone.
 */
#include "platform/input/TouchTracker.h"

#include <algorithm>
#include <utility>

namespace fig {

// ---------------------------------------------------------------------------------------------------
// Frames

std::vector<InputEvent> TouchTracker::BeginFrame(double now) {
    // This must come before the loop below, which would turn finished fingers back into Stationary
    // ones.
    std::erase_if(m_tracked, [](const Tracked& t) { return IsOver(t.touch.phase); });
    for (Tracked& t : m_tracked) {
        t.touch.phase = TouchPhase::Stationary;
        t.touch.deltaPosition = Vector2::Zero;
        t.framePosition = t.touch.position;
    }
    ForgetOldTaps(now);
    // Cleared before the replay, or MustHoldOver would hold the same fingers' events back again.
    m_heldFingers.clear();
    std::vector<InputEvent> applied;
    // The queue is emptied first because Apply may refill it while the loop runs. With end, begin,
    // end held for one finger, the end applies now and the other two wait again.
    for (const InputEvent& event : std::exchange(m_heldOver, {}))
        if (Apply(event, now)) applied.push_back(event);
    return applied;
}

bool TouchTracker::Apply(const InputEvent& event, double now) {
    if (!event.IsTouch()) return false;
    if (MustHoldOver(event)) {
        m_heldOver.push_back(event);
        if (std::find(m_heldFingers.begin(), m_heldFingers.end(), event.fingerId) == m_heldFingers.end())
            m_heldFingers.push_back(event.fingerId);
        return false;
    }
    return ApplyNow(event, now);
}

void TouchTracker::Clear() {
    m_tracked.clear();
    m_heldOver.clear();
    m_heldFingers.clear();
    m_taps.clear();
}

// ---------------------------------------------------------------------------------------------------
// Events

int TouchTracker::Find(int fingerId) const {
    for (size_t i = 0; i < m_tracked.size(); ++i)
        if (m_tracked[i].touch.fingerId == fingerId) return int(i);
    return -1;
}

bool TouchTracker::MustHoldOver(const InputEvent& event) const {
    // Without this check, a begin that follows a held end would find the finger still down and be
    // lost.
    if (std::find(m_heldFingers.begin(), m_heldFingers.end(), event.fingerId) != m_heldFingers.end())
        return true;
    const int index = Find(event.fingerId);
    if (index < 0) return false;
    const TouchPhase phase = m_tracked[size_t(index)].touch.phase;
    const bool ending = event.kind == InputEventKind::TouchEnd || event.kind == InputEventKind::TouchCancel;
    return (ending && phase == TouchPhase::Began) ||
           (event.kind == InputEventKind::TouchBegin && IsOver(phase));
}

bool TouchTracker::ApplyNow(const InputEvent& event, double now) {
    const int index = Find(event.fingerId);
    if (event.kind == InputEventKind::TouchBegin) {
        // Fingers that ended this frame are still listed but do not count as active, so another
        // finger may begin even without multi-touch.
        if (index >= 0 || (!m_multiTouch && HasActiveTouch())) return false;
        Begin(event, now);
        return true;
    }
    if (index < 0 || IsOver(m_tracked[size_t(index)].touch.phase)) return false;
    if (event.kind == InputEventKind::TouchMove)
        Move(size_t(index), event.position);
    else
        End(size_t(index), event, now);
    return true;
}

void TouchTracker::Begin(const InputEvent& event, double now) {
    Tracked t;
    t.touch.fingerId = event.fingerId;
    t.touch.position = event.position;
    t.touch.phase = TouchPhase::Began;
    t.touch.tapCount = TapCountAt(event.position, now);
    t.beginPosition = t.framePosition = event.position;
    m_tracked.push_back(t);
}

void TouchTracker::Move(size_t index, Vector2 position) {
    Tracked& t = m_tracked[index];
    t.touch.position = position;
    // Measured from the start of the frame, so moves add up: from x = 10, moves to 14 and 20 give
    // 10, not 6.
    t.touch.deltaPosition = position - t.framePosition;
    // A finger that began this frame stays Began even when it moves.
    if (t.touch.phase == TouchPhase::Stationary) t.touch.phase = TouchPhase::Moved;
}

void TouchTracker::End(size_t index, const InputEvent& event, double now) {
    Tracked& t = m_tracked[index];
    t.touch.position = event.position;
    t.touch.deltaPosition = event.position - t.framePosition;
    if (event.kind == InputEventKind::TouchCancel) {
        t.touch.phase = TouchPhase::Canceled;
        return;
    }
    t.touch.phase = TouchPhase::Ended;
    // Only the end points are compared, not the path or the time held. A cancelled touch returns
    // earlier and leaves no tap.
    if (Vector2::Distance(event.position, t.beginPosition) <= m_tapRadius)
        m_taps.push_back({event.position, now, t.touch.tapCount});
}

// ---------------------------------------------------------------------------------------------------
// Taps

int TouchTracker::TapCountAt(Vector2 position, double now) {
    ForgetOldTaps(now);
    auto nearest = m_taps.end();
    float best = m_tapRadius;
    for (auto it = m_taps.begin(); it != m_taps.end(); ++it) {
        const float d = Vector2::Distance(position, it->position);
        if (d <= best) best = d, nearest = it;
    }
    if (nearest == m_taps.end()) return 1;
    const int count = nearest->count + 1;
    // A tap is used up by the touch that continues it. After a first tap ending at 10.0, a touch
    // nearby at 10.3 counts 2, while one at 10.6 counts 1.
    m_taps.erase(nearest);
    return count;
}

void TouchTracker::ForgetOldTaps(double now) {
    std::erase_if(m_taps, [now](const Tap& tap) { return now - tap.time > TapInterval; });
}

bool TouchTracker::HasActiveTouch() const {
    return std::any_of(m_tracked.begin(), m_tracked.end(),
                       [](const Tracked& t) { return !IsOver(t.touch.phase); });
}

} // namespace fig
