/*
 * Drains SDL's event queue on each Poll and turns it into engine events stamped with the given
 * frame. Translate picks a translator by event type, which fills a fresh event and appends it, or
 * appends nothing when SDL's event is a duplicate or has no engine meaning. The object remembers
 * the fingers that are down, the pause state and whether text input is on, so each call builds on
 * the ones before. Positions leave here in pixels from the bottom left, while SDL measures from
 * the top.
 */
#include "platform/input/SdlInputSource.h"

#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/TextEdit.h"

#include <algorithm>

namespace fig {

namespace {

// Engine buttons from SDL's: left 0, right 1, middle 2, then the side buttons; -1 for others.
int ButtonFromSdl(Uint8 button) {
    // SDL numbers the middle button before the right one, so its values cannot simply be shifted
    // down by one.
    switch (button) {
    case SDL_BUTTON_LEFT:
        return 0;
    case SDL_BUTTON_RIGHT:
        return 1;
    case SDL_BUTTON_MIDDLE:
        return 2;
    case SDL_BUTTON_X1:
        return 3;
    case SDL_BUTTON_X2:
        return 4;
    default:
        return -1;
    }
}

// Handles the keys that KeyCodeFromSdl does not look up by ASCII code. A key without an engine
// code gives None, which TranslateKey drops.
KeyCode NamedKeyFromSdl(SDL_Keycode key) {
    switch (key) {
    case SDLK_CLEAR:
        return KeyCode::Clear;
    case SDLK_PAUSE:
        return KeyCode::Pause;
    case SDLK_KP_0:
        return KeyCode::Keypad0;
    case SDLK_KP_1:
        return KeyCode::Keypad1;
    case SDLK_KP_2:
        return KeyCode::Keypad2;
    case SDLK_KP_3:
        return KeyCode::Keypad3;
    case SDLK_KP_4:
        return KeyCode::Keypad4;
    case SDLK_KP_5:
        return KeyCode::Keypad5;
    case SDLK_KP_6:
        return KeyCode::Keypad6;
    case SDLK_KP_7:
        return KeyCode::Keypad7;
    case SDLK_KP_8:
        return KeyCode::Keypad8;
    case SDLK_KP_9:
        return KeyCode::Keypad9;
    case SDLK_KP_PERIOD:
        return KeyCode::KeypadPeriod;
    case SDLK_KP_DIVIDE:
        return KeyCode::KeypadDivide;
    case SDLK_KP_MULTIPLY:
        return KeyCode::KeypadMultiply;
    case SDLK_KP_MINUS:
        return KeyCode::KeypadMinus;
    case SDLK_KP_PLUS:
        return KeyCode::KeypadPlus;
    case SDLK_KP_ENTER:
        return KeyCode::KeypadEnter;
    case SDLK_KP_EQUALS:
        return KeyCode::KeypadEquals;
    case SDLK_UP:
        return KeyCode::UpArrow;
    case SDLK_DOWN:
        return KeyCode::DownArrow;
    case SDLK_RIGHT:
        return KeyCode::RightArrow;
    case SDLK_LEFT:
        return KeyCode::LeftArrow;
    case SDLK_INSERT:
        return KeyCode::Insert;
    case SDLK_HOME:
        return KeyCode::Home;
    case SDLK_END:
        return KeyCode::End;
    case SDLK_PAGEUP:
        return KeyCode::PageUp;
    case SDLK_PAGEDOWN:
        return KeyCode::PageDown;
    case SDLK_NUMLOCKCLEAR:
        return KeyCode::Numlock;
    case SDLK_CAPSLOCK:
        return KeyCode::CapsLock;
    case SDLK_SCROLLLOCK:
        return KeyCode::ScrollLock;
    case SDLK_RSHIFT:
        return KeyCode::RightShift;
    case SDLK_LSHIFT:
        return KeyCode::LeftShift;
    case SDLK_RCTRL:
        return KeyCode::RightControl;
    case SDLK_LCTRL:
        return KeyCode::LeftControl;
    case SDLK_RALT:
        return KeyCode::RightAlt;
    case SDLK_LALT:
        return KeyCode::LeftAlt;
    case SDLK_RGUI:
        return KeyCode::RightCommand;
    case SDLK_LGUI:
        return KeyCode::LeftCommand;
    case SDLK_MODE:
        return KeyCode::AltGr;
    case SDLK_HELP:
        return KeyCode::Help;
    case SDLK_PRINTSCREEN:
        return KeyCode::Print;
    case SDLK_SYSREQ:
        return KeyCode::SysReq;
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return KeyCode::Menu;
    case SDLK_AC_BACK: // Android's Back key
        return KeyCode::Escape;
    default:
        break;
    }
    // SDL numbers F1 to F12 in one run and F13 onwards in another, with other keys between, hence
    // the two ranges. SDLK_F3 lies 2 after SDLK_F1 and gives F1 + 2, so the KeyCode values must
    // follow each other without gaps as well.
    if (key >= SDLK_F1 && key <= SDLK_F12) return KeyCode(int32_t(KeyCode::F1) + (key - SDLK_F1));
    if (key >= SDLK_F13 && key <= SDLK_F15) return KeyCode(int32_t(KeyCode::F13) + (key - SDLK_F13));
    return KeyCode::None;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Polling

std::vector<InputEvent> SdlInputSource::Poll(int64_t frame) {
    // Comes first so that SDL's text input is already switched when the queue is read.
    FollowTextInput();
    std::vector<InputEvent> out;
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Translate(event, frame, out);
    return out;
}

void SdlInputSource::Translate(const SDL_Event& sdl, int64_t frame, std::vector<InputEvent>& out) {
    InputEvent event;
    event.frame = frame;
    switch (sdl.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        TranslateKey(sdl.key, event, out);
        break;
    case SDL_TEXTINPUT:
        TranslateText(sdl.text, event, out);
        break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        TranslateMouse(sdl, event, out);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        TranslateFinger(sdl.tfinger, event, out);
        break;
    case SDL_WINDOWEVENT:
        TranslateWindow(sdl.window, event, out);
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        // The fingers are cancelled first, so their events stand ahead of the pause.
        CancelTouches(event, out);
        TranslatePause(true, event, out);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        TranslatePause(false, event, out);
        break;
    case SDL_QUIT:
        event.kind = InputEventKind::Quit;
        out.push_back(event);
        break;
    default:
        break;
    }
}

KeyCode SdlInputSource::KeyCodeFromSdl(SDL_Keycode key) {
    // SDL's printable keys are their ASCII codes, as the engine's are.
    if (key > 0 && key < 128) return KeyCodeFromNumber(key).value_or(KeyCode::None);
    return NamedKeyFromSdl(key);
}

// ---------------------------------------------------------------------------------------------------
// Translation

void SdlInputSource::TranslateKey(const SDL_KeyboardEvent& key, InputEvent& event,
                                  std::vector<InputEvent>& out) const {
    event.key = KeyCodeFromSdl(key.keysym.sym);
    if (event.key == KeyCode::None) return;
    // SDL repeats a held key. The repeats are dropped, so that holding a key counts as one press,
    // except for the key downs of keys that EditingKeyOf recognises.
    if (key.repeat && (key.type != SDL_KEYDOWN || !EditingKeyOf(event.key))) return;
    event.kind = key.type == SDL_KEYDOWN ? InputEventKind::KeyDown : InputEventKind::KeyUp;
    out.push_back(event);
}

void SdlInputSource::TranslateText(const SDL_TextInputEvent& text, InputEvent& event,
                                   std::vector<InputEvent>& out) {
    // Follows the rule of ReadText in the script reader, no control characters and no empty text,
    // so a recorded line can be read back. Bytes of multi-byte characters are 0x80 and up and
    // stay; the cast keeps them from looking negative.
    for (const char* c = text.text; *c != '\0'; ++c)
        if (static_cast<unsigned char>(*c) >= 0x20 && *c != 0x7f) event.text += *c;
    if (event.text.empty()) return;
    event.kind = InputEventKind::Text;
    out.push_back(event);
}

void SdlInputSource::FollowTextInput() {
    const bool wanted = Input::TextInputActive();
    // The first call always goes through to SDL, because its starting state is not known here;
    // later calls reach it only on a change.
    if (m_textInputKnown && wanted == m_textInput) return;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
    m_textInputKnown = true;
    m_textInput = wanted;
}

void SdlInputSource::TranslateMouse(const SDL_Event& sdl, InputEvent& event,
                                    std::vector<InputEvent>& out) const {
    if (sdl.type == SDL_MOUSEMOTION) {
        // SDL also makes mouse events out of touches. The finger events report those already, so
        // taking both would count one touch twice. The wheel and button branches skip them too.
        if (sdl.motion.which == SDL_TOUCH_MOUSEID) return;
        event.kind = InputEventKind::MouseMove;
        event.position = FromWindowPoint(sdl.motion.x, sdl.motion.y);
    } else if (sdl.type == SDL_MOUSEWHEEL) {
        if (sdl.wheel.which == SDL_TOUCH_MOUSEID) return;
        // With a flipped wheel direction SDL gives the values with their signs swapped;
        // multiplying by -1 turns a preciseY of -1 back into 1, away from the user.
        const float sign = sdl.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        event.kind = InputEventKind::MouseWheel;
        event.scroll = Vector2(sdl.wheel.preciseX, sdl.wheel.preciseY) * sign;
    } else {
        if (sdl.button.which == SDL_TOUCH_MOUSEID) return;
        event.button = ButtonFromSdl(sdl.button.button);
        if (event.button < 0) return;
        event.kind = sdl.type == SDL_MOUSEBUTTONDOWN ? InputEventKind::MouseDown : InputEventKind::MouseUp;
    }
    out.push_back(event);
}

void SdlInputSource::TranslateFinger(const SDL_TouchFingerEvent& finger, InputEvent& event,
                                     std::vector<InputEvent>& out) {
    // The reverse case: a touch that SDL made from the mouse, which the mouse events already
    // report.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return;
    if (finger.type == SDL_FINGERDOWN) {
        event.kind = InputEventKind::TouchBegin;
        event.fingerId = AddFinger(finger);
    } else {
        event.kind = finger.type == SDL_FINGERUP ? InputEventKind::TouchEnd : InputEventKind::TouchMove;
        event.fingerId = FingerFor(finger);
    }
    // There is no id when the finger was cancelled or never added, when it begins a second time
    // while down, or when all ids are in use.
    if (event.fingerId < 0) return;
    event.position = FromTouchPoint(finger.x, finger.y);
    // An ended finger frees its id for a later touch. Otherwise the position is kept for
    // CancelTouches, which has no SDL event to take one from; for a new finger this replaces the
    // empty position AddFinger stored.
    if (event.kind == InputEventKind::TouchEnd)
        std::erase_if(m_fingers, [&](const Finger& f) { return f.fingerId == event.fingerId; });
    else
        for (Finger& f : m_fingers)
            if (f.fingerId == event.fingerId) f.position = event.position;
    out.push_back(event);
}

// SDL reports no cancelled touches. The system takes every finger away when the app goes to the
// background or its window loses the focus: those fingers are cancelled where they last were, so
// that no gesture they began finishes as a click. Their later SDL events are dropped as unknown.
void SdlInputSource::CancelTouches(const InputEvent& event, std::vector<InputEvent>& out) {
    for (const Finger& f : m_fingers) {
        // The copy brings the frame along and leaves the caller's event unchanged for the focus or
        // pause event that follows.
        InputEvent cancel = event;
        cancel.kind = InputEventKind::TouchCancel;
        cancel.fingerId = f.fingerId;
        cancel.position = f.position;
        out.push_back(cancel);
    }
    m_fingers.clear();
}

void SdlInputSource::TranslateWindow(const SDL_WindowEvent& window, InputEvent& event,
                                     std::vector<InputEvent>& out) {
    switch (window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        if (window.event == SDL_WINDOWEVENT_FOCUS_LOST) CancelTouches(event, out);
        event.kind = InputEventKind::Focus;
        event.on = window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
        out.push_back(event);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        TranslatePause(true, event, out);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        TranslatePause(false, event, out);
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        event.kind = InputEventKind::Resize;
        event.width = window.data1;
        event.height = window.data2;
        // SDL gives the size in window points, which PixelSize replaces with drawable pixels. Its
        // results are at least 1, so the test below matters when there is no window.
        if (m_window) PixelSize(event.width, event.height);
        if (event.width > 0 && event.height > 0) out.push_back(event);
        break;
    default:
        break;
    }
}

// Pauses come from minimising and from going to the background; each change is reported once.
void SdlInputSource::TranslatePause(bool paused, InputEvent& event, std::vector<InputEvent>& out) {
    // Minimising and then going to the background gives one pause event. The first restore or
    // return to the foreground ends the pause, and the second is dropped.
    if (paused == m_paused) return;
    m_paused = paused;
    event.kind = InputEventKind::Pause;
    event.on = paused;
    out.push_back(event);
}

// ---------------------------------------------------------------------------------------------------
// Coordinates and fingers

void SdlInputSource::PixelSize(int& width, int& height) const {
    width = Screen::Width();
    height = Screen::Height();
    // With a window the drawable size replaces the Screen values, which otherwise stand. The lower
    // bound of 1 below keeps the size - 1 in FromTouchPoint from going negative.
    if (m_window) SDL_GL_GetDrawableSize(m_window, &width, &height);
    width = std::max(width, 1);
    height = std::max(height, 1);
}

Vector2 SdlInputSource::FromWindowPoint(int x, int y) const {
    int pixelWidth = 0, pixelHeight = 0;
    PixelSize(pixelWidth, pixelHeight);
    float scaleX = 1, scaleY = 1; // pixels per window point (high-density displays)
    if (m_window) {
        int pointWidth = 0, pointHeight = 0;
        SDL_GetWindowSize(m_window, &pointWidth, &pointHeight);
        // A window size of 0 would mean dividing by zero; the scale then stays 1.
        if (pointWidth > 0 && pointHeight > 0)
            scaleX = float(pixelWidth) / float(pointWidth), scaleY = float(pixelHeight) / float(pointHeight);
    }
    // Scales points to pixels and turns y upwards. In an 800 x 600 window with 1600 x 1200 pixels,
    // (100, 50) gives (200, 1199 - 100), which is (200, 1099).
    return {float(x) * scaleX, float(pixelHeight - 1) - float(y) * scaleY};
}

Vector2 SdlInputSource::FromTouchPoint(float x, float y) const {
    int pixelWidth = 0, pixelHeight = 0;
    PixelSize(pixelWidth, pixelHeight);
    // SDL gives touches as fractions from 0 to 1 with y downwards. At 1600 x 1200, (0.5, 0.25)
    // gives (799.5, 899.25), and the ends 0 and 1 fall on the first and last pixel.
    return {x * float(pixelWidth - 1), (1.0f - y) * float(pixelHeight - 1)};
}

int SdlInputSource::FingerFor(const SDL_TouchFingerEvent& finger) const {
    // SDL's finger id is matched together with its device, since two devices may use the same id.
    for (const Finger& f : m_fingers)
        if (f.device == finger.touchId && f.id == finger.fingerId) return f.fingerId;
    return -1;
}

// The lowest engine finger id not in use; -1 when all are taken (or the finger is known already).
int SdlInputSource::AddFinger(const SDL_TouchFingerEvent& finger) {
    if (FingerFor(finger) >= 0) return -1;
    for (int id = 0; id < TouchFingerLimit; ++id) {
        // With fingers 0 and 1 down and 0 lifted, the next touch gets 0 again. Reuse keeps the ids
        // below TouchFingerLimit, as the script reader demands.
        const bool used = std::any_of(m_fingers.begin(), m_fingers.end(),
                                      [id](const Finger& f) { return f.fingerId == id; });
        if (used) continue;
        m_fingers.push_back({finger.touchId, finger.fingerId, id, {}});
        return id;
    }
    return -1;
}

} // namespace fig
