#include "platform/host/HostWindow.h"

#include "platform/render/GraphicsDriverPin.h"

#include <SDL.h>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace fig {

namespace {

bool HasDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// Picks the video driver before SDL starts; returns whether it is the offscreen one.
bool ChooseVideoDriver(bool headless) {
    if (headless || (!HasDisplay() && !std::getenv("SDL_VIDEODRIVER")))
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver && std::string_view(driver) == "offscreen";
}

void SetHints() {
    // The input state makes its own mouse from touches; SDL's synthetic events would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Under X11, EGL rather than GLX, as offscreen: the same GL path everywhere.
    SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
}

} // namespace

std::unique_ptr<HostWindow> HostWindow::Open(bool headless, int width, int height, std::string& error) {
    std::unique_ptr<HostWindow> window(new HostWindow());
    window->m_offscreen = ChooseVideoDriver(headless);
    PinGraphicsDrivers();
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return nullptr; // the destructor shuts SDL down
    }
    GraphicsContext::PrepareWindowAttributes();
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!window->m_offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window->m_window =
        SDL_CreateWindow("Figurine", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window->m_window) {
        error = std::string("the window could not be created: ") + SDL_GetError();
        return nullptr;
    }
    std::string contextError;
    window->m_context = GraphicsContext::Create(window->m_window, contextError);
    if (!window->m_context) {
        error = "no OpenGL ES 3.0 context could be made: " + contextError;
        return nullptr;
    }
    // A window follows the display's refresh; offscreen runs go as fast as they can. Without vsync
    // support this fails harmlessly.
    if (!window->m_offscreen) SDL_GL_SetSwapInterval(1);
    SDL_AddEventWatch(&HostWindow::WatchEvents, window.get());
    window->m_watching = true;
    return window;
}

HostWindow::~HostWindow() {
    if (m_watching) SDL_DelEventWatch(&HostWindow::WatchEvents, this);
    m_context.reset();
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_Quit();
}

int HostWindow::WatchEvents(void* window, SDL_Event* event) {
    auto* self = static_cast<HostWindow*>(window);
    if (event->type == SDL_RENDER_DEVICE_RESET) self->m_deviceReset = true;
    if (event->type == SDL_APP_DIDENTERFOREGROUND) self->m_foregrounded = true;
    return 1;
}

// The reset first: SDL makes its new context current before it reports the reset, and only then is
// the context made current (or anew) for the foreground.
void HostWindow::KeepContext() {
    if (m_deviceReset.exchange(false)) m_context->AdoptCurrentContext();
    if (m_foregrounded.exchange(false)) m_context->Restore();
}

void HostWindow::Resize(int width, int height) {
    const DrawableSize pixels = PixelSize();
    int pointWidth = width, pointHeight = height;
    SDL_GetWindowSize(m_window, &pointWidth, &pointHeight);
    // The window is sized in points; keep the pixels-per-point of high-density displays.
    if (pixels.width > 0 && pixels.height > 0) {
        pointWidth = width * pointWidth / pixels.width;
        pointHeight = height * pointHeight / pixels.height;
    }
    SDL_SetWindowSize(m_window, std::max(pointWidth, 1), std::max(pointHeight, 1));
}

} // namespace fig
