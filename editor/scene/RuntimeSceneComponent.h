#pragma once
// RuntimeSceneComponent: the scene window's selection component with camera navigation. The inputs
// call Orbit, Zoom, BeginPan/Pan, FreeMove and Focus with already scaled deltas; each operation
// reads the camera, the pivots and the kept target pose into a NavigationState, runs the matching
// pure step (OrbitStep, ZoomStep, PanStep, FreeMoveStep, FocusPose) and writes the result back, so
// successive operations compose. It reads no input itself.
//
// Lifecycle (after the selection component's own steps):
//   Awake      registers as the window's fallback IRuntimeSceneComponent, makes the value-animation
//              runner "Run" when the scene has none, loads missing cursor images ("Ulm_Eye",
//              "Ulm_Hand", "Ulm_FreeMove"), turns the camera to the pivot and takes its pose as the
//              target pose and its distance to the pivot as the orbit distance. Finds the scene gizmo
//              among its children when none is set, gives it this window and the pivot, and listens
//              to its swing and projection events.
//   Start      adds a RuntimeSceneInput when the object carries no selection input.
//   Update     follows the focused object while the tools' AutoFocus is on, then fades the grid
//              (GridFade) and, in an orthographic view, lines it up with the view axis.
//   OnDestroy  unregisters the fallback, stops listening to the gizmo and gives the cursor back.
//
// While the gizmo swings the view, navigation is locked; when the swing ends the pivot is put back
// in front of the camera at the orbit distance and the camera's pose becomes the target pose.
#include "editor/scene/IRuntimeSceneComponent.h"
#include "editor/scene/NavigationState.h"
#include "editor/scene/RuntimeSelectionComponent.h"
#include "platform/math/Plane.h"

namespace fig {
class Texture2D;
} // namespace fig

namespace fig::editor {

class ValueAnimator;

class RuntimeSceneComponent : public RuntimeSelectionComponent, public IRuntimeSceneComponent {
    FIG_OBJECT(RuntimeSceneComponent, RuntimeSelectionComponent)
public:
    RuntimeSceneComponent() = default;

    // ---- Cursor images -----------------------------------------------------------------------------

    Ref<Texture2D> ViewTexture;     // orbiting
    Ref<Texture2D> MoveTexture;     // panning
    Ref<Texture2D> FreeMoveTexture; // free flight

    // ---- Scene gizmo -------------------------------------------------------------------------------

    RectTransform* SceneGizmoTransform() const override { return m_sceneGizmoTransform.Get(); }
    bool IsSceneGizmoEnabled() const override { return m_isSceneGizmoEnabled && SceneGizmo(); }
    // Stores the flag and shows or hides the gizmo.
    void SetIsSceneGizmoEnabled(bool value) override;
    editor::SceneGizmo* SceneGizmo() const override;

    // ---- Switches and speeds -----------------------------------------------------------------------

    bool CanOrbit() const override { return m_canRotate; }
    void SetCanOrbit(bool value) override { m_canRotate = value; }
    bool CanRotate() const override { return m_canRotate; }
    void SetCanRotate(bool value) override { m_canRotate = value; }
    bool CanZoom() const override { return m_canZoom; }
    void SetCanZoom(bool value) override { m_canZoom = value; }
    bool CanPan() const override { return m_canPan; }
    void SetCanPan(bool value) override { m_canPan = value; }
    bool CanFreeMove() const override { return m_canFreeMove; }
    void SetCanFreeMove(bool value) override { m_canFreeMove = value; }
    float FreeRotationSmoothSpeed() const override { return m_freeRotationSmoothSpeed; }
    void SetFreeRotationSmoothSpeed(float value) override { m_freeRotationSmoothSpeed = value; }
    bool RotationInvertX() const override { return m_rotationInvertX; }
    void SetRotationInvertX(bool value) override { m_rotationInvertX = value; }
    bool RotationInvertY() const override { return m_rotationInvertY; }
    void SetRotationInvertY(bool value) override { m_rotationInvertY = value; }
    float FreeMovementSmoothSpeed() const override { return m_freeMovementSmoothSpeed; }
    void SetFreeMovementSmoothSpeed(float value) override { m_freeMovementSmoothSpeed = value; }
    float ZoomSpeed() const override { return m_zoomSensitivity; }
    void SetZoomSpeed(float value) override { m_zoomSensitivity = value; }
    bool ConstantZoomSpeed() const override { return m_constantZoomSpeed; }
    void SetConstantZoomSpeed(bool value) override { m_constantZoomSpeed = value; }
    float ZoomSensitivity() const override { return m_zoomSensitivity; }
    void SetZoomSensitivity(float value) override { m_zoomSensitivity = value; }
    float MoveSensitivity() const override { return m_moveSensitivity; }
    void SetMoveSensitivity(float value) override { m_moveSensitivity = value; }
    float RotationSensitivity() const override { return m_rotationSensitivity; }
    void SetRotationSensitivity(float value) override { m_rotationSensitivity = value; }
    bool ChangeOrthographicSizeOnly() const override { return m_changeOrthographicSizeOnly; }
    void SetChangeOrthographicSizeOnly(bool value) override { m_changeOrthographicSizeOnly = value; }
    float BoundingSphereRadius() const override { return m_boundingSphereRadius; }
    void SetBoundingSphereRadius(float value) override { m_boundingSphereRadius = value; }
    float MinOrthoSize() const override { return m_minOrthoSize; }
    void SetMinOrthoSize(float value) override { m_minOrthoSize = value; }
    float MaxOrthoSize() const override { return m_maxOrthoSize; }
    void SetMaxOrthoSize(float value) override { m_maxOrthoSize = value; }
    SceneObject* GameObject() const override { return GetSceneObject(); }

    // ---- Pivot and camera --------------------------------------------------------------------------

    // The pivot moves and the camera turns to it; the orbit distance becomes its distance to the
    // target position.
    void SetPivot(const Vector3& value) override;
    // The camera moves and turns to the pivot and its pose becomes the target pose; an orthographic
    // camera takes the size that matches the new orbit distance.
    void SetCameraPosition(const Vector3& value) override;
    void SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) override;
    // With a scene gizmo the switch goes through it, so that both cameras, the button caption and
    // the orthographic size follow; without one the camera switches directly.
    void SetIsOrthographic(bool value) override;
    void Focus() override { Focus(FocusMode::Selected); }
    // Frames the selection (following its active object) or every active exposed object.
    void Focus(FocusMode mode) override;
    // Moves both pivots to the point and animates the camera back along its view direction, the
    // orbit distance and the orthographic size in 0.1 s, easing out.
    void Focus(const Vector3& objPosition, float objSize) override;
    float OrbitDistance() const { return m_orbitDistance; }
    const Vector3& TargetPosition() const { return m_targetPosition; }
    bool IsFocusing() const { return m_isFocusing; }

    // ---- Navigation --------------------------------------------------------------------------------

    void Zoom(float deltaZ, const Quaternion& rotation) override { Zoom(deltaZ, rotation, 0.0001f); }
    void Zoom(float deltaZ, const Quaternion& rotation, float epsilonSq) override;
    void Orbit(float deltaX, float deltaY, float deltaZ) override;
    void BeginPan(const Vector3& mousePosition) override;
    void Pan(const Vector3& mousePosition) override;
    void FreeMove(const Vector2& rotate, const Vector3& move, float forward) override;
    // Picks the cursor image for the gestures asked for, through the editor's cursor lock.
    void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) override;

    void SelectGO(bool multiselect, bool allowUnselect) override {
        RuntimeSelectionComponent::SelectGO(multiselect, allowUnselect);
    }
    void SelectAll() override { RuntimeSelectionComponent::SelectAll(); }
    void SnapToGrid() override { RuntimeSelectionComponent::SnapToGrid(); }

    // ---- Lifecycle ---------------------------------------------------------------------------------

    void Start() override;
    void Update() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;

    const Plane& DragPlane() const { return m_dragPlane; }
    void SetDragPlane(const Plane& plane) { m_dragPlane = plane; }
    const Vector3& LastMousePosition() const { return m_lastMousePosition; }
    void SetLastMousePosition(const Vector3& position) { m_lastMousePosition = position; }
    bool IsInputLocked() const { return m_lockInput; }

private:
    Camera* SceneCamera() const;
    NavigationSettings Settings(const Camera& camera) const;
    NavigationState ReadState(const Camera& camera) const;
    void WriteState(Camera& camera, const NavigationState& state);
    void TakeCameraPoseAsTarget(const Camera& camera);
    void LoadMissingCursorTextures();
    ValueAnimator* Runner();
    void FollowFocusedObject();
    void PrepareSceneGizmo();
    void StopListeningToSceneGizmo();
    void OnOrientationChanging();
    void OnOrientationChanged();
    void OnProjectionChanged();
    void FadeGrid();
    bool CameraMovedSinceLastFrame(const Transform& camera);

    Ref<RectTransform> m_sceneGizmoTransform;
    bool m_isSceneGizmoEnabled = true;
    bool m_canPan = true;
    bool m_canZoom = true;
    bool m_changeOrthographicSizeOnly = false;
    bool m_canRotate = true;
    bool m_canFreeMove = true;
    float m_orbitDistance = 5;
    float m_boundingSphereRadius = 10000;
    float m_minOrthoSize = 0.01f;
    float m_maxOrthoSize = 10000;
    bool m_constantZoomSpeed = false;
    float m_zoomSensitivity = 1;
    float m_moveSensitivity = 1;
    float m_rotationSensitivity = 1;
    float m_freeMovementSmoothSpeed = 10;
    float m_freeRotationSmoothSpeed = 10;
    bool m_rotationInvertX = false;
    bool m_rotationInvertY = false;
    Quaternion m_targetRotation = Quaternion::Identity;
    Vector3 m_targetPosition;
    Quaternion m_prevCamRotation;
    Vector3 m_prevCamPosition;
    bool m_isSceneGizmoOrientationChanging = false;
    Plane m_dragPlane;
    Vector3 m_lastMousePosition;
    bool m_lockInput = false;
    Ref<editor::SceneGizmo> m_sceneGizmo;
    EventToken m_orientationChangingToken, m_orientationChangedToken, m_projectionChangedToken;
    // The running focus animation: which one is the latest, and whether it has not ended yet.
    uint32_t m_focusAnimation = 0;
    bool m_isFocusing = false;
    Ref<Transform> m_autoFocusTransform;
    // The runner this component made, destroyed with it.
    Ref<SceneObject> m_createdRunner;
};

} // namespace fig::editor
