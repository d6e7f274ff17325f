#pragma once
// SoakInput: a seeded random user for the soak run. Each frame it is shown what is on the screen
// (its size, the laid-out rectangles of the buttons that take taps, the screen points of the
// transform handles) and answers with that frame's events: taps and drags aimed on and off the
// buttons and handles, two-finger pinches, mouse drags, tool keys, undo and redo bursts, window
// resizes from 1 × 1 up to the largest screen, focus and pause storms, and now and then a request
// to switch scenes. The same seed and the same screens give the same events.
//
// Gestures span frames: a tap lifts one to three frames after it went down, a drag moves for up to
// a second. A gesture's points are chosen when it starts, against the screen of that frame; a
// resize during a gesture cannot happen, since actions never overlap. The first actions play every
// kind once, in an order drawn from the seed, so that a short warm-up has seen them all.
#include "platform/input/InputEvent.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <deque>
#include <random>
#include <vector>

namespace fig::soak {

struct SoakScreen {
    int width = 1;
    int height = 1;
    std::vector<Rect> buttons;    // screen pixels, origin at the bottom left
    std::vector<Vector2> handles; // screen points of the handles' centres
};

struct SoakFrame {
    std::vector<InputEvent> events;
    bool switchScene = false; // load the other of "Menu" and "Game" before the frame
};

enum class SoakAction {
    TapButton,
    TapHandle,
    TapAnywhere,
    DragHandle,
    DragAnywhere,
    Pinch,
    MouseDrag,
    ToolKey,
    UndoBurst,
    RedoBurst,
    Resize,
    ResizeTiny,
    ResizeLargest,
    FocusStorm,
    PauseStorm,
    SwitchScene,
    Idle,
};
inline constexpr int SoakActionCount = int(SoakAction::Idle) + 1;

class SoakInput {
public:
    explicit SoakInput(uint64_t seed);

    // The events before `frame`; ask for frames 1, 2, 3, ... in order.
    SoakFrame Next(int64_t frame, const SoakScreen& screen);

    // The number of actions of each kind started so far.
    const std::vector<int64_t>& ActionCounts() const { return m_counts; }

private:
    SoakAction ChooseAction();
    void Plan(SoakAction action, int64_t frame, const SoakScreen& screen);
    void PlanTap(int64_t frame, Vector2 at);
    void PlanDrag(int64_t frame, Vector2 from, Vector2 to, int finger);
    void PlanPinch(int64_t frame, const SoakScreen& screen);
    void PlanMouseDrag(int64_t frame, const SoakScreen& screen);
    void PlanKeys(int64_t frame, const std::vector<KeyCode>& held, KeyCode pressed, int repeats);
    void PlanResize(int64_t frame, int width, int height);
    void PlanBriefResize(int64_t frame, int width, int height, int frames);
    void PlanToggles(int64_t frame, InputEventKind kind);

    Vector2 Anywhere(const SoakScreen& screen);
    Vector2 Near(Vector2 point, float spread, const SoakScreen& screen);
    Vector2 InButton(const SoakScreen& screen);
    Vector2 AtHandle(const SoakScreen& screen);
    int Between(int low, int high);
    InputEvent& Add(int64_t frame, InputEventKind kind);

    std::mt19937_64 m_random;
    std::vector<SoakAction> m_opening; // the first round, every kind once
    std::deque<InputEvent> m_planned;   // ordered by frame
    int64_t m_busyUntil = 0;            // the last frame of the action under way
    bool m_switchPlanned = false;
    int64_t m_switchFrame = 0;
    std::vector<int64_t> m_counts = std::vector<int64_t>(SoakActionCount, 0);
};

} // namespace fig::soak
