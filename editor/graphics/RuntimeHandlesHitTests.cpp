// The hit-test and drag-plane members of RuntimeHandlesComponent: each fills a core from the camera,
// the ray and the handle's drawing settings, runs it and hands back its answer.
#include "editor/graphics/HandleDragPlane.h"
#include "editor/graphics/HandleHitPrimitives.h"
#include "editor/graphics/HandleHitTests.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"

namespace fig::editor {
namespace {

// Copies the input that the hit-test cores share. The scene camera is reduced to a
// HandleCameraView, and the screen scale is measured at the handle's own position, so a distant
// handle gets its own scale. The fixed handle scale goes in separately. Fields that belong to one
// kind of core are left alone and must be set by the caller before the core runs.
void Fill(HandleHitInput& in, const RuntimeHandlesComponent& handles, const Camera& camera, const Ray& ray,
          const UlmDrawingSettings& settings) {
    in.view = HandleCameraView::For(camera);
    in.ray = ray;
    in.position = settings.Position;
    in.rotation = settings.Rotation;
    in.screenScale = handles.HandleScreenScale(settings.Position, camera);
    in.handleScale = handles.HandleScale();
    in.margin = handles.SelectionMarginInPixels();
    in.invertZ = handles.InvertZAxis();
}

// Runs a filled core and splits its HandleHit into the returned axis and the distance. The hit
// starts as None at infinity, so a core that records nothing reports exactly that, and a caller
// comparing distances sees a miss as farther than any real hit.
template <typename Core>
RuntimeHandleAxis Answer(const Core& core, float& distance) {
    HandleHit hit{RuntimeHandleAxis::None, Mathf::Infinity};
    core.Run(hit);
    distance = hit.distance;
    return hit.axis;
}

// For cores that need nothing beyond the shared input. A test with extra fields has to set them
// between Fill and Answer, as HitTestPositionHandle does, and so cannot go through here.
template <typename Core>
RuntimeHandleAxis FillAndAnswer(const RuntimeHandlesComponent& handles, const Camera& camera, const Ray& ray,
                                const UlmDrawingSettings& settings, float& distance) {
    Core core;
    Fill(core, handles, camera, ray, settings);
    return Answer(core, distance);
}

} // namespace

RuntimeHandleAxis RuntimeHandlesComponent::HitTestPositionHandle(const Camera& camera, const Ray& ray,
                                                                 const UlmDrawingSettings& settings,
                                                                 float& distance) const {
    // Written out instead of using FillAndAnswer because the arrow-only flag and the three
    // position locks must be in the core before Answer runs it.
    PositionHandleHitTest core;
    Fill(core, *this, camera, ray, settings);
    core.arrowOnly = PositionHandleArrowOnly();
    // The lock object is optional. Without one, the core keeps the lock values it was constructed
    // with.
    if (settings.LockObject) {
        core.lockX = settings.LockObject->PositionX();
        core.lockY = settings.LockObject->PositionY();
        core.lockZ = settings.LockObject->PositionZ();
    }
    return Answer(core, distance);
}

RuntimeHandleAxis RuntimeHandlesComponent::HitTestRotationHandle(const Camera& camera, const Ray& ray,
                                                                 const UlmDrawingSettings& settings,
                                                                 float& distance) const {
    // Leaves the core's startingRotationInv at its constructed value. The HitAxis overload that
    // takes drawing settings is the one that supplies it.
    return FillAndAnswer<RotationHandleHitTest>(*this, camera, ray, settings, distance);
}

RuntimeHandleAxis RuntimeHandlesComponent::HitTestScaleHandle(const Camera& camera, const Ray& ray,
                                                              const UlmDrawingSettings& settings,
                                                              float& distance) const {
    return FillAndAnswer<ScaleHandleHitTest>(*this, camera, ray, settings, distance);
}

// The axis line starts at the matrix's translation. MultiplyVector ignores translation but keeps
// rotation and scale: with a matrix that moves by (5, 0, 0) and scales by 2, the axis (0, 1, 0)
// becomes (0, 2, 0) starting at (5, 0, 0).
bool RuntimeHandlesComponent::HitAxis(const Camera& camera, const Ray& ray, const Vector3& axis,
                                      const Matrix4x4& matrix, float& distanceToAxis) const {
    return handlehit::HitAxis(HandleCameraView::For(camera), ray, matrix.GetPosition(), matrix.MultiplyVector(axis),
                              SelectionMarginInPixels(), distanceToAxis);
}

// Tests the rings alone, through RunRings, where HitTestRotationHandle calls the core's full Run.
// The result starts as None at infinity, just as in Answer.
RuntimeHandleAxis RuntimeHandlesComponent::HitAxis(const Camera& camera, const Ray& ray,
                                                   const UlmDrawingSettings& settings,
                                                   const Quaternion& startingRotationInv, float& distance) const {
    RotationHandleHitTest core;
    Fill(core, *this, camera, ray, settings);
    // Has to be set before RunRings. Fill does not touch this field.
    core.startingRotationInv = startingRotationInv;
    HandleHit hit{RuntimeHandleAxis::None, Mathf::Infinity};
    core.RunRings(hit);
    distance = hit.distance;
    return hit.axis;
}

bool RuntimeHandlesComponent::HitAxis(const Camera& camera, const Ray& ray, const Matrix4x4& transform,
                                      const Matrix4x4& objToWorld, float& minDistance) const {
    // The right-hand matrix applies first, so transform places the ring in the object's space and
    // objToWorld then carries it into the world. The ring lies in the plane of the mapped right
    // and up vectors, which also take on any scale in the two matrices.
    const Matrix4x4 ring = objToWorld * transform;
    return handlehit::HitRing(HandleCameraView::For(camera), ray, ring.GetPosition(),
                              ring.MultiplyVector(Vector3::Right), ring.MultiplyVector(Vector3::Up), 1.0f,
                              SelectionMarginInPixels(), minDistance);
}

// The quad test needs the matrix in both directions, and the inverse is worked out on each call,
// so the matrix must be invertible. Unlike the axis, ring and centre tests, no pixel margin is
// passed on.
bool RuntimeHandlesComponent::HitQuad(const Camera& camera, const Ray& ray, const Vector3& position,
                                      const Vector3& axis, const Matrix4x4& matrix, float size,
                                      float& distance) const {
    return handlehit::HitQuad(HandleCameraView::For(camera), ray, position, axis, matrix, matrix.Inverse(), size,
                              distance);
}

// Works purely in screen space: the caller has already projected the axis and supplies its start,
// vector and magnitude. This member adds just the selection margin, in pixels like its other
// inputs.
bool RuntimeHandlesComponent::HitScreenAxis(const Vector2& screenPosition, const Vector2& screenVectorBegin,
                                            const Vector2& screenVector, float screenVectorMag,
                                            float& distanceToAxis) const {
    return handlehit::HitScreenAxis(screenPosition, screenVectorBegin, screenVector, screenVectorMag,
                                    SelectionMarginInPixels(), distanceToAxis);
}

bool RuntimeHandlesComponent::HitCenter(const Camera& camera, const Ray& ray, const Vector3& position,
                                        float& distance) const {
    return handlehit::HitCenter(HandleCameraView::For(camera), ray, position, SelectionMarginInPixels(), distance);
}

// Uses no component state. A line can cross a sphere twice, hence the two distances.
bool RuntimeHandlesComponent::Intersect(const Ray& r, const Vector3& sphereCenter, float sphereRadius,
                                        float& hit1Distance, float& hit2Distance) {
    return handlehit::IntersectSphere(r, sphereCenter, sphereRadius, hit1Distance, hit2Distance);
}

// Builds the plane from the view, the handle's pose and the dragged axis. No ray is involved, so a
// caller can get the plane once and then pass it to GetPointOnDragPlane with each new ray.
Plane RuntimeHandlesComponent::GetDragPlane(const Camera& camera, const Vector3& axis,
                                            const UlmDrawingSettings& settings) {
    HandleDragPlane core{HandleCameraView::For(camera), settings.Position, settings.Rotation, axis};
    Plane plane;
    core.Run(plane);
    return plane;
}

bool RuntimeHandlesComponent::GetPointOnDragPlane(const Plane& dragPlane, const Ray& ray, Vector3& point) {
    // Gives the output a defined value first, so a run that finds no intersection and writes
    // nothing leaves zero there. Callers must go by the returned bool, since zero can also be a
    // real point on the plane.
    point = Vector3::Zero;
    return PointOnDragPlane{dragPlane, ray}.Run(point);
}

bool RuntimeHandlesComponent::GetScreenPosition(const Camera& camera, const Ray& ray, const Vector3& position,
                                                Vector2& screenPosition) {
    return handlehit::ScreenPosition(HandleCameraView::For(camera), ray, position, screenPosition);
}

Vector2 RuntimeHandlesComponent::PerpendicularClockwise(const Vector2& vector2) {
    return handlehit::PerpendicularClockwise(vector2);
}

} // namespace fig::editor
