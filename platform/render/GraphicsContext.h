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
// the generation it was made in and makes its GL objects again when the generation changed.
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

    SDL_Window* m_window;
    void* m_context;
};

} // namespace fig
