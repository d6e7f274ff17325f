#pragma once
// IRuntimeSceneComponent: the scene window's selection component with camera navigation, as the
// scene inputs and the scene gizmo see it: the navigation switches and speeds, and the operations
// that orbit, pan, zoom, fly and pick the cursor. Pointer positions are screen pixels (the third
// component plays no part); deltas arrive already scaled by the inputs.
#include "editor/scene/IRuntimeSelectionComponent.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"

namespace fig {
class RectTransform;
class SceneObject;
} // namespace fig

namespace fig::editor {

class SceneGizmo;

// Virtual, so that the navigating component shares the selection component's implementation of it.
class IRuntimeSceneComponent : public virtual IRuntimeSelectionComponent {
public:
    // ---- Scene gizmo -------------------------------------------------------------------------------

    virtual RectTransform* SceneGizmoTransform() const = 0;
    // True only while the flag is set and a gizmo exists; writing also shows or hides the gizmo.
    virtual bool IsSceneGizmoEnabled() const = 0;
    virtual void SetIsSceneGizmoEnabled(bool value) = 0;
    virtual editor::SceneGizmo* SceneGizmo() const = 0;

    // ---- Switches and speeds -----------------------------------------------------------------------

    // CanOrbit and CanRotate are one flag; ZoomSpeed and ZoomSensitivity one value.
    virtual bool CanOrbit() const = 0;
    virtual void SetCanOrbit(bool value) = 0;
    virtual bool CanRotate() const = 0;
    virtual void SetCanRotate(bool value) = 0;
    virtual bool CanZoom() const = 0;
    virtual void SetCanZoom(bool value) = 0;
    virtual bool CanPan() const = 0;
    virtual void SetCanPan(bool value) = 0;
    virtual bool CanFreeMove() const = 0;
    virtual void SetCanFreeMove(bool value) = 0;
    virtual float FreeRotationSmoothSpeed() const = 0;
    virtual void SetFreeRotationSmoothSpeed(float value) = 0;
    virtual bool RotationInvertX() const = 0;
    virtual void SetRotationInvertX(bool value) = 0;
    virtual bool RotationInvertY() const = 0;
    virtual void SetRotationInvertY(bool value) = 0;
    virtual float FreeMovementSmoothSpeed() const = 0;
    virtual void SetFreeMovementSmoothSpeed(float value) = 0;
    virtual float ZoomSpeed() const = 0;
    virtual void SetZoomSpeed(float value) = 0;
    virtual bool ConstantZoomSpeed() const = 0;
    virtual void SetConstantZoomSpeed(bool value) = 0;
    virtual float ZoomSensitivity() const = 0;
    virtual void SetZoomSensitivity(float value) = 0;
    virtual float MoveSensitivity() const = 0;
    virtual void SetMoveSensitivity(float value) = 0;
    virtual float RotationSensitivity() const = 0;
    virtual void SetRotationSensitivity(float value) = 0;
    virtual bool ChangeOrthographicSizeOnly() const = 0;
    virtual void SetChangeOrthographicSizeOnly(bool value) = 0;
    virtual float BoundingSphereRadius() const = 0;
    virtual void SetBoundingSphereRadius(float value) = 0;
    virtual float MinOrthoSize() const = 0;
    virtual void SetMinOrthoSize(float value) = 0;
    virtual float MaxOrthoSize() const = 0;
    virtual void SetMaxOrthoSize(float value) = 0;
    virtual SceneObject* GameObject() const = 0;

    // ---- Navigation --------------------------------------------------------------------------------

    virtual void Zoom(float deltaZ, const Quaternion& rotation) = 0;
    virtual void Zoom(float deltaZ, const Quaternion& rotation, float epsilonSq) = 0;
    virtual void Orbit(float deltaX, float deltaY, float deltaZ) = 0;
    virtual void BeginPan(const Vector3& mousePosition) = 0;
    virtual void Pan(const Vector3& mousePosition) = 0;
    // rotate: look deltas; move: (right, forward, up) deltas; forward: wheel delta.
    virtual void FreeMove(const Vector2& rotate, const Vector3& move, float forward) = 0;
    virtual void UpdateCursorState(bool isPointerOverEditorArea, bool pan, bool rotate, bool freeMove) = 0;

    // ---- Selection commands the inputs call ----------------------------------------------------------

    virtual void SelectGO(bool multiselect, bool allowUnselect) = 0;
    virtual void SelectAll() = 0;
    virtual void SnapToGrid() = 0;
};

} // namespace fig::editor
