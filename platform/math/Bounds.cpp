/*
 * Intersects a ray with a box by narrowing one interval of ray parameters, tmin to tmax, axis by
 * axis, and prints boxes.
 */
#include "platform/math/Bounds.h"

#include <cmath>
#include <ostream>

namespace fig {

bool Bounds::IntersectRay(const Ray& ray, float& distance) const {
    distance = 0.0f;
    const Vector3 mn = Min(), mx = Max();
    float tmin = Mathf::NegativeInfinity;
    float tmax = Mathf::Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float o = ray.origin[axis];
        const float d = ray.direction[axis];
        // A ray parallel to this slab never crosses its planes, so the origin alone decides, and
        // the division is avoided.
        if (std::fabs(d) < 1e-12f) {
            if (o < mn[axis] || o > mx[axis]) return false;
            continue;
        }
        float t1 = (mn[axis] - o) / d;
        float t2 = (mx[axis] - o) / d;
        if (t1 > t2) {
            const float t = t1;
            t1 = t2;
            t2 = t;
        }
        tmin = Mathf::Max(tmin, t1);
        tmax = Mathf::Min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0.0f) return false;
    // A negative tmin means the origin is inside. Entering at 4 and leaving at 6 gives 4.
    distance = Mathf::Max(tmin, 0.0f);
    return true;
}

std::ostream& operator<<(std::ostream& out, const Bounds& b) {
    return out << "Center: " << b.center << ", Extents: " << b.extents;
}

} // namespace fig
