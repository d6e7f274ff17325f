/*
 * Prints a rectangle through a local buffer, so the two decimals do not depend on the stream's own
 * precision or flags.
 */
#include "platform/math/Rect.h"

#include <cstdio>
#include <ostream>

namespace fig {

std::ostream& operator<<(std::ostream& out, const Rect& r) {
    char buffer[160];
    std::snprintf(buffer, sizeof buffer, "(x:%.2f, y:%.2f, width:%.2f, height:%.2f)",
                  static_cast<double>(r.x), static_cast<double>(r.y), static_cast<double>(r.width),
                  static_cast<double>(r.height));
    return out << buffer;
}

} // namespace fig
