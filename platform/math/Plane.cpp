/*
 * Builds planes and intersects rays with them. A point p lies on the plane when dot(normal, p) +
 * distance is zero, so a plane facing +y through y = 3 has distance -3. The constructors and
 * setters normalise the normal, which makes distance a true length.
 */
#include "platform/math/Plane.h"

#include <cstdio>
#include <ostream>

namespace fig {

Plane::Plane(const Vector3& inNormal, const Vector3& inPoint) {
    SetNormalAndPosition(inNormal, inPoint);
}

Plane::Plane(const Vector3& inNormal, float d) : normal(inNormal.Normalized()), distance(d) {}

Plane::Plane(const Vector3& a, const Vector3& b, const Vector3& c) {
    Set3Points(a, b, c);
}

void Plane::SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint) {
    normal = inNormal.Normalized();
    distance = -Vector3::Dot(normal, inPoint);
}

void Plane::Set3Points(const Vector3& a, const Vector3& b, const Vector3& c) {
    // The order of the points sets the facing: swapping b and c flips the normal.
    normal = Vector3::Cross(b - a, c - a).Normalized();
    distance = -Vector3::Dot(normal, a);
}

bool Plane::Raycast(const Ray& ray, float& enter) const {
    const float vdot = Vector3::Dot(ray.direction, normal);
    const float ndot = -Vector3::Dot(ray.origin, normal) - distance;
    if (Mathf::Approximately(vdot, 0.0f)) {
        enter = 0.0f;
        return false;
    }
    // From y = 5 straight down to the plane y = 3, ndot is -2 and vdot -1, so enter is 2. A plane
    // behind the origin still writes its negative enter but returns false.
    enter = ndot / vdot;
    return enter > 0.0f;
}

std::ostream& operator<<(std::ostream& out, const Plane& p) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(normal:(%.1f, %.1f, %.1f), distance:%.1f)",
                  static_cast<double>(p.normal.x), static_cast<double>(p.normal.y),
                  static_cast<double>(p.normal.z), static_cast<double>(p.distance));
    return out << buffer;
}

} // namespace fig
