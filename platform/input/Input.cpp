/*
 * Turns queued input events into one consistent snapshot per frame and answers queries from it.
 * QueueEvent only stores an event; Update, run by the engine's input phase hook once Install has
 * added it, clears what lasted one frame, applies the queue in order and then moves the smoothed
 * axes. Touches go through a TouchTracker first, and those it accepts may also drive the mouse.
 * All of it lives in the single State behind S(), which the queries read directly, so their
 * answers to key, button and touch questions change with Update and not with the arrival of an
 * event.
 */
#include "platform/input/Input.h"

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/input/TouchTracker.h"
#include "platform/math/Mathf.h"

#include <bitset>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fig {

namespace {

constexpr float kMouseAxisScale = 0.1f;
constexpr float kWheelAxisScale = 0.1f;
constexpr float kAxisSensitivity = 3.0f; // per second towards the pressed direction
constexpr float kAxisGravity = 3.0f;     // per second back to 0

// The held bits, mouse position and smoothed axes carry over from frame to frame. The down and up
// bits, mouse delta, scroll, text edits and input string describe one frame and are cleared at the
// start of Update; a new per-frame field has to be cleared there too.
struct State {
    std::bitset<KeyCodeLimit> keysHeld, keysDown, keysUp;
    std::bitset<MouseButtonCount> buttonsHeld, buttonsDown, buttonsUp;
    Vector2 mousePosition, mouseDelta, scroll;
    float horizontal = 0, vertical = 0; // smoothed keyboard axes
    std::vector<TextEdit> textEdits;
    std::string inputString;
    bool textInputActive = false;
    TouchTracker touches;
    int mouseFinger = -1; // the finger driving the mouse, or -1
    bool touchSupported = false;
    bool simulateMouse = true;
    std::vector<InputEvent> queue;
    std::vector<InputEvent> applying; // the frame's events while they apply; keeps its capacity
    Engine::HookId hook = 0;
};

// Built on first use, so it is ready even for a call made during static initialisation. Nothing
// here locks it, so callers have to share one thread.
State& S() {
    static State state;
    return state;
}

// ---------------------------------------------------------------------------------------------------
// Applying events

bool ValidKey(KeyCode key) {
    // Key code 0 counts as no key. The bounds matter because the bitset's operator[] does not
    // check its index.
    return int32_t(key) > 0 && int32_t(key) < KeyCodeLimit;
}

void PressKey(KeyCode key) {
    if (!ValidKey(key) || S().keysHeld[size_t(key)]) return;
    S().keysHeld.set(size_t(key));
    S().keysDown.set(size_t(key));
}

void ReleaseKey(KeyCode key) {
    if (!ValidKey(key) || !S().keysHeld[size_t(key)]) return;
    S().keysHeld.reset(size_t(key));
    S().keysUp.set(size_t(key));
}

void PressButton(int button) {
    if (button < 0 || button >= MouseButtonCount || S().buttonsHeld[size_t(button)]) return;
    S().buttonsHeld.set(size_t(button));
    S().buttonsDown.set(size_t(button));
}

void ReleaseButton(int button) {
    if (button < 0 || button >= MouseButtonCount || !S().buttonsHeld[size_t(button)]) return;
    S().buttonsHeld.reset(size_t(button));
    S().buttonsUp.set(size_t(button));
}

void AddEditingKey(KeyCode key) {
    if (const std::optional<TextEditKind> edit = EditingKeyOf(key)) S().textEdits.push_back({*edit, {}});
}

void AddText(const std::string& text) {
    if (text.empty()) return;
    S().textEdits.push_back({TextEditKind::Insert, text});
    S().inputString += text;
}

void MoveMouse(Vector2 position) {
    // Adds up the steps, so several moves in a frame give the whole distance: from (10,10) to
    // (14,10) and then (12,13) the delta is (4,0) + (-2,3) = (2,3).
    S().mouseDelta = S().mouseDelta + (position - S().mousePosition);
    S().mousePosition = position;
}

// The first finger down stands in for mouse button 0 while the simulation is on. The button is
// released when that finger lifts even if the simulation was switched off meanwhile.
void SimulateMouse(const InputEvent& touch) {
    State& s = S();
    switch (touch.kind) {
    case InputEventKind::TouchBegin:
        // A second finger does not take over the mouse. Nor does one still down when the first
        // lifts, since only a new TouchBegin claims it.
        if (!s.simulateMouse || s.mouseFinger >= 0) return;
        s.mouseFinger = touch.fingerId;
        MoveMouse(touch.position);
        PressButton(0);
        return;
    case InputEventKind::TouchMove:
        if (touch.fingerId == s.mouseFinger) MoveMouse(touch.position);
        return;
    // Only touch events get here, so this is TouchEnd or TouchCancel; both release the button.
    default:
        if (touch.fingerId != s.mouseFinger) return;
        MoveMouse(touch.position);
        ReleaseButton(0);
        s.mouseFinger = -1;
        return;
    }
}

void ApplyTouch(const InputEvent& event, double now) {
    if (event.kind == InputEventKind::TouchBegin) S().touchSupported = true;
    // An event the tracker turns down must not move the mouse either, so the simulation follows
    // its answer.
    if (S().touches.Apply(event, now)) SimulateMouse(event);
}

void Apply(const InputEvent& event, double now) {
    switch (event.kind) {
    case InputEventKind::KeyDown:
        // PressKey drops the repeat of a held key, but AddEditingKey still runs, so a held editing
        // key goes on editing without a new down edge.
        PressKey(event.key);
        AddEditingKey(event.key);
        break;
    case InputEventKind::KeyUp:
        ReleaseKey(event.key);
        break;
    case InputEventKind::MouseMove:
        MoveMouse(event.position);
        break;
    case InputEventKind::MouseDown:
        PressButton(event.button);
        break;
    case InputEventKind::MouseUp:
        ReleaseButton(event.button);
        break;
    case InputEventKind::MouseWheel:
        S().scroll = S().scroll + event.scroll;
        break;
    case InputEventKind::TouchBegin:
    case InputEventKind::TouchMove:
    case InputEventKind::TouchEnd:
    case InputEventKind::TouchCancel:
        ApplyTouch(event, now);
        break;
    case InputEventKind::Text:
        AddText(event.text);
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------------------------------
// Axes

float KeyDirection(KeyCode positive, KeyCode positiveAlt, KeyCode negative, KeyCode negativeAlt) {
    // Two keys for the same direction count once, and opposite directions cancel: D with the right
    // arrow gives 1, D with A gives 0.
    const bool plus = Input::GetKey(positive) || Input::GetKey(positiveAlt);
    const bool minus = Input::GetKey(negative) || Input::GetKey(negativeAlt);
    return float(int(plus) - int(minus));
}

float RawHorizontal() {
    return KeyDirection(KeyCode::RightArrow, KeyCode::D, KeyCode::LeftArrow, KeyCode::A);
}
float RawVertical() {
    return KeyDirection(KeyCode::UpArrow, KeyCode::W, KeyCode::DownArrow, KeyCode::S);
}

// Moves an axis one frame towards its target. With dt 0.1 the step is 0.3: from 0.5 with target 0
// it reaches 0.2, while with target -1 it first drops to 0 because the signs differ and ends at
// -0.3.
float Smooth(float value, float target, float dt) {
    if (target != 0 && value != 0 && Mathf::Sign(value) != Mathf::Sign(target)) value = 0;
    return Mathf::MoveTowards(value, target, (target != 0 ? kAxisSensitivity : kAxisGravity) * dt);
}

[[noreturn]] void UnknownAxis(std::string_view name) {
    throw std::invalid_argument("Input axis \"" + std::string(name) + "\" is not set up");
}

// `found` tells a mouse axis at rest from a name that is no mouse axis, since both return 0.
float MouseAxis(std::string_view name, bool& found) {
    found = true;
    if (name == "Mouse X") return S().mouseDelta.x * kMouseAxisScale;
    if (name == "Mouse Y") return S().mouseDelta.y * kMouseAxisScale;
    if (name == "Mouse ScrollWheel") return S().scroll.y * kWheelAxisScale;
    found = false;
    return 0;
}

// Has to run before the bitset is indexed, as operator[] has no range check of its own.
void CheckButton(int button) {
    if (button < 0 || button >= MouseButtonCount)
        throw std::out_of_range("Invalid mouse button " + std::to_string(button) + " (0 to 4)");
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Queries

bool Input::GetKey(KeyCode key) {
    return ValidKey(key) && S().keysHeld[size_t(key)];
}
bool Input::GetKeyDown(KeyCode key) {
    return ValidKey(key) && S().keysDown[size_t(key)];
}
bool Input::GetKeyUp(KeyCode key) {
    return ValidKey(key) && S().keysUp[size_t(key)];
}
bool Input::AnyKey() {
    return S().keysHeld.any() || S().buttonsHeld.any();
}
bool Input::AnyKeyDown() {
    return S().keysDown.any() || S().buttonsDown.any();
}

bool Input::GetMouseButton(int button) {
    CheckButton(button);
    return S().buttonsHeld[size_t(button)];
}

bool Input::GetMouseButtonDown(int button) {
    CheckButton(button);
    return S().buttonsDown[size_t(button)];
}

bool Input::GetMouseButtonUp(int button) {
    CheckButton(button);
    return S().buttonsUp[size_t(button)];
}

Vector3 Input::MousePosition() {
    return S().mousePosition;
}
Vector2 Input::MouseScrollDelta() {
    return S().scroll;
}

bool Input::MousePresent() {
#if defined(__ANDROID__)
    return false;
#else
    return true;
#endif
}

float Input::GetAxis(std::string_view name) {
    bool mouse = false;
    const float value = MouseAxis(name, mouse);
    if (mouse) return value;
    if (name == "Horizontal") return S().horizontal;
    if (name == "Vertical") return S().vertical;
    UnknownAxis(name);
}

float Input::GetAxisRaw(std::string_view name) {
    bool mouse = false;
    const float value = MouseAxis(name, mouse);
    if (mouse) return value;
    if (name == "Horizontal") return RawHorizontal();
    if (name == "Vertical") return RawVertical();
    UnknownAxis(name);
}

int Input::TouchCount() {
    return S().touches.Count();
}

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= TouchCount())
        throw std::out_of_range("Touch index " + std::to_string(index) + " is out of range (" +
                                std::to_string(TouchCount()) + " touches)");
    return S().touches.At(index);
}

bool Input::TouchSupported() {
    return S().touchSupported;
}
void Input::SetTouchSupported(bool supported) {
    S().touchSupported = supported;
}
bool Input::MultiTouchEnabled() {
    return S().touches.MultiTouch();
}
void Input::SetMultiTouchEnabled(bool enabled) {
    S().touches.SetMultiTouch(enabled);
}
bool Input::SimulateMouseWithTouches() {
    return S().simulateMouse;
}
void Input::SetSimulateMouseWithTouches(bool simulate) {
    S().simulateMouse = simulate;
}

// The reference is to the live list, which the next Update clears; copy it to keep the edits
// longer.
const std::vector<TextEdit>& Input::TextEdits() {
    return S().textEdits;
}
const std::string& Input::InputString() {
    return S().inputString;
}
bool Input::TextInputActive() {
    return S().textInputActive;
}
void Input::SetTextInputActive(bool active) {
    S().textInputActive = active;
}

// ---------------------------------------------------------------------------------------------------
// Feeding

void Input::QueueEvent(const InputEvent& event) {
    if (event.IsInput()) S().queue.push_back(event);
}

void Input::Update() {
    State& s = S();
    // The edges go before any event is applied, including the touches carried over below, or this
    // frame's own edges would be lost.
    s.keysDown.reset();
    s.keysUp.reset();
    s.buttonsDown.reset();
    s.buttonsUp.reset();
    s.mouseDelta = s.scroll = Vector2::Zero;
    s.textEdits.clear();
    s.inputString.clear();
    const double now = Time::UnscaledTimeAsDouble();
    // Set before the frame's touches are applied, so they are judged by the current screen
    // density; 160 dpi gives 40 pixels.
    s.touches.SetTapRadius(Screen::Dpi() / 4);
    // These come from the tracker itself, so they go straight to the mouse simulation and not
    // through Apply again. They precede the new events, which lets a finger still holding the
    // mouse lift before another one claims it.
    for (const InputEvent& carried : s.touches.BeginFrame(now))
        SimulateMouse(carried);
    // Events queued while these apply wait for the next frame, as they would from outside.
    s.applying.clear();
    // The swap leaves the queue empty and keeps the loop's vector apart, so a push into the queue
    // cannot invalidate the iteration.
    s.applying.swap(s.queue);
    for (const InputEvent& event : s.applying)
        Apply(event, now);
    const float dt = Time::UnscaledDeltaTime();
    // Runs after the events, so a key pressed this frame already moves its axis. One pressed and
    // released within the frame is no longer held and does not.
    s.horizontal = Smooth(s.horizontal, RawHorizontal(), dt);
    s.vertical = Smooth(s.vertical, RawVertical(), dt);
}

void Input::Install() {
    // Removing the previous hook first keeps a second Install from running Update twice a frame.
    Engine::RemovePhaseHook(S().hook);
    S().hook = Engine::AddPhaseHook(FramePhase::Input, [] { Update(); });
}

void Input::Reset() {
    // The hook goes first because its id is lost when the state is replaced. Input then stays
    // still until Install is called again.
    Engine::RemovePhaseHook(S().hook);
    S() = State{};
}

} // namespace fig
