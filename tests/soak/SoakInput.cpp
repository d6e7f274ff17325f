#include "tests/soak/SoakInput.h"

#include <algorithm>

namespace fig::soak {

namespace {

// Weights of the kinds after the opening round: mostly touches, now and then the rarer storms.
constexpr int kWeights[SoakActionCount] = {
    /*TapButton*/ 24, /*TapHandle*/ 10, /*TapAnywhere*/ 8, /*DragHandle*/ 14, /*DragAnywhere*/ 8,
    /*Pinch*/ 5,      /*MouseDrag*/ 4,  /*ToolKey*/ 4,     /*UndoBurst*/ 5,   /*RedoBurst*/ 4,
    /*Resize*/ 2,     /*ResizeTiny*/ 1, /*ResizeLargest*/ 0, /*FocusStorm*/ 2, /*PauseStorm*/ 2,
    /*SwitchScene*/ 1, /*Idle*/ 6,
};
// The largest screen is drawn so slowly that it comes once in this many actions (besides the
// opening round).
constexpr uint64_t kLargestEvery = 4000;
constexpr int kUsualSizes[][2] = {{540, 960}, {960, 540}, {320, 480}, {1080, 1920}, {720, 1280}, {400, 400}};

} // namespace

SoakInput::SoakInput(uint64_t seed) : m_random(seed) {
    for (int kind = 0; kind < SoakActionCount; ++kind) m_opening.push_back(SoakAction(kind));
    // Our own shuffle: std::shuffle's order differs between standard libraries.
    for (size_t i = m_opening.size(); i > 1; --i) std::swap(m_opening[i - 1], m_opening[m_random() % i]);
}

int SoakInput::Between(int low, int high) { return low + int(m_random() % uint64_t(high - low + 1)); }

SoakAction SoakInput::ChooseAction() {
    if (!m_opening.empty()) {
        const SoakAction action = m_opening.back();
        m_opening.pop_back();
        return action;
    }
    if (m_random() % kLargestEvery == 0) return SoakAction::ResizeLargest;
    int total = 0;
    for (int weight : kWeights) total += weight;
    int pick = Between(0, total - 1);
    for (int kind = 0; kind < SoakActionCount; ++kind) {
        pick -= kWeights[kind];
        if (pick < 0) return SoakAction(kind);
    }
    return SoakAction::Idle;
}

SoakFrame SoakInput::Next(int64_t frame, const SoakScreen& screen) {
    if (frame > m_busyUntil) {
        const SoakAction action = ChooseAction();
        ++m_counts[size_t(action)];
        Plan(action, frame, screen);
    }
    SoakFrame out;
    while (!m_planned.empty() && m_planned.front().frame <= frame) {
        out.events.push_back(m_planned.front());
        out.events.back().frame = frame;
        m_planned.pop_front();
    }
    if (m_switchPlanned && m_switchFrame == frame) {
        out.switchScene = true;
        m_switchPlanned = false;
    }
    return out;
}

void SoakInput::Plan(SoakAction action, int64_t frame, const SoakScreen& screen) {
    m_busyUntil = frame;
    switch (action) {
    case SoakAction::TapButton: PlanTap(frame, InButton(screen)); break;
    case SoakAction::TapHandle: PlanTap(frame, AtHandle(screen)); break;
    case SoakAction::TapAnywhere: PlanTap(frame, Anywhere(screen)); break;
    case SoakAction::DragHandle:
        PlanDrag(frame, AtHandle(screen), Anywhere(screen), Between(0, 1));
        break;
    case SoakAction::DragAnywhere: PlanDrag(frame, Anywhere(screen), Anywhere(screen), 0); break;
    case SoakAction::Pinch: PlanPinch(frame, screen); break;
    case SoakAction::MouseDrag: PlanMouseDrag(frame, screen); break;
    case SoakAction::ToolKey: {
        static constexpr KeyCode kTools[] = {KeyCode::Q, KeyCode::W, KeyCode::E, KeyCode::R, KeyCode::T, KeyCode::X};
        PlanKeys(frame, {}, kTools[m_random() % std::size(kTools)], 1);
        break;
    }
    case SoakAction::UndoBurst: PlanKeys(frame, {KeyCode::LeftControl}, KeyCode::Z, Between(1, 12)); break;
    case SoakAction::RedoBurst: PlanKeys(frame, {KeyCode::LeftControl}, KeyCode::Y, Between(1, 12)); break;
    case SoakAction::Resize: {
        const auto& size = kUsualSizes[m_random() % std::size(kUsualSizes)];
        PlanResize(frame, size[0], size[1]);
        break;
    }
    case SoakAction::ResizeTiny: PlanBriefResize(frame, Between(1, 2), Between(1, 2), Between(1, 30)); break;
    case SoakAction::ResizeLargest: PlanBriefResize(frame, ScreenSizeLimit, ScreenSizeLimit, 1); break;
    case SoakAction::FocusStorm: PlanToggles(frame, InputEventKind::Focus); break;
    case SoakAction::PauseStorm: PlanToggles(frame, InputEventKind::Pause); break;
    case SoakAction::SwitchScene:
        m_switchPlanned = true;
        m_switchFrame = frame;
        break;
    case SoakAction::Idle: m_busyUntil = frame + Between(0, 20); break;
    }
}

InputEvent& SoakInput::Add(int64_t frame, InputEventKind kind) {
    InputEvent& event = m_planned.emplace_back();
    event.frame = frame;
    event.kind = kind;
    m_busyUntil = std::max(m_busyUntil, frame);
    return event;
}

void SoakInput::PlanTap(int64_t frame, Vector2 at) {
    Add(frame, InputEventKind::TouchBegin).position = at;
    Add(frame + Between(1, 3), InputEventKind::TouchEnd).position = at;
}

// A finger down at `from`, moving in even steps to `to`, and up there.
void SoakInput::PlanDrag(int64_t frame, Vector2 from, Vector2 to, int finger) {
    const int steps = Between(2, 60);
    InputEvent& begin = Add(frame, InputEventKind::TouchBegin);
    begin.position = from;
    begin.fingerId = finger;
    for (int i = 1; i <= steps; ++i) {
        InputEvent& move = Add(frame + i, InputEventKind::TouchMove);
        move.position = from + (to - from) * (float(i) / float(steps));
        move.fingerId = finger;
    }
    InputEvent& end = Add(frame + steps + 1, InputEventKind::TouchEnd);
    end.position = to;
    end.fingerId = finger;
}

// Two fingers about a centre, moving apart or together, lifting in either order.
void SoakInput::PlanPinch(int64_t frame, const SoakScreen& screen) {
    const Vector2 centre = Anywhere(screen);
    const Vector2 offset((float(Between(-200, 200))), float(Between(-200, 200)));
    const float from = float(Between(10, 150)) / 100.0f;
    const float to = float(Between(10, 300)) / 100.0f;
    const int steps = Between(2, 40);
    for (int i = 0; i <= steps; ++i) {
        const float scale = from + (to - from) * (float(i) / float(steps));
        for (int finger = 0; finger < 2; ++finger) {
            InputEvent& event = Add(frame + i, i == 0 ? InputEventKind::TouchBegin : InputEventKind::TouchMove);
            event.fingerId = finger;
            event.position = centre + offset * (finger == 0 ? scale : -scale);
        }
    }
    const int first = Between(0, 1);
    for (int finger : {first, 1 - first}) {
        InputEvent& end = Add(frame + steps + 1 + finger, InputEventKind::TouchEnd);
        end.fingerId = finger;
        end.position = centre + offset * (finger == 0 ? to : -to);
    }
}

// A mouse button held over a straight path, with a wheel turn at its end.
void SoakInput::PlanMouseDrag(int64_t frame, const SoakScreen& screen) {
    const Vector2 from = m_random() % 2 ? AtHandle(screen) : Anywhere(screen);
    const Vector2 to = Anywhere(screen);
    const int button = Between(0, 2);
    const int steps = Between(1, 30);
    Add(frame, InputEventKind::MouseMove).position = from;
    Add(frame, InputEventKind::MouseDown).button = button;
    for (int i = 1; i <= steps; ++i)
        Add(frame + i, InputEventKind::MouseMove).position = from + (to - from) * (float(i) / float(steps));
    Add(frame + steps + 1, InputEventKind::MouseUp).button = button;
    Add(frame + steps + 1, InputEventKind::MouseWheel).scroll = Vector2(0, float(Between(-3, 3)));
}

// The held keys down, `pressed` struck `repeats` times one frame apart, then everything up.
void SoakInput::PlanKeys(int64_t frame, const std::vector<KeyCode>& held, KeyCode pressed, int repeats) {
    for (KeyCode key : held) Add(frame, InputEventKind::KeyDown).key = key;
    for (int i = 0; i < repeats; ++i) {
        Add(frame + 2 * i, InputEventKind::KeyDown).key = pressed;
        Add(frame + 2 * i + 1, InputEventKind::KeyUp).key = pressed;
    }
    for (KeyCode key : held) Add(frame + 2 * repeats, InputEventKind::KeyUp).key = key;
}

void SoakInput::PlanResize(int64_t frame, int width, int height) {
    InputEvent& resize = Add(frame, InputEventKind::Resize);
    resize.width = width;
    resize.height = height;
}

// A screen of a few pixels or the largest one, for a short while, then the usual size again: on
// the one nothing can be aimed at, the other is the slowest to draw by far.
void SoakInput::PlanBriefResize(int64_t frame, int width, int height, int frames) {
    PlanResize(frame, width, height);
    PlanResize(frame + frames, kUsualSizes[0][0], kUsualSizes[0][1]);
}

// Several toggles within one frame and over the next few, ending in the usual state (on for focus,
// off for pause) or not, as drawn.
void SoakInput::PlanToggles(int64_t frame, InputEventKind kind) {
    const int toggles = Between(2, 12);
    bool on = kind == InputEventKind::Pause;
    for (int i = 0; i < toggles; ++i) {
        Add(frame + i / 4, kind).on = on;
        on = !on;
    }
}

Vector2 SoakInput::Anywhere(const SoakScreen& screen) {
    // A few points fall just off the screen, as a finger at the edge reports.
    const float x = float(Between(-20, screen.width * 100 + 20)) / 100.0f;
    const float y = float(Between(-20, screen.height * 100 + 20)) / 100.0f;
    return {x, y};
}

Vector2 SoakInput::Near(Vector2 point, float spread, const SoakScreen& screen) {
    const int reach = std::max(1, int(spread));
    Vector2 out(point.x + float(Between(-reach, reach)), point.y + float(Between(-reach, reach)));
    // Aimed points stay within reach of the screen.
    out.x = std::clamp(out.x, -1.0f, float(screen.width));
    out.y = std::clamp(out.y, -1.0f, float(screen.height));
    return out;
}

Vector2 SoakInput::InButton(const SoakScreen& screen) {
    if (screen.buttons.empty()) return Anywhere(screen);
    const Rect& rect = screen.buttons[m_random() % screen.buttons.size()];
    const float u = float(Between(5, 95)) / 100.0f;
    const float v = float(Between(5, 95)) / 100.0f;
    return {rect.x + rect.width * u, rect.y + rect.height * v};
}

// On a handle's centre or one of its arms, or a little off it.
Vector2 SoakInput::AtHandle(const SoakScreen& screen) {
    if (screen.handles.empty()) return Anywhere(screen);
    const Vector2 centre = screen.handles[m_random() % screen.handles.size()];
    return Near(centre, m_random() % 2 ? float(Between(0, 6)) : float(Between(7, 120)), screen);
}

} // namespace fig::soak
