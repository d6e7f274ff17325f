/*
 * Checks vectors, matrices, planes and rays for finite and unit-length values before the drag code
 * computes with them, and finds where a ray meets a plane.
 */
#include "editor/handles/HandleDragChecks.h"

#include <cmath>

namespace fig::editor::handledrag {

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

bool IsFinite(const Matrix4x4& m) {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m[i])) return false;
    return true;
}

bool IsValid(const Plane& plane) { return IsUnit(plane.normal) && std::isfinite(plane.distance); }

bool IsValid(const Ray& ray) { return IsFinite(ray.origin) && IsUnit(ray.direction); }

bool HitPlane(const Plane& plane, const Ray& ray, Vector3& point) {
    // On a miss the caller's point is left as it was.
    float enter = 0;
    if (!plane.Raycast(ray, enter)) return false;
    point = ray.GetPoint(enter);
    return true;
}

} // namespace fig::editor::handledrag
