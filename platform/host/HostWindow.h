#pragma once
// HostWindow: SDL's video and the app's window with its OpenGL ES context, or an offscreen one.
//
// Offscreen (SDL's "offscreen" driver, EGL without a display server) is used with `headless`, and
// also when there is no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY set and no
// SDL_VIDEODRIVER chosen). Otherwise the window is resizable.
#include "platform/render/GraphicsContext.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace fig {

class HostWindow {
public:
    // The window and a current GL context, or null with `error` saying what failed. SDL is shut
    // down again on failure.
    static std::unique_ptr<HostWindow> Open(bool headless, int width, int height, std::string& error);
    ~HostWindow();
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    SDL_Window* Sdl() const { return m_window; }
    bool IsOffscreen() const { return m_offscreen; }
    DrawableSize PixelSize() const { return m_context->GetDrawableSize(); }
    // Asks for a new size in pixels (a replayed resize).
    void Resize(int width, int height);
    void Present() { m_context->Present(); }

private:
    HostWindow() = default;

    SDL_Window* m_window = nullptr;
    std::unique_ptr<GraphicsContext> m_context;
    bool m_offscreen = false;
};

} // namespace fig
