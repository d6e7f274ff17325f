/*
 * Owns the window's one OpenGL ES 3 context and the generation number that tells renderer
 * resources when their GL names are stale. Create makes the context and registers it as the
 * current one; Present then ends each frame. After a loss, AdoptCurrentContext or Restore puts
 * another context into the same object through Adopt, so pointers to the object stay good while
 * the generation moves on.
 */
#include "platform/render/GraphicsContext.h"

#include <SDL.h>

#include <cstring>

#include "platform/core/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/Graphics.h"

namespace fig {

namespace {
GraphicsContext* g_current = nullptr;
// With no other change between, the first Create takes this from 1 to 2, destroying that context
// makes it 3 and the next Create 4, so a resource stamped 2 can tell that its names are stale.
uint32_t g_generation = 1;

// The prefix is 10 characters long, so version[10] is the first digit of the version: '3' in
// "OpenGL ES 3.2".
bool IsEs3(const char* version) {
    // "OpenGL ES 3.2 Mesa ..." and the like.
    return version && std::strncmp(version, "OpenGL ES ", 10) == 0 && version[10] >= '3' && version[10] <= '9';
}

// A new context made current on the window, or null with `error` saying why.
SDL_GLContext MakeEs3Context(SDL_Window* window, std::string& error) {
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // Creating the context also made it current, which this query needs.
    const char* version = reinterpret_cast<const char*>(Gl().GetString(GL_VERSION));
    if (!IsEs3(version)) {
        // The message copies the version text before the context that supplied it is deleted.
        error = std::string("the GL context is not OpenGL ES 3 (it reports '") + (version ? version : "nothing") + "')";
        SDL_GL_DeleteContext(context);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(0); // refused by some drivers; vsync then stays as the driver sets it
    return context;
}
} // namespace

void GraphicsContext::PrepareWindowAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    // This asks for 3.0, but a driver may give a later compatible version such as 3.2, which IsEs3
    // accepts.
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
    // Only one context may live at a time, since Current and the generation are global; the
    // destructor clears g_current so that another can be made.
    if (g_current) {
        error = "a GL context already exists";
        return nullptr;
    }
    SDL_GLContext context = MakeEs3Context(window, error);
    if (!context) return nullptr;
    std::unique_ptr<GraphicsContext> made(new GraphicsContext(window, context));
    g_current = made.get();
    ++g_generation;
    return made;
}

GraphicsContext::~GraphicsContext() {
    // The screen target goes first, while the context that holds its GL objects still exists.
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

bool GraphicsContext::AdoptCurrentContext() {
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    if (!current) {
        Log::Error("The GL context was reset, but no context is current: {0}", SDL_GetError());
        return false;
    }
    Adopt(current);
    return true;
}

bool GraphicsContext::Restore() {
    // If the old context can still be made current, the generation stays as it is and nothing is
    // rebuilt. The null test matters after a failed Restore: SDL takes a null context as a request
    // to release the current one and would report success.
    if (m_context && SDL_GL_MakeCurrent(m_window, m_context) == 0) return true;
    SDL_GL_DeleteContext(m_context); // frees the platform's handle; its GL objects are gone already
    // Cleared before the new attempt, so if that fails neither a later Restore nor the destructor
    // deletes the same handle twice.
    m_context = nullptr;
    std::string error;
    SDL_GLContext made = MakeEs3Context(m_window, error);
    if (!made) {
        Log::Error("The GL context was lost and {0}", error);
        return false;
    }
    Adopt(made);
    return true;
}

// Every renderer resource sees the new generation on its next use and rebuilds.
void GraphicsContext::Adopt(void* context) {
    m_context = context;
    ++g_generation;
    Log::Info("The GL context was lost; the renderer's GL objects are made again");
}

void GraphicsContext::Present() {
    // Asked for on each frame, so the copy follows a resized window; the size is in pixels, which
    // on high-density displays differs from the window's size.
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
