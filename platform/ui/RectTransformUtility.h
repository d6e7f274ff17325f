#pragma once
// RectTransformUtility: screen points against rect transforms. A null camera means a screen-space
// overlay, where world space is screen pixels; otherwise points go through the camera's rays.
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fig {

class Camera;
class RectTransform;

class RectTransformUtility {
public:
    // The point of the rect's plane under the screen point, in the rect's local space; false when
    // the plane is parallel to the view ray or behind the camera.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector2& localPoint);
    // The same point in world space.
    static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                                   const Camera* camera, Vector3& worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint,
                                             const Camera* camera);
    // The view ray through the screen point: the camera's, or down +z onto the screen for an overlay.
    static Ray ScreenRay(Vector2 screenPoint, const Camera* camera);
    // Whether the ray meets the rect; fromCamera: hits behind the ray's start do not count.
    static bool RectangleContainsRay(const RectTransform& rect, const Ray& ray, bool fromCamera);
    static Vector2 WorldToScreenPoint(const Camera* camera, const Vector3& worldPoint);
    // The rect's screen rectangle with its corners rounded to whole pixels.
    static Rect PixelAdjustRect(const RectTransform& rect, const Camera* camera);
};

} // namespace fig
