#pragma once
// Exact ray tests against the primitive shapes, in the shape's own frame: centred at the origin and
// aligned with the axes. Directions are unit length; distances are along the ray.
//
// A ray whose origin lies inside a shape does not hit it (a ray starting on the surface and going in
// hits at distance 0). Hits further than maxDistance are misses.
#include "platform/math/Vector3.h"

namespace fig {

struct ShapeHit {
    float distance = 0.0f;
    Vector3 normal; // unit, pointing out of the shape
};

bool RaycastBox(const Vector3& origin, const Vector3& direction, const Vector3& halfExtents, float maxDistance,
                ShapeHit& hit);
bool RaycastSphere(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, ShapeHit& hit);
// A capsule along `axis` (0 x, 1 y, 2 z): the points within `radius` of the segment from
// -halfSegment to +halfSegment on that axis.
bool RaycastCapsule(const Vector3& origin, const Vector3& direction, int axis, float halfSegment, float radius,
                    float maxDistance, ShapeHit& hit);

// The part of the ray inside an axis-aligned box, as distances [enter, exit] clipped to
// [0, maxDistance]; false when the ray misses it. `direction` need not be unit length (distances are
// then in its multiples).
bool ClipRayToBox(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                  float maxDistance, float& enter, float& exit);

} // namespace fig
