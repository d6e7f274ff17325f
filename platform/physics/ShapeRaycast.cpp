/*
 * Tests rays against boxes, spheres and capsules centred on the origin, and clips rays to
 * axis-aligned boxes. The three hit tests write the hit only when they return true, and do not
 * report a ray that starts inside. The sphere and capsule tests need a unit direction; the box
 * tests count in lengths of the direction given, so ClipRayToBox also works with a scaled one. The
 * capsule is put together from a cylinder side and two spheres.
 */
#include "platform/physics/ShapeRaycast.h"

#include <cmath>
#include <utility>

namespace fig {

bool RaycastBox(const Vector3& origin, const Vector3& direction, const Vector3& halfExtents, float maxDistance,
                ShapeHit& hit) {
    float enter = -Mathf::Infinity, exit = Mathf::Infinity;
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so it only has to start between
        // them; dividing by zero could give NaN.
        if (direction[i] == 0.0f) {
            if (origin[i] < -halfExtents[i] || origin[i] > halfExtents[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float near = (-halfExtents[i] - origin[i]) * inverse, far = (halfExtents[i] - origin[i]) * inverse;
        if (near > far) std::swap(near, far);
        // The ray is inside once it has passed the last of the near planes. With half sizes of 1,
        // origin (-3, -2, 0) and direction (0.8, 0.6, 0), x is entered at 2.5 and y at about 1.67,
        // so the hit is at 2.5 on the x face.
        if (near > enter) enter = near, enterAxis = i;
        if (far < exit) exit = far;
    }
    // enter < 0 with a hit means the origin is inside (or the box lies behind it).
    if (enterAxis < 0 || enter > exit || enter < 0.0f || enter > maxDistance) return false;
    hit.distance = enter;
    hit.normal = Vector3::Zero;
    // The face that was entered looks against the ray's movement along its axis.
    hit.normal[enterAxis] = direction[enterAxis] > 0.0f ? -1.0f : 1.0f;
    return true;
}

bool RaycastSphere(const Vector3& origin, const Vector3& direction, float radius, float maxDistance, ShapeHit& hit) {
    // Measured from the point of closest approach, which keeps far-away origins precise.
    const float closest = -Vector3::Dot(origin, direction);
    const float missSq = (origin + direction * closest).SqrMagnitude();
    const float radiusSq = radius * radius;
    if (missSq > radiusSq) return false;
    // Steps back from the closest approach by half the chord: from (0, 0, -5) along +z with radius
    // 2, closest is 5 and the entry is at 3.
    const float enter = closest - std::sqrt(radiusSq - missSq);
    if (enter < 0.0f || enter > maxDistance) return false;
    const Vector3 point = origin + direction * enter;
    hit.distance = enter;
    // A sphere of radius zero has no outward direction, so its normal faces back along the ray.
    hit.normal = radius > 0.0f ? point / radius : -direction;
    return true;
}

namespace {

// Entry into the side of the infinite cylinder of `radius` around `axis`, or infinity.
float EnterCylinderSide(const Vector3& origin, const Vector3& direction, int axis, float radius) {
    // Without the axis component this is a circle in a plane. The shortened direction is no longer
    // unit, hence the divisions by dd, which keep the result a distance along the full ray.
    Vector3 o = origin, d = direction;
    o[axis] = 0.0f;
    d[axis] = 0.0f;
    const float dd = d.SqrMagnitude();
    // Parallel to the axis the side is never crossed; only the caps can be hit.
    if (dd == 0.0f) return Mathf::Infinity;
    const float closest = -Vector3::Dot(o, d) / dd;
    const float missSq = (o + d * closest).SqrMagnitude();
    if (missSq > radius * radius) return Mathf::Infinity;
    const float enter = closest - std::sqrt((radius * radius - missSq) / dd);
    return enter >= 0.0f ? enter : Mathf::Infinity;
}

} // namespace

bool RaycastCapsule(const Vector3& origin, const Vector3& direction, int axis, float halfSegment, float radius,
                    float maxDistance, ShapeHit& hit) {
    Vector3 nearestOnSegment;
    nearestOnSegment[axis] = Mathf::Clamp(origin[axis], -halfSegment, halfSegment);
    // Within radius of the nearest point on the segment means inside the capsule. A start exactly
    // on the surface goes on to the tests below.
    if ((origin - nearestOnSegment).SqrMagnitude() < radius * radius) return false;

    // The origin is outside every part, so the first part entered is where the capsule is entered.
    ShapeHit best{Mathf::Infinity, {}};
    const float side = EnterCylinderSide(origin, direction, axis, radius);
    // Only the stretch between the cap centres belongs to the capsule. The first comparison also
    // drops an infinite side before it is multiplied.
    if (side < best.distance && std::abs(origin[axis] + direction[axis] * side) <= halfSegment) {
        Vector3 normal = origin + direction * side;
        normal[axis] = 0.0f;
        best = {side, normal.Normalized()};
    }
    for (const float end : {-halfSegment, halfSegment}) {
        Vector3 center;
        center[axis] = end;
        ShapeHit cap;
        // The best distance so far is the cap's limit, so a farther cap is refused and a tie keeps
        // the earlier part.
        if (RaycastSphere(origin - center, direction, radius, best.distance, cap) && cap.distance < best.distance)
            best = cap;
    }
    if (best.distance == Mathf::Infinity || best.distance > maxDistance) return false;
    hit = best;
    return true;
}

// Narrows the range from 0 to maxDistance by each axis in turn. A ray starting inside the box
// keeps enter at 0, and a box behind it fails because exit drops below 0. Both outputs are written
// even when the result is false.
bool ClipRayToBox(const Vector3& origin, const Vector3& direction, const Vector3& min, const Vector3& max,
                  float maxDistance, float& enter, float& exit) {
    enter = 0.0f;
    exit = maxDistance;
    for (int i = 0; i < 3; ++i) {
        if (direction[i] == 0.0f) {
            if (origin[i] < min[i] || origin[i] > max[i]) return false;
            continue;
        }
        const float inverse = 1.0f / direction[i];
        float near = (min[i] - origin[i]) * inverse, far = (max[i] - origin[i]) * inverse;
        if (near > far) std::swap(near, far);
        enter = Mathf::Max(enter, near);
        exit = Mathf::Min(exit, far);
        if (enter > exit) return false;
    }
    return true;
}

} // namespace fig
