#pragma once
// TouchTracker: the touches of the input state from frame to frame: phases, movement per frame,
// fingers that lift and tap counts. Used by Input; events come from the host in frame order.
//
// An event that would hide a phase is held over to the next frame: a finger that ends in the frame
// it began is reported Began now and Ended next frame, and a finger id that ends and begins again
// within one frame begins again in the next. Once an event of a finger is held over, the finger's
// later events of that frame follow it, so their order is kept.
#include "platform/input/InputEvent.h"
#include "platform/input/Touch.h"

#include <vector>

namespace fig {

class TouchTracker {
public:
    static constexpr double TapInterval = 0.5; // seconds between a tap's end and the next touch

    // Drops the fingers reported Ended or Canceled, marks the others Stationary, then applies the
    // events held over from the previous frame. Returns those that took effect, in order.
    std::vector<InputEvent> BeginFrame(double now);
    // Applies a touch event at time `now`; false when it was held over or ignored (a move or end of
    // an unknown finger, a begin of a finger already down, or a second finger without multi-touch).
    bool Apply(const InputEvent& event, double now);

    int Count() const { return int(m_tracked.size()); }
    // Oldest first; 0 <= index < Count().
    const Touch& At(int index) const { return m_tracked[size_t(index)].touch; }

    void SetMultiTouch(bool enabled) { m_multiTouch = enabled; }
    bool MultiTouch() const { return m_multiTouch; }
    // Distance in pixels within which touches count as taps of one place.
    void SetTapRadius(float pixels) { m_tapRadius = pixels; }

    void Clear();

private:
    struct Tracked {
        Touch touch;
        Vector2 beginPosition; // where the finger went down
        Vector2 framePosition; // where it was at the start of the frame
    };
    struct Tap {
        Vector2 position;
        double time = 0;
        int count = 0;
    };

    int Find(int fingerId) const;
    bool MustHoldOver(const InputEvent& event) const;
    bool ApplyNow(const InputEvent& event, double now);
    void Begin(const InputEvent& event, double now);
    void Move(size_t index, Vector2 position);
    void End(size_t index, const InputEvent& event, double now);
    int TapCountAt(Vector2 position, double now);
    void ForgetOldTaps(double now);
    bool HasActiveTouch() const;
    static bool IsOver(TouchPhase phase) {
        return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
    }

    std::vector<Tracked> m_tracked;
    std::vector<InputEvent> m_heldOver; // for the next frame
    std::vector<int> m_heldFingers;     // fingers with an event held over this frame
    std::vector<Tap> m_taps;
    float m_tapRadius = 40.0f; // a quarter inch at Screen::DefaultDpi
    bool m_multiTouch = true;
};

} // namespace fig
