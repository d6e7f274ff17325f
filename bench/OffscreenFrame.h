#pragma once
// Frames on an offscreen window for the frame benchmarks: one window for the process, and a frame
// that ends with a one-pixel read-back, so the driver has done the frame's work when it returns.
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/host/HostWindow.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"

namespace fig::bench {

// Opened on the first call, at that call's size. Mesa expects its context to outlive SDL's teardown,
// so it is never freed.
inline HostWindow* OffscreenWindow(int width, int height, std::string& error) {
    static HostWindow* window = HostWindow::Open(true, width, height, error).release();
    return window;
}

inline void FrameWithReadBack() {
    static std::vector<Color32> pixel;
    Engine::RunFrame();
    int x = 0, y = 0, w = 0, h = 0;
    Graphics::ScreenTarget()->ReadPixels(Screen::Width() / 2, Screen::Height() / 2, 1, 1, pixel, x, y, w, h);
}

} // namespace fig::bench
