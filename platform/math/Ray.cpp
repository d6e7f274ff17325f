/*
 * Prints a ray by chaining the stream output of its vectors.
 */
#include "platform/math/Ray.h"

#include <ostream>

namespace fig {

std::ostream& operator<<(std::ostream& out, const Ray& r) {
    return out << "Origin: " << r.origin << ", Dir: " << r.direction;
}

} // namespace fig
