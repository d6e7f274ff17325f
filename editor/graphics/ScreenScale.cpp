/*
 * Turns a camera's view of one point into a world-space scale: For collects the inputs, and Run
 * checks them with Validate, which keeps pixelHeight positive, before dividing by it.
 */
#include "editor/graphics/ScreenScale.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace fig::editor {

bool ScreenScale::Validate() const {
    if (!std::isfinite(pixelHeight) || pixelHeight <= 0) return false;
    if (!std::isfinite(pixelsPerUnit) || pixelsPerUnit <= 0) return false;
    if (orthographic) return std::isfinite(orthographicSize);
    return std::isfinite(depth) && std::isfinite(fieldOfView) && fieldOfView > 0 && fieldOfView < 180;
}

bool ScreenScale::Run(float& out) const {
    if (!Validate()) return false;
    constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;
    // With a field of view of 60, a depth of 10 and 900 pixels at 90 per unit, size is about
    // 11.547 and the scale 1.1547.
    const float size = orthographic ? 2.0f * orthographicSize
                                    : 2.0f * depth * std::tan(fieldOfView * 0.5f * kDegreesToRadians);
    out = size / pixelHeight * pixelsPerUnit;
    return true;
}

ScreenScale ScreenScale::For(const Vector3& position, const Camera& camera) {
    const Transform* eye = camera.GetSceneObject()->GetTransform();
    ScreenScale s;
    s.pixelHeight = camera.PixelRect().height;
    s.orthographic = camera.Orthographic();
    s.orthographicSize = camera.OrthographicSize();
    s.fieldOfView = camera.FieldOfView();
    // Stereo takes the straight-line distance, which turning the eye does not change.
    s.depth = camera.StereoEnabled() ? Vector3::Distance(eye->Position(), position)
                                     : Vector3::Dot(position - eye->Position(), eye->Forward());
    return s;
}

} // namespace fig::editor
