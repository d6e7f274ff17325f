/*
 * Checks and stores the display size and density in static members shared by the whole program.
 */
#include "platform/core/Screen.h"

#include <stdexcept>

namespace fig {

void Screen::SetSize(int width, int height) {
    if (width < 1 || height < 1) throw std::out_of_range("Screen size must be at least 1 x 1 pixels");
    s_width = width;
    s_height = height;
}

void Screen::SetDpi(float dpi) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(dpi > 0)) throw std::out_of_range("Screen density must be positive");
    s_dpi = dpi;
}

void Screen::Reset() {
    s_width = DefaultWidth;
    s_height = DefaultHeight;
    s_dpi = DefaultDpi;
}

} // namespace fig
