#pragma once
// Bounds: an axis-aligned box given by its centre and extents (half its size). Note the engine's
// constructor takes the SIZE: Bounds(center, size) has extents = size / 2.
// Contains and Intersects include the boundary. == compares centre and extents with Vector3 ==.
#include "platform/math/Ray.h"
#include "platform/math/Vector3.h"

#include <array>
#include <iosfwd>

namespace fig {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(const Vector3& center_, const Vector3& size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 Size() const { return extents * 2.0f; }
    constexpr void SetSize(const Vector3& size) { extents = size * 0.5f; }
    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr void SetMin(const Vector3& v) { SetMinMax(v, Max()); }
    constexpr void SetMax(const Vector3& v) { SetMinMax(Min(), v); }
    constexpr void SetMinMax(const Vector3& min, const Vector3& max) {
        extents = (max - min) * 0.5f;
        center = min + extents;
    }
    // Grows the box to include point / the other box.
    constexpr void Encapsulate(const Vector3& point) {
        SetMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
    }
    constexpr void Encapsulate(const Bounds& other) {
        Encapsulate(other.center - other.extents);
        Encapsulate(other.center + other.extents);
    }
    // Adds amount to the size along every axis (extents grow by amount / 2).
    constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }
    constexpr void Expand(const Vector3& amount) { extents += amount * 0.5f; }

    // Inclusive: Min() <= p <= Max() on every axis.
    constexpr bool Contains(const Vector3& p) const {
        const Vector3 mn = Min(), mx = Max();
        return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
    }
    // Inclusive: touching boxes intersect.
    constexpr bool Intersects(const Bounds& o) const {
        const Vector3 amn = Min(), amx = Max(), bmn = o.Min(), bmx = o.Max();
        return amn.x <= bmx.x && amx.x >= bmn.x && amn.y <= bmx.y && amx.y >= bmn.y && amn.z <= bmx.z &&
               amx.z >= bmn.z;
    }
    // Slab test. On a hit, distance is the distance along the ray to where it enters the box, 0 when
    // the origin is inside. Boxes entirely behind the origin are missed (distance = 0).
    bool IntersectRay(const Ray& ray, float& distance) const;
    bool IntersectRay(const Ray& ray) const {
        float d = 0.0f;
        return IntersectRay(ray, d);
    }
    // The point of the box closest to point (point itself when inside).
    constexpr Vector3 ClosestPoint(const Vector3& point) const {
        return Vector3::Min(Vector3::Max(point, Min()), Max());
    }
    // Squared distance from point to the box (0 inside).
    constexpr float SqrDistance(const Vector3& point) const {
        return (point - ClosestPoint(point)).SqrMagnitude();
    }

    // The eight corners. Corner i takes max on x when bit 0 of i is set, max on y for bit 1 and max on
    // z for bit 2 (min otherwise): 0 = Min(), 1 = (max.x, min.y, min.z), 2 = (min.x, max.y, min.z),
    // 3 = (max.x, max.y, min.z), 4 = (min.x, min.y, max.z), ..., 7 = Max().
    constexpr std::array<Vector3, 8> Corners() const {
        const Vector3 mn = Min(), mx = Max();
        std::array<Vector3, 8> c{};
        for (int i = 0; i < 8; ++i) {
            c[static_cast<size_t>(i)] = {(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z};
        }
        return c;
    }
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}
constexpr bool operator!=(const Bounds& a, const Bounds& b) {
    return !(a == b);
}
// Writes "Center: (x, y, z), Extents: (x, y, z)".
std::ostream& operator<<(std::ostream& out, const Bounds& b);

} // namespace fig
