#pragma once
// UIRendering: draws the canvases after the cameras. Install() puts DrawAll on the engine's Render
// hook; call it after Graphics::Install so that it runs after the cameras (hooks of a slot run in
// the order they were added).
#include "platform/core/Engine.h"

namespace fig {

class UIRendering {
public:
    static Engine::HookId Install();
    static void RegisterTypes();
    // Refreshes every canvas, then draws them: camera and world canvases, then overlay canvases,
    // each group in sorting order (equal orders in the order they were enabled).
    static void DrawAll();
};

} // namespace fig
