#pragma once
// InputEvent: one thing that happened to the program between two frames, as the host delivers it
// from SDL or an input script and the recorder writes it. Positions are pixels with the origin at
// the bottom left.
//
// Input kinds feed the input state (Input.h); the host handles the others (focus, pause, quit,
// resize, and the time step of a frame).
#include "platform/input/KeyCode.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace fig {

// Input kinds come first (IsInput relies on the order).
enum class InputEventKind {
    KeyDown,
    KeyUp,
    MouseMove,
    MouseDown,
    MouseUp,
    MouseWheel,
    TouchBegin,
    TouchMove,
    TouchEnd,
    TouchCancel,
    Text,
    Focus,
    Pause,
    Quit,
    Resize,
    Step,
};

// The name input scripts use ("keyDown", "touchBegin", ...).
const char* InputEventKindName(InputEventKind kind);
std::optional<InputEventKind> InputEventKindFromName(std::string_view name);

struct InputEvent {
    int64_t frame = 0; // the frame (1 = the first) before which the event is delivered
    InputEventKind kind = InputEventKind::KeyDown;
    KeyCode key = KeyCode::None; // key events
    int button = 0;              // mouse buttons: 0 left, 1 right, 2 middle, 3 and 4 the side buttons
    int fingerId = 0;            // touch events
    Vector2 position;            // mouse move and touch events
    Vector2 scroll;              // mouse wheel: steps, y positive away from the user
    bool on = false;             // focus: focused; pause: paused
    int width = 0;               // resize: the new size in pixels
    int height = 0;
    float seconds = 0; // step: the delta time of the frame
    std::string text;  // text: the characters typed (UTF-8, no control characters)

    bool IsInput() const { return kind <= InputEventKind::Text; }
    bool IsTouch() const { return kind >= InputEventKind::TouchBegin && kind <= InputEventKind::TouchCancel; }
};

inline constexpr int MouseButtonCount = 5;
// The largest screen side (pixels) a resize or the command line may ask for: the largest texture the
// renderer makes (the host checks that the two agree).
inline constexpr int ScreenSizeLimit = 8192;
// The frame time steps (seconds) a step event or the command line may fix.
inline constexpr double MinTimeStep = 1e-6;
inline constexpr double MaxTimeStep = 1.0;
// Finger ids are 0 to TouchFingerLimit − 1.
inline constexpr int TouchFingerLimit = 32;

} // namespace fig
