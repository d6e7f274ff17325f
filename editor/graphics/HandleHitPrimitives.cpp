/*
 * Projects handle geometry to the screen and measures the pointer against it in pixels, or casts
 * the pointer ray at planes and spheres in world space. The pixel tests start from ScreenPosition,
 * which turns the ray into a screen point on the camera-facing plane through the handle. Straight
 * axes and ring segments then both end in HitScreenAxis, while the centre test compares two screen
 * points. The only shared state is a constant table of ring angles, filled before use and not
 * written afterwards.
 */
#include "editor/graphics/HandleHitPrimitives.h"

#include <array>
#include <cmath>

#include "platform/math/Mathf.h"

namespace fig::editor::handlehit {
namespace {

// The table holds one point more than there are segments, so segment i can read entries i - 1 and
// i without wrapping: the last one runs from entry 31 to entry 32, which is angle 0 again.
constexpr int kRingSegments = 32;

// cos and sin of the ring's 33 points, 0 to 2π in steps of π/16.
struct RingTable {
    std::array<float, kRingSegments + 1> cos{}, sin{};
    RingTable() {
        for (int i = 0; i <= kRingSegments; ++i) {
            const double a = 2.0 * 3.14159265358979323846 * i / kRingSegments;
            cos[size_t(i)] = float(std::cos(a));
            sin[size_t(i)] = float(std::sin(a));
        }
    }
};
// Filled during static initialisation, so HitRing must not be called from another source file's
// static initialiser, which may run earlier.
const RingTable kRing;

// With w = 1 a transform's translation applies, with w = 0 it drops out. HitRing depends on this
// difference when it adds the images of directions to the image of a point.
Vector4 Point(const Vector3& p) { return {p.x, p.y, p.z, 1}; }
Vector4 Direction(const Vector3& v) { return {v.x, v.y, v.z, 0}; }

// The tolerance applies to the squared length, so lengths from about 0.9995 to 1.0005 pass. NaN
// fails the comparison.
bool IsUnitLength(float squaredLength) { return std::abs(squaredLength - 1.0f) < 1e-3f; }

} // namespace

bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool IsUnit(const Vector3& v) { return IsFinite(v) && IsUnitLength(v.SqrMagnitude()); }
bool IsUnit(const Quaternion& q) {
    const float squared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return std::isfinite(squared) && IsUnitLength(squared);
}

bool ScreenPosition(const HandleCameraView& view, const Ray& ray, const Vector3& position, Vector2& screen) {
    const Plane plane(view.Backward(), position);
    float enter = 0;
    if (!plane.Raycast(ray, enter)) {
        screen = Vector2::Zero;
        return false;
    }
    screen = view.WorldToScreen(ray.GetPoint(enter));
    return true;
}

bool HitScreenAxis(Vector2 point, Vector2 begin, Vector2 direction, float length, float margin, float& distance) {
    const Vector2 normal = PerpendicularClockwise(direction).Normalized();
    const Vector2 r = point - begin;
    const float d = std::abs(Vector2::Dot(normal, r));
    const float along = Vector2::Dot(direction, r);
    // With length 50 and margin 10, a point is accepted from -10 to 60 along the segment and up to
    // 10 to either side of it.
    if (along < -margin || along > length + margin || d > margin) {
        distance = Mathf::Infinity;
        return false;
    }
    distance = margin > length ? 0.0f : d;
    return true;
}

// origin is filled even when the ray misses the plane; pointer is then (0, 0), a real screen
// position, so pointerOnPlane has to be checked before pointer is used.
OriginOnScreen OriginOnScreen::Of(const HandleCameraView& view, const Ray& ray, const Vector3& position) {
    OriginOnScreen at;
    at.origin = view.WorldToScreen(position);
    at.pointerOnPlane = ScreenPosition(view, ray, position, at.pointer);
    return at;
}

bool HitAxis(const HandleCameraView& view, const Ray& ray, const Vector3& origin, const Vector3& axis, float margin,
             float& distance) {
    return HitAxis(view, OriginOnScreen::Of(view, ray, origin), origin, axis, margin, distance);
}

bool HitAxis(const HandleCameraView& view, const OriginOnScreen& at, const Vector3& origin, const Vector3& axis,
             float margin, float& distance) {
    const Vector2 begin = at.origin;
    Vector2 along = view.WorldToScreen(origin + axis) - begin;
    const float length = along.Magnitude();
    if (!at.pointerOnPlane) {
        distance = Mathf::Infinity;
        return false;
    }
    const Vector2 pointer = at.pointer;
    // Guards the division by length. An axis without a screen direction falls through to the plain
    // distance check round its origin.
    if (along != Vector2::Zero) {
        along = along / length;
        return HitScreenAxis(pointer, begin, along, length, margin, distance);
    }
    if ((begin - pointer).Magnitude() <= margin) {
        distance = 0;
        return true;
    }
    distance = Mathf::Infinity;
    return false;
}

bool HitQuad(const HandleCameraView& view, const Ray& ray, const Vector3& position, const Vector3& axis,
             const Matrix4x4& matrix, const Matrix4x4& inverse, float size, float& distance) {
    const Plane plane(matrix.MultiplyVector(axis), matrix.GetPosition());
    // Raycast writes distance directly, so it holds the ray distance to the plane even when the
    // square test below fails. It means a hit only together with a true result.
    if (!plane.Raycast(ray, distance)) return false;
    const Vector3 p = inverse.MultiplyPoint3x4(ray.GetPoint(distance));
    const Vector3 c = inverse.MultiplyVector(view.Position() - position);
    // Mirrors each coordinate so that the camera's side counts as positive. With the camera at -3
    // and size 0.23, a value of -0.1 becomes 0.1 and passes, while 0.1 becomes -0.1 and fails. The
    // coordinate along the plane's normal is about zero, and the slack lets it pass when rounding
    // makes it slightly negative.
    const auto inside = [size](float value, float towardsCamera) {
        const float v = towardsCamera >= 0 ? value : -value;
        return v >= -0.01f && v <= size;
    };
    return inside(p.x, c.x) && inside(p.y, c.y) && inside(p.z, c.z);
}

bool HitCenter(const HandleCameraView& view, const Ray& ray, const Vector3& position, float margin, float& distance) {
    return HitCenter(OriginOnScreen::Of(view, ray, position), margin, distance);
}

bool HitCenter(const OriginOnScreen& at, float margin, float& distance) {
    if (!at.pointerOnPlane) {
        distance = Mathf::Infinity;
        return false;
    }
    distance = (at.pointer - at.origin).Magnitude();
    return distance <= margin;
}

bool IntersectSphere(const Ray& ray, const Vector3& center, float radius, float& near, float& far) {
    near = far = 0;
    const Vector3 l = center - ray.origin;
    const float t = Vector3::Dot(l, ray.direction);
    // Squared distance from the centre to the ray's line by Pythagoras, which needs a unit
    // direction. A centre 5 ahead and 3 aside gives 34 - 25 = 9; with radius 5, h is 4, near 1 and
    // far 9. near is negative when the origin is inside the sphere and the centre is ahead.
    const float offAxis = l.SqrMagnitude() - t * t;
    if (t < 0 || offAxis > radius * radius) return false;
    const float h = std::sqrt(radius * radius - offAxis);
    near = t - h;
    far = t + h;
    return true;
}

bool HitRing(const HandleCameraView& view, const Ray& ray, const Vector3& center, const Vector3& axisX,
             const Vector3& axisY, float radius, float margin, float& distance) {
    distance = Mathf::Infinity;
    Vector2 pointer;
    if (!ScreenPosition(view, ray, center, pointer)) return false;
    // Clip coordinates are linear in the point, so each ring point is the centre's image plus the
    // axes' images scaled by cos and sin; a point's view depth relative to the centre likewise.
    const Vector4 c = view.Clip(Point(center));
    const Vector4 x = view.Clip(Direction(axisX * radius)), y = view.Clip(Direction(axisY * radius));
    const Matrix4x4& toView = view.WorldToCamera();
    const float xz = toView.MultiplyVector(axisX * radius).z, yz = toView.MultiplyVector(axisY * radius).z;
    // Angle 0 is projected up front because the first segment starts there, whichever half of the
    // ring that point is on.
    Vector2 previous = view.ClipToScreen(c + x);
    bool previousProjected = true;
    for (int i = 1; i <= kRingSegments; ++i) {
        const float cs = kRing.cos[size_t(i)], sn = kRing.sin[size_t(i)];
        const bool front = xz * cs + yz * sn >= 0.0f;
        if (!front) {
            previousProjected = false;
            continue;
        }
        // After skipped segments, previous is out of date, so the start of this segment is
        // projected now. Back points are thus projected only when a front segment begins at one.
        if (!previousProjected) {
            const float pc = kRing.cos[size_t(i - 1)], ps = kRing.sin[size_t(i - 1)];
            previous = view.ClipToScreen(c + x * pc + y * ps);
        }
        const Vector2 q = view.ClipToScreen(c + x * cs + y * sn);
        const Vector2 along = q - previous;
        previous = q;
        previousProjected = true;
        // A segment that shrinks to one point has no direction to divide out. previous has already
        // moved on, so the next segment still starts in the right place.
        if (along == Vector2::Zero) continue;
        const float length = along.Magnitude();
        float d = 0;
        if (HitScreenAxis(pointer, q - along, along / length, length, margin, d) && d < distance) {
            distance = d;
            return true;
        }
    }
    return false;
}

bool DragPlane(const HandleCameraView& view, const Vector3& position, const Vector3& axis, Plane& plane) {
    // The absolute value treats an axis pointing towards the viewer like one pointing away. A zero
    // axis gives 0 and so takes the camera's backward.
    const float alignment = std::abs(Vector3::Dot(view.Forward(), axis));
    const Vector3 normal = Mathf::Approximately(alignment, 1.0f) ? view.Position() - position : view.Backward();
    if (normal.SqrMagnitude() == 0.0f) return false;
    plane = Plane(normal, position);
    return true;
}

} // namespace fig::editor::handlehit
