#pragma once
// HandleHitPrimitives: the geometric pieces the handle hit tests are built from. They trust their
// caller (finite values, unit ray direction, a valid view); the validated entry points are in
// HandleHitTests.h and HandleDragPlane.h. Screen distances are pixels; `margin` is the selection
// margin in pixels. A miss writes an infinite distance unless a function says otherwise.
// Nothing allocates.
#include "editor/graphics/HandleCameraView.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

namespace fig::editor::handlehit {

// Input checks shared by the validated cores: finite components; unit length within 1e-3 of the
// squared length.
bool IsFinite(const Vector3& v);
bool IsUnit(const Vector3& v);
bool IsUnit(const Quaternion& q);

// The 2-D vector (-y, x).
constexpr Vector2 PerpendicularClockwise(Vector2 v) { return {-v.y, v.x}; }

// The pointer's screen point: the ray meets the plane through `position` that faces the camera
// (normal = the camera's backward), and the hit point is projected. False (screen (0, 0)) when the
// ray is parallel to that plane or points away from it.
bool ScreenPosition(const HandleCameraView& view, const Ray& ray, const Vector3& position, Vector2& screen);

// The screen points of an origin and of the pointer on the camera-facing plane through it
// (ScreenPosition): the axes and the centre tested from one origin share them.
struct OriginOnScreen {
    Vector2 origin;
    Vector2 pointer;
    bool pointerOnPlane = false;
    static OriginOnScreen Of(const HandleCameraView& view, const Ray& ray, const Vector3& position);
};

// The 2-D segment from `begin` along the unit vector `direction` for `length` pixels. Hit when the
// point lies within `margin` of the line and between -margin and length + margin along it; the
// distance is the distance from the line, or 0 when the segment is shorter than the margin.
bool HitScreenAxis(Vector2 point, Vector2 begin, Vector2 direction, float length, float margin, float& distance);

// One straight axis from `origin` along the world vector `axis`, tested on screen. An axis seen
// end-on (its screen length approximately zero) is hit within `margin` of its origin's screen
// point, with distance 0.
bool HitAxis(const HandleCameraView& view, const Ray& ray, const Vector3& origin, const Vector3& axis, float margin,
             float& distance);
// The same with the origin's screen points already known (`at` is OriginOnScreen::Of the origin).
bool HitAxis(const HandleCameraView& view, const OriginOnScreen& at, const Vector3& origin, const Vector3& axis,
             float margin, float& distance);

// The plane square of the position handle with normal `axis` in `matrix`'s frame (`inverse` is
// that matrix's inverse): the quarter of that plane on the side of the camera as seen from
// `position`, from the centre out to `size` (with 0.01 of slack behind the centre). The distance
// is the ray distance to the plane; no hit when the ray does not meet it in front.
bool HitQuad(const HandleCameraView& view, const Ray& ray, const Vector3& position, const Vector3& axis,
             const Matrix4x4& matrix, const Matrix4x4& inverse, float size, float& distance);

// The pixel distance from the pointer to `position` on screen; hit within `margin`.
bool HitCenter(const HandleCameraView& view, const Ray& ray, const Vector3& position, float margin, float& distance);
bool HitCenter(const OriginOnScreen& at, float margin, float& distance);

// Ray against sphere. No hit when the centre lies behind the ray origin (also with the origin
// inside) or the ray passes outside; then both distances are 0.
bool IntersectSphere(const Ray& ray, const Vector3& center, float radius, float& near, float& far);

// One ring: the circle of `radius` round `center` spanned by the unit vectors `axisX` (angle 0) and
// `axisY` (angle 90°), walked in 32 segments; only segments whose end lies at least as near the
// viewer as the centre (the front half) are tested on screen. The first segment hit ends the walk.
bool HitRing(const HandleCameraView& view, const Ray& ray, const Vector3& center, const Vector3& axisX,
             const Vector3& axisY, float radius, float margin, float& distance);

// The camera-facing plane through `position` for a drag along `axis` (world direction, may be
// zero): facing the camera's position when the axis points along the view, else the camera's
// backward. False when that normal has no length (the camera sits on the handle).
bool DragPlane(const HandleCameraView& view, const Vector3& position, const Vector3& axis, Plane& plane);

} // namespace fig::editor::handlehit
