#pragma once
// GraphicsContext: the OpenGL ES 3.0 context of the app's window. The host prepares the window
// attributes, creates the window, then the context; the renderer draws into it while it is current.
//
//   GraphicsContext::PrepareWindowAttributes();
//   SDL_Window* window = SDL_CreateWindow(..., SDL_WINDOW_OPENGL);
//   std::string error;
//   auto context = GraphicsContext::Create(window, error); // null and `error` set on failure
//   ... Engine::RunFrame() (Graphics::RenderAll on the Render hook) ... context->Present();
//
// GL objects made under one context are invalid under the next: each renderer resource remembers
// the generation it was made in and, on its next use in a later one, forgets its GL names without
// deleting them (a stale name may be a live object of the new context) and makes its GL objects
// again from what it keeps on the CPU: meshes from their vertex data, textures from their pixels,
// programs from their sources (through the program cache), render textures and the screen target
// as empty storage that the next frame draws again.
//
// Android may drop the context while the app is in the background. The host then calls
// AdoptCurrentContext (SDL made a new context itself and sent SDL_RENDER_DEVICE_RESET) or Restore
// (after coming back to the foreground, in case the context cannot be made current any more).
#include <cstdint>
#include <memory>
#include <string>

struct SDL_Window;

namespace fig {

struct DrawableSize {
    int width = 0;
    int height = 0;
};

class GraphicsContext {
public:
    // GL ES 3.0 context, RGBA8 colour, double buffered, no depth or stencil: the window only takes
    // the finished picture, copied from the screen target, which has its own. Call before
    // SDL_CreateWindow.
    static void PrepareWindowAttributes();
    // A context made current on the window, or null with `error` saying why.
    static std::unique_ptr<GraphicsContext> Create(SDL_Window* window, std::string& error);

    ~GraphicsContext();
    GraphicsContext(const GraphicsContext&) = delete;
    GraphicsContext& operator=(const GraphicsContext&) = delete;

    bool MakeCurrent();
    // The platform made a new context current in place of this one: adopts it as a device reset.
    // False, with an error logged, when no context is current.
    bool AdoptCurrentContext();
    // Makes the context current; when that fails (the context was lost), deletes it and makes a new
    // one on the same window as a device reset. False, with an error logged, when none can be made.
    bool Restore();
    // Copies the engine's screen target (Graphics.h) into the window and swaps buffers.
    void Present();
    DrawableSize GetDrawableSize() const;
    SDL_Window* Window() const { return m_window; }

    // The live context, if any.
    static GraphicsContext* Current();
    // Whether GL calls may be made now: a context is live, or the null device is in use.
    static bool IsAvailable();
    // Changes whenever the context (or the choice of device) changes.
    static uint32_t Generation();
    // Called when the null device is switched on or off.
    static void BumpGeneration();

private:
    GraphicsContext(SDL_Window* window, void* context) : m_window(window), m_context(context) {}
    // Takes `context` in place of the lost one, whose GL names are never used again.
    void Adopt(void* context);

    SDL_Window* m_window;
    void* m_context;
};

} // namespace fig
