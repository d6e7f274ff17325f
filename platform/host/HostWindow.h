#pragma once
// HostWindow: SDL's video and the app's window with its OpenGL ES context, or an offscreen one.
//
// Offscreen (SDL's "offscreen" driver, EGL without a display server) is used with `headless`, and
// also when there is no display to show a window on (neither DISPLAY nor WAYLAND_DISPLAY set and no
// SDL_VIDEODRIVER chosen). Otherwise the window is resizable.
#include "platform/render/GraphicsContext.h"

#include <atomic>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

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
    // Keeps the GL context usable; call between polling a frame's events and running it. After SDL
    // reported the render device reset (on Android it made a new context in place of a lost one)
    // the renderer adopts the current context; after the app came back to the foreground the
    // context is made current again, or made anew when it was lost.
    void KeepContext();

private:
    HostWindow() = default;
    // Notes the events KeepContext answers; SDL may call it from another thread.
    static int WatchEvents(void* window, SDL_Event* event);

    SDL_Window* m_window = nullptr;
    std::unique_ptr<GraphicsContext> m_context;
    bool m_offscreen = false;
    bool m_watching = false;
    std::atomic<bool> m_deviceReset{false};
    std::atomic<bool> m_foregrounded{false};
};

} // namespace fig
