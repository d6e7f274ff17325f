/*
 * Creates one hidden SDL window with its GL ES context on the first successful call; later calls
 * return at once and ignore their width and height. The loss helper works on that same window, so
 * it fails until the context has been made.
 */
#include "tests/support/graphics/OffscreenContext.h"

#include <SDL.h>

#include <memory>

#include "platform/render/Graphics.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/GraphicsDriverPin.h"

namespace fig::test {

namespace {

struct OffscreenWindow {
    SDL_Window* window = nullptr;
    std::unique_ptr<GraphicsContext> context;
};

OffscreenWindow& TheWindow() {
    static auto* window = new OffscreenWindow(); // never freed: see the header
    return *window;
}

} // namespace

bool EnsureOffscreenContext(int width, int height, std::string& error) {
    OffscreenWindow& w = TheWindow();
    if (w.context) return true;
    PinGraphicsDrivers();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        error = SDL_GetError();
        return false;
    }
    // SDL applies GL attributes when it creates an OpenGL window, so they have to be set before
    // the next call.
    GraphicsContext::PrepareWindowAttributes();
    w.window = SDL_CreateWindow("test", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!w.window) {
        error = SDL_GetError();
        return false;
    }
    w.context = GraphicsContext::Create(w.window, error);
    if (!w.context) return false;
    Graphics::RegisterTypes();
    return true;
}

bool LoseOffscreenContext(bool makeNew, std::string& error) {
    OffscreenWindow& w = TheWindow();
    if (!w.context) {
        error = "there is no offscreen context to lose";
        return false;
    }
    SDL_GL_DeleteContext(SDL_GL_GetCurrentContext());
    if (makeNew && !SDL_GL_CreateContext(w.window)) {
        error = SDL_GetError();
        return false;
    }
    return true;
}

} // namespace fig::test
