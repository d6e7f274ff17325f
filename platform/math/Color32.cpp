/*
 * Prints a colour as text; channels are cast to int because a stream would write uint8_t as a
 * character.
 */
#include "platform/math/Color32.h"

#include <ostream>

namespace fig {

std::ostream& operator<<(std::ostream& out, Color32 c) {
    return out << "RGBA(" << static_cast<int>(c.r) << ", " << static_cast<int>(c.g) << ", "
               << static_cast<int>(c.b) << ", " << static_cast<int>(c.a) << ")";
}

} // namespace fig
