#pragma once
// HandleCameraView: what the handle hit tests need of a camera, copied out so that they run without
// the scene: its world-to-camera, camera-to-world and projection matrices and its pixel rectangle.
// Screen points follow the camera's: pixels from the bottom left of the target. Nothing allocates.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fig {
class Camera;
}

namespace fig::editor {

class HandleCameraView {
public:
    HandleCameraView() = default;
    // cameraToWorld is worldToCamera's inverse; both are OpenGL-style (camera space looks down -z).
    HandleCameraView(const Matrix4x4& worldToCamera, const Matrix4x4& cameraToWorld, const Matrix4x4& projection,
                     const Rect& pixelRect);

    // The camera's matrices as it keeps them, its view-projection product included.
    static HandleCameraView For(const Camera& camera);
    // A camera at `eye` looking at `target` with its +y as close to `up` as possible.
    static HandleCameraView LookAt(const Vector3& eye, const Vector3& target, const Vector3& up,
                                   const Matrix4x4& projection, const Rect& pixelRect);

    // True when every matrix entry is finite and the rectangle is finite with a positive size.
    bool Validate() const;

    const Matrix4x4& WorldToCamera() const { return m_worldToCamera; }
    const Matrix4x4& CameraToWorld() const { return m_cameraToWorld; }
    Vector3 Position() const { return m_position; }
    // The direction the camera looks along (camera-to-world applied to (0, 0, -1)).
    Vector3 Forward() const { return m_forward; }
    // The camera's backward direction as its camera-to-world matrix gives it: (0, 0, 1) applied.
    Vector3 Backward() const { return -m_forward; }

    // Clip coordinates of a point (w = 1) or a direction (w = 0); linear, so ring points can be
    // formed from the clip images of a centre and two axes.
    Vector4 Clip(const Vector4& homogeneous) const { return m_viewProjection * homogeneous; }
    // The screen point of clip coordinates, as the camera's WorldToScreenPoint (without its depth).
    Vector2 ClipToScreen(const Vector4& clip) const;
    Vector2 WorldToScreen(const Vector3& world) const { return ClipToScreen(Clip({world.x, world.y, world.z, 1})); }
    // View-space z of a point: larger is nearer the viewer (points in front have negative z).
    float ViewZ(const Vector3& world) const { return m_worldToCamera.MultiplyPoint3x4(world).z; }

private:
    // Position and forward from the camera-to-world matrix.
    void PlaceEye();

    Matrix4x4 m_worldToCamera = Matrix4x4::Identity;
    Matrix4x4 m_cameraToWorld = Matrix4x4::Identity;
    Matrix4x4 m_viewProjection = Matrix4x4::Identity;
    Rect m_pixelRect;
    Vector3 m_position;
    Vector3 m_forward = Vector3::Back;
};

} // namespace fig::editor
