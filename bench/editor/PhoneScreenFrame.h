#pragma once
// PhoneScreenFrame: what the GPU frame benchmarks share: one offscreen 1080 x 1920 window for the
// whole process (Mesa expects its context to outlive SDL's teardown) and a frame that ends with a
// one-pixel read-back, so that the driver's work is counted, not only the recording.
#include <string>

namespace fig {
class HostWindow;
}

namespace fig::bench {

constexpr int kPhoneWidth = 1080, kPhoneHeight = 1920;

// The window, opened on first use and never freed; null with `error` when it cannot open.
HostWindow* PhoneWindow(std::string& error);
// Runs one engine frame and reads back the screen's centre pixel.
void PhoneFrame();

} // namespace fig::bench
