#pragma once
// SdlInputSource: turns SDL's events into engine events (InputEvent.h) for the host.
//
//   SdlInputSource source(window);
//   for (const InputEvent& e : source.Poll(frame)) ...
//
// Mouse and touch positions become pixels of the drawable with the origin at the bottom left:
// (0, 0) is the bottom-left pixel, (width − 1, height − 1) the top-right one. SDL's finger ids
// become small engine finger ids (the lowest free one, at most TouchFingerLimit fingers at once).
//
// Dropped: the mouse events SDL makes from touches and the touches it makes from the mouse (so one
// press never counts twice), key repeats (except of the text-editing keys, which repeat in input
// fields), keys without an engine code, control characters in typed text, and moves or lifts of
// fingers that went down before the program saw them.
//
// Going to the background (SDL_APP_WILLENTERBACKGROUND) and losing the window's focus cancel every
// finger that is down (TouchCancel, phase Canceled), since SDL has no event of its own for that.
// SDL's Back key (SDLK_AC_BACK, Android's back button) is the engine's Escape.
//
// Poll also starts or stops SDL's text input (typed-text events, the on-screen keyboard) to follow
// Input::TextInputActive.
#include "platform/input/InputEvent.h"

#include <SDL.h>
#include <cstdint>
#include <vector>

namespace fig {

class SdlInputSource {
public:
    // Without a window, positions are read against Screen's size and sizes are taken as pixels.
    explicit SdlInputSource(SDL_Window* window = nullptr) : m_window(window) {}

    // Every pending SDL event, translated, for delivery before `frame`.
    std::vector<InputEvent> Poll(int64_t frame);
    static KeyCode KeyCodeFromSdl(SDL_Keycode key);

private:
    struct Finger {
        SDL_TouchID device;
        SDL_FingerID id;
        int fingerId;
        Vector2 position; // where the finger was last reported
    };

    // Appends what one SDL event stands for (often nothing).
    void Translate(const SDL_Event& event, int64_t frame, std::vector<InputEvent>& out);
    void TranslateKey(const SDL_KeyboardEvent& key, InputEvent& event, std::vector<InputEvent>& out) const;
    static void TranslateText(const SDL_TextInputEvent& text, InputEvent& event,
                              std::vector<InputEvent>& out);
    void FollowTextInput();
    void TranslateMouse(const SDL_Event& sdl, InputEvent& event, std::vector<InputEvent>& out) const;
    void TranslateFinger(const SDL_TouchFingerEvent& finger, InputEvent& event, std::vector<InputEvent>& out);
    void TranslateWindow(const SDL_WindowEvent& window, InputEvent& event, std::vector<InputEvent>& out);
    void TranslatePause(bool paused, InputEvent& event, std::vector<InputEvent>& out);
    void CancelTouches(const InputEvent& event, std::vector<InputEvent>& out);

    void PixelSize(int& width, int& height) const;
    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromTouchPoint(float x, float y) const;
    int FingerFor(const SDL_TouchFingerEvent& finger) const;
    int AddFinger(const SDL_TouchFingerEvent& finger);

    SDL_Window* m_window = nullptr;
    std::vector<Finger> m_fingers;
    bool m_paused = false;
    bool m_textInputKnown = false; // whether m_textInput says what SDL does
    bool m_textInput = false;
};

} // namespace fig
