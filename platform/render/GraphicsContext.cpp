#include "platform/render/GraphicsContext.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/Graphics.h"

namespace fig {

namespace {
GraphicsContext* g_current = nullptr;
uint32_t g_generation = 1;

bool IsEs3(const char* version) {
    // "OpenGL ES 3.2 Mesa ..." and the like.
    return version && std::strncmp(version, "OpenGL ES ", 10) == 0 && version[10] >= '3' && version[10] <= '9';
}
} // namespace

void GraphicsContext::PrepareWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

std::unique_ptr<GraphicsContext> GraphicsContext::Create(SDL_Window* window, std::string& error) {
    if (!window) {
        error = "no window to make a GL context for";
        return nullptr;
    }
    if (g_current) {
        error = "a GL context already exists";
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    const char* version = reinterpret_cast<const char*>(Gl().GetString(GL_VERSION));
    if (!IsEs3(version)) {
        error = std::string("the GL context is not OpenGL ES 3 (it reports '") + (version ? version : "nothing") + "')";
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0); // refused by some drivers; vsync then stays as the driver sets it
    std::unique_ptr<GraphicsContext> made(new GraphicsContext(window, context));
    g_current = made.get();
    ++g_generation;
    return made;
}

GraphicsContext::~GraphicsContext() {
    Graphics::ReleaseScreenTarget();
    if (g_current == this) g_current = nullptr;
    ++g_generation;
    SDL_GL_DeleteContext(m_context);
}

bool GraphicsContext::MakeCurrent() {
    if (SDL_GL_MakeCurrent(m_window, m_context) != 0) {
        Log::Error("Cannot make the GL context current: {0}", SDL_GetError());
        return false;
    }
    return true;
}

void GraphicsContext::Present() {
    const DrawableSize size = GetDrawableSize();
    Graphics::CopyScreenTargetToWindow(size.width, size.height);
    SDL_GL_SwapWindow(m_window);
}

DrawableSize GraphicsContext::GetDrawableSize() const {
    DrawableSize size;
    SDL_GL_GetDrawableSize(m_window, &size.width, &size.height);
    return size;
}

GraphicsContext* GraphicsContext::Current() { return g_current; }
bool GraphicsContext::IsAvailable() { return g_current != nullptr || UsingNullGl(); }
uint32_t GraphicsContext::Generation() { return g_generation; }
void GraphicsContext::BumpGeneration() { ++g_generation; }

} // namespace fig
