#pragma once
// Input: the engine's input state, one snapshot per frame. Events queued between frames (from SDL or
// an input script, see InputEvent.h) are applied on the engine's Input hook at the start of the next
// frame; everything read during that frame describes that snapshot.
//
//   if (Input::GetKeyDown(KeyCode::F12)) ToggleEditor();
//   Vector3 p = Input::MousePosition();            // pixels, origin at the bottom left
//   float dx = Input::GetAxis("Mouse X");
//
// Keys and mouse buttons have a down edge in the frame they were pressed, an up edge in the frame
// they were released, and are held in between; pressed and released within one frame gives both
// edges in that frame and no hold. A down for a held key or an up for a released one is ignored.
//
// Axes:
//   "Mouse X", "Mouse Y"   pointer movement this frame in pixels × 0.1 (y positive upwards)
//   "Mouse ScrollWheel"    wheel steps this frame × 0.1 (positive away from the user)
//   "Horizontal"           right arrow or D +1, left arrow or A −1
//   "Vertical"             up arrow or W +1, down arrow or S −1
// GetAxisRaw gives the keyboard axes as −1, 0 or 1; GetAxis moves them towards that value by 3 per
// second (unscaled time) and back to 0 by 3 per second, jumping to 0 first when the direction turns.
// The mouse axes are the same in both. An unknown axis name throws std::invalid_argument.
//
// Touches are listed oldest first. A finger reported Ended or Canceled is gone in the next frame. A
// touch that begins and ends within one frame is reported Began in that frame and Ended in the next,
// so code looking for Began never misses a quick tap. A touch beginning within 0.5 s and a quarter
// inch (Screen::Dpi() / 4 pixels) of where an earlier tap ended counts one tap more than it; a tap
// is a touch that ended within that distance of where it began.
//
// Typing: text events and the editing keys (TextEdit.h) of the frame are kept in order as
// TextEdits(); InputString() is the text typed this frame. A key repeat of an editing key (a key
// down for a held key) adds its edit again. TextInputActive asks the host for text input (the
// on-screen keyboard, composing): input fields set it while they have the focus.
//
// With SimulateMouseWithTouches (on by default) the first finger down also drives mouse button 0
// and the mouse position. With MultiTouchEnabled off, fingers that go down while another is down
// are ignored.
#include "platform/input/InputEvent.h"
#include "platform/input/KeyCode.h"
#include "platform/input/TextEdit.h"
#include "platform/input/Touch.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace fig {

class Input {
public:
    // ---- keys
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // Any key or mouse button held / gone down this frame.
    static bool AnyKey();
    static bool AnyKeyDown();

    // ---- mouse; buttons 0 left, 1 right, 2 middle, 3 and 4 the side buttons. Other numbers throw
    // std::out_of_range.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // z is 0.
    static Vector3 MousePosition();
    // Wheel steps this frame.
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    // ---- axes
    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);

    // ---- touches
    static int TouchCount();
    // std::out_of_range unless 0 <= index < TouchCount().
    static Touch GetTouch(int index);
    // Whether the device has a touch screen (set by the host; true once a touch has been seen).
    static bool TouchSupported();
    static void SetTouchSupported(bool supported);
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);
    static bool SimulateMouseWithTouches();
    static void SetSimulateMouseWithTouches(bool simulate);

    // ---- typing
    static const std::vector<TextEdit>& TextEdits();
    static const std::string& InputString();
    static bool TextInputActive();
    static void SetTextInputActive(bool active);

    // ---- feeding
    // Queues an event for the next update; events that are not input (InputEvent::IsInput) are
    // ignored.
    static void QueueEvent(const InputEvent& event);
    // Makes the next snapshot from the queued events. Runs on the engine's Input hook.
    static void Update();
    // Adds Update to the engine's Input hook (again after Engine::Reset, which drops hooks).
    static void Install();
    // Back to the start: nothing held, no touches, nothing queued, default settings.
    static void Reset();
};

} // namespace fig
