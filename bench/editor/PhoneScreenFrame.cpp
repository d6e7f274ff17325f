/*
 * Opens one offscreen window, on the first call only, and runs engine frames that end by reading
 * back pixel (540, 960).
 */
#include "bench/editor/PhoneScreenFrame.h"

#include <vector>

#include "platform/core/Engine.h"
#include "platform/host/HostWindow.h"
#include "platform/math/Color32.h"
#include "platform/render/Graphics.h"
#include "platform/render/RenderTexture.h"

namespace fig::bench {

HostWindow* PhoneWindow(std::string& error) {
    static HostWindow* window = HostWindow::Open(true, kPhoneWidth, kPhoneHeight, error).release(); // never freed
    return window;
}

void PhoneFrame() {
    // Static, so that the buffer can be reused from frame to frame.
    static std::vector<Color32> pixel;
    Engine::RunFrame();
    int x = 0, y = 0, w = 0, h = 0;
    Graphics::ScreenTarget()->ReadPixels(kPhoneWidth / 2, kPhoneHeight / 2, 1, 1, pixel, x, y, w, h);
}

} // namespace fig::bench
