/*
 * Captures a camera's matrices and pixel rectangle and derives from them what hit tests use. Both
 * the constructor and For fill the matrices first and then call PlaceEye, which reads the
 * camera-to-world matrix. Validate is a separate step that neither of them runs.
 */
#include "editor/graphics/HandleCameraView.h"

#include <cmath>

#include "platform/render/Camera.h"

namespace fig::editor {

HandleCameraView::HandleCameraView(const Matrix4x4& worldToCamera, const Matrix4x4& cameraToWorld,
                                   const Matrix4x4& projection, const Rect& pixelRect)
    : m_worldToCamera(worldToCamera),
      m_cameraToWorld(cameraToWorld),
      m_viewProjection(projection * worldToCamera),
      m_pixelRect(pixelRect) {
    PlaceEye();
}

HandleCameraView HandleCameraView::For(const Camera& camera) {
    HandleCameraView view;
    view.m_worldToCamera = camera.WorldToCameraMatrix();
    view.m_cameraToWorld = camera.CameraToWorldMatrix();
    view.m_viewProjection = camera.ViewProjectionMatrix();
    view.m_pixelRect = camera.PixelRect();
    view.PlaceEye();
    return view;
}

void HandleCameraView::PlaceEye() {
    // The camera sits at the origin of its own space. The direction goes through MultiplyVector,
    // so translation doesn't affect it, and is normalized to remove scale.
    m_position = m_cameraToWorld.MultiplyPoint3x4(Vector3::Zero);
    m_forward = m_cameraToWorld.MultiplyVector({0, 0, -1}).Normalized();
}

HandleCameraView HandleCameraView::LookAt(const Vector3& eye, const Vector3& target, const Vector3& up,
                                          const Matrix4x4& projection, const Rect& pixelRect) {
    const Matrix4x4 cameraToWorld = Matrix4x4::CameraToWorldLookAt(eye, target, up);
    return {cameraToWorld.Inverse(), cameraToWorld, projection, pixelRect};
}

bool HandleCameraView::Validate() const {
    for (int i = 0; i < 16; ++i)
        if (!std::isfinite(m_worldToCamera[i]) || !std::isfinite(m_cameraToWorld[i]) ||
            !std::isfinite(m_viewProjection[i]))
            return false;
    const Rect& r = m_pixelRect;
    // The size test also rejects a default view, if its rectangle has no area.
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height) &&
           r.width > 0 && r.height > 0;
}

Vector2 HandleCameraView::ClipToScreen(const Vector4& clip) const {
    // A w of 0, as a direction can give, is replaced by 1 to avoid dividing by zero.
    const float w = clip.w != 0.0f ? clip.w : 1.0f;
    // Maps -1..1 to 0..1. Clip x = 1, y = 0, w = 2 gives 0.75 and 0.5, which is pixel (600, 300)
    // in an 800 by 600 rectangle at the origin.
    const float x = clip.x / w * 0.5f + 0.5f, y = clip.y / w * 0.5f + 0.5f;
    return {m_pixelRect.x + x * m_pixelRect.width, m_pixelRect.y + y * m_pixelRect.height};
}

} // namespace fig::editor
