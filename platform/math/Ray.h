#pragma once
// Ray: an origin and a unit direction. The constructor normalises the direction (a zero direction
// stays zero). Writing direction directly is allowed; keep it unit length.
#include "platform/math/Vector3.h"

#include <iosfwd>

namespace fig {

struct Ray {
    Vector3 origin;
    Vector3 direction;

    constexpr Ray() = default;
    Ray(const Vector3& origin_, const Vector3& direction_)
        : origin(origin_), direction(direction_.Normalized()) {}

    // origin + direction * distance.
    constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
    void SetDirection(const Vector3& d) { direction = d.Normalized(); }
};

// Writes "Origin: (x, y, z), Dir: (x, y, z)".
std::ostream& operator<<(std::ostream& out, const Ray& r);

} // namespace fig
