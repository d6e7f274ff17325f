#pragma once
// What every physics raycast shares: which rays can hit anything, and how a shape hit becomes a
// RaycastHit. Internal to the physics module.
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/ShapeRaycast.h"

namespace fig {

// The ray with its direction made unit length. False for a ray with a zero or non-finite direction
// or origin, or a negative or NaN maxDistance: such a ray hits nothing.
bool UnitRay(const Ray& ray, float maxDistance, Ray& unit);

// The hit on collider at shape.distance along unitRay, with the collider's rigidbody as it is now.
RaycastHit MakeRaycastHit(const Ray& unitRay, Collider& collider, const ShapeHit& shape);

} // namespace fig
