/*
 * Filters out rays that cannot hit and builds the RaycastHit for those that do.
 */
#include "platform/physics/RaycastQuery.h"

#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace fig {

namespace {

bool Finite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

bool UnitRay(const Ray& ray, float maxDistance, Ray& unit) {
    // Written as a negated >= so that NaN fails as well; infinity passes.
    if (!Finite(ray.origin) || !Finite(ray.direction) || !(maxDistance >= 0.0f)) return false;
    const float length = ray.direction.Magnitude();
    // Finite components can still have an infinite length: three of 3e38 give about 5.2e38, beyond
    // the range of a float.
    if (!(length > 0.0f) || !std::isfinite(length)) return false;
    unit.origin = ray.origin;
    unit.direction = ray.direction / length;
    return true;
}

RaycastHit MakeRaycastHit(const Ray& unitRay, Collider& collider, const ShapeHit& shape) {
    RaycastHit hit;
    hit.point = unitRay.GetPoint(shape.distance);
    hit.normal = shape.normal;
    hit.distance = shape.distance;
    hit.collider = &collider;
    hit.rigidbody = collider.AttachedRigidbody();
    return hit;
}

} // namespace fig
