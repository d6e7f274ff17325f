#pragma once
// Plane: the points p with Dot(normal, p) + distance = 0; normal is unit length. The positive side is
// the one the normal points to.
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <iosfwd>

namespace fig {

struct Plane {
    Vector3 normal;
    float distance = 0.0f;

    constexpr Plane() = default;
    // Through inPoint, facing inNormal (normalised here).
    Plane(const Vector3& inNormal, const Vector3& inPoint);
    // With the given normal (normalised here) and distance.
    Plane(const Vector3& inNormal, float d);
    // Through a, b, c; the normal is Normalize(Cross(b - a, c - a)) (clockwise when seen from the
    // positive side in the left-handed world).
    Plane(const Vector3& a, const Vector3& b, const Vector3& c);

    void SetNormalAndPosition(const Vector3& inNormal, const Vector3& inPoint);
    void Set3Points(const Vector3& a, const Vector3& b, const Vector3& c);
    // Signed distance: positive on the normal's side.
    constexpr float GetDistanceToPoint(const Vector3& point) const {
        return Vector3::Dot(normal, point) + distance;
    }
    // True when point is strictly on the positive side.
    constexpr bool GetSide(const Vector3& point) const { return GetDistanceToPoint(point) > 0.0f; }
    // True when both points are on the positive side, or both are not.
    constexpr bool SameSide(const Vector3& a, const Vector3& b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(const Vector3& point) const {
        return point - normal * GetDistanceToPoint(point);
    }
    constexpr void Flip() { normal = -normal, distance = -distance; }
    constexpr Plane Flipped() const {
        Plane p;
        p.normal = -normal;
        p.distance = -distance;
        return p;
    }
    // Moves the plane by translation.
    constexpr void Translate(const Vector3& translation) { distance -= Vector3::Dot(normal, translation); }
    static constexpr Plane Translate(Plane plane, const Vector3& translation) {
        plane.Translate(translation);
        return plane;
    }
    // Intersects the ray with the plane. Parallel (approximately zero dot): false, enter = 0.
    // Otherwise enter = the signed distance along the ray to the plane; returns enter > 0 (so a ray
    // pointing away returns false with a negative enter).
    bool Raycast(const Ray& ray, float& enter) const;
};

// Writes "(normal:(x, y, z), distance:d)".
std::ostream& operator<<(std::ostream& out, const Plane& p);

} // namespace fig
