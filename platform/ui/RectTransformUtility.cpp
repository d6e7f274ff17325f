/*
 * Relates screen points to rect transforms by casting a ray at the rect's plane. ScreenRay builds
 * the ray, HitLocalPlane intersects it in the rect's local space, and the conversions and the
 * containment test work on that hit. The conversions write their out parameter only when they
 * return true.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <cmath>

namespace fig {

namespace {

// Where the ray meets the local z = 0 plane of the rect, in local space.
bool HitLocalPlane(const RectTransform& rect, const Ray& ray, Vector3& local, bool fromCamera) {
    const Matrix4x4& toLocal = rect.WorldToLocalMatrix();
    const Vector3 origin = toLocal.MultiplyPoint3x4(ray.origin);
    const Vector3 direction = toLocal.MultiplyVector(ray.direction);
    if (std::fabs(direction.z) < 1e-12f) return false;
    // Solves origin.z + t * direction.z = 0: an origin at z = -1 and a direction of z = 1 give t =
    // 1. The check above keeps a ray parallel to the plane from dividing by almost zero.
    const float t = -origin.z / direction.z;
    // An overlay ray starts at z = -1 merely by convention: an element at z = -50 gives t = -49
    // and still counts as hit.
    if (fromCamera && t < 0.0f) return false;
    local = origin + direction * t;
    return true;
}

} // namespace

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector2& localPoint) {
    Vector3 local;
    if (!HitLocalPlane(rect, ScreenRay(screenPoint, camera), local, camera != nullptr)) return false;
    localPoint = Vector2(local.x, local.y);
    return true;
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* camera, Vector3& worldPoint) {
    Vector3 local;
    if (!HitLocalPlane(rect, ScreenRay(screenPoint, camera), local, camera != nullptr)) return false;
    worldPoint = rect.TransformPoint(local);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    return RectangleContainsRay(rect, ScreenRay(screenPoint, camera), camera != nullptr);
}

Ray RectTransformUtility::ScreenRay(Vector2 screenPoint, const Camera* camera) {
    if (camera) return camera->ScreenPointToRay(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    return Ray(Vector3(screenPoint.x, screenPoint.y, -1.0f), Vector3::Forward);
}

bool RectTransformUtility::RectangleContainsRay(const RectTransform& rect, const Ray& ray, bool fromCamera) {
    Vector3 local;
    // The test is made in local space, where the rect's edges run along the axes however the
    // element is turned in the world.
    return HitLocalPlane(rect, ray, local, fromCamera) && rect.GetRect().Contains(Vector2(local.x, local.y));
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint) {
    if (!camera) return Vector2(worldPoint.x, worldPoint.y);
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return Vector2(screen.x, screen.y);
}

Rect RectTransformUtility::PixelAdjustRect(const RectTransform& rect, const Camera* camera) {
    std::array<Vector3, 4> corners;
    rect.GetWorldCorners(corners);
    // Corners 0 and 2 are the bottom left and top right in the rect's own space, enough to span a
    // rectangle lying along the screen axes.
    const Vector2 min = WorldToScreenPoint(camera, corners[0]);
    const Vector2 max = WorldToScreenPoint(camera, corners[2]);
    // Each edge is rounded by itself, so the size can change a little: 10.4 to 50.6 becomes 10 to
    // 51, a width of 41 instead of 40.2.
    return Rect::MinMaxRect(std::round(min.x), std::round(min.y), std::round(max.x), std::round(max.y));
}

} // namespace fig
