/*
 * Stands in for a full scene component where a test needs to see which navigation calls its input
 * caused. Calls arriving through the scene interface take one of three paths: navigation goes into
 * public lists that the test reads, selection and handle calls go to the real base component, and
 * the remaining settings answer with constants and ignore writes. Orbit joins the first two paths,
 * since it records and then moves the camera through the forwarded accessors. The projection flag
 * is the one setting held here.
 */
#pragma once
// A navigating scene component for the scene-input tests: the real selection component, with the
// navigation operations recorded. Orbit turns the window camera about the pivot (x about up, y about
// the camera's right) and dollies it by z towards the pivot, so that gestures really move the camera;
// the other operations only record. Everything else forwards to the selection component.
#include <vector>

#include "editor/scene/IRuntimeSceneComponent.h"
#include "editor/scene/RuntimeSelectionComponent.h"

namespace fig::editor::test {

class RecordingSceneComponent : public RuntimeSelectionComponent, public IRuntimeSceneComponent {
    FIG_OBJECT(RecordingSceneComponent, RuntimeSelectionComponent)
public:
    // The arguments of one zoom, kept as passed in; nothing is applied to the camera.
    struct ZoomCall {
        float deltaZ;
        Quaternion rotation;
    };
    // The arguments of one free-flight step, so a test can check turning, sideways movement and
    // forward movement separately.
    struct FreeMoveCall {
        Vector2 rotate;
        Vector3 move;
        float forward;
    };

    // One entry for each Orbit call in call order, with the three deltas as x, y and z. The lists
    // are not cleared by this class, so a test that checks a second gesture has to clear them or
    // count on from the earlier entries.
    std::vector<Vector3> orbits;
    std::vector<ZoomCall> zooms;
    // Starts and moves of pans go to separate lists, so the order between a start and a move
    // cannot be read back from them.
    std::vector<Vector3> beginPans, pans;
    std::vector<FreeMoveCall> freeMoves;
    std::vector<FocusMode> focuses;
    // Backs IsOrthographic and SetIsOrthographic. Setting it does not change the projection of the
    // window's camera.
    bool orthographic = false;

    // ---- Recorded navigation -------------------------------------------------------------------------

    void Zoom(float deltaZ, const Quaternion& rotation) override { zooms.push_back({deltaZ, rotation}); }
    // Drops the last argument and passes the rest to the two-argument overload, so either form
    // adds exactly one entry to the same list.
    void Zoom(float deltaZ, const Quaternion& rotation, float) override { Zoom(deltaZ, rotation); }
    void Orbit(float deltaX, float deltaY, float deltaZ) override;
    // The point is stored as the caller gave it, and neither this nor Pan moves the camera or the
    // pivot.
    void BeginPan(const Vector3& point) override { beginPans.push_back(point); }
    void Pan(const Vector3& point) override { pans.push_back(point); }
    void FreeMove(const Vector2& rotate, const Vector3& move, float forward) override {
        freeMoves.push_back({rotate, move, forward});
    }
    void Focus(FocusMode mode) override { focuses.push_back(mode); }
    bool IsOrthographic() const override { return orthographic; }

    // ---- Forwarded to the selection component ------------------------------------------------------

    RuntimeSelectionFilteringEvent& Filtering() override { return RuntimeSelectionComponent::Filtering(); }
    // The forwards name the base class explicitly. An unqualified call would be virtual, land in
    // this same override again and recurse without end.
    RuntimeSelectionChangingEvent& SelectionChanging() override { return RuntimeSelectionComponent::SelectionChanging(); }
    // Returns the base component's own event by reference, so a listener added here hears the real
    // selection.
    Event<>& SelectionChanged() override { return RuntimeSelectionComponent::SelectionChanged(); }
    // The type needs its namespace because, inside this class, the plain name means the member
    // function. The same holds for the other handle types and for SceneGizmo below.
    editor::PositionHandle* PositionHandle() const override { return RuntimeSelectionComponent::PositionHandle(); }
    editor::RotationHandle* RotationHandle() const override { return RuntimeSelectionComponent::RotationHandle(); }
    editor::ScaleHandle* ScaleHandle() const override { return RuntimeSelectionComponent::ScaleHandle(); }
    BaseHandle* CustomHandle() const override { return RuntimeSelectionComponent::CustomHandle(); }
    void SetCustomHandle(BaseHandle* h) override { RuntimeSelectionComponent::SetCustomHandle(h); }
    bool IsPositionHandleEnabled() const override { return RuntimeSelectionComponent::IsPositionHandleEnabled(); }
    void SetIsPositionHandleEnabled(bool v) override { RuntimeSelectionComponent::SetIsPositionHandleEnabled(v); }
    bool IsRotationHandleEnabled() const override { return RuntimeSelectionComponent::IsRotationHandleEnabled(); }
    void SetIsRotationHandleEnabled(bool v) override { RuntimeSelectionComponent::SetIsRotationHandleEnabled(v); }
    bool IsScaleHandleEnabled() const override { return RuntimeSelectionComponent::IsScaleHandleEnabled(); }
    void SetIsScaleHandleEnabled(bool v) override { RuntimeSelectionComponent::SetIsScaleHandleEnabled(v); }
    bool IsSelectionVisible() const override { return RuntimeSelectionComponent::IsSelectionVisible(); }
    void SetIsSelectionVisible(bool v) override { RuntimeSelectionComponent::SetIsSelectionVisible(v); }
    bool CanSelect() const override { return RuntimeSelectionComponent::CanSelect(); }
    void SetCanSelect(bool v) override { RuntimeSelectionComponent::SetCanSelect(v); }
    bool CanSelectAll() const override { return RuntimeSelectionComponent::CanSelectAll(); }
    void SetCanSelectAll(bool v) override { RuntimeSelectionComponent::SetCanSelectAll(v); }
    float SizeOfGrid() const override { return RuntimeSelectionComponent::SizeOfGrid(); }
    void SetSizeOfGrid(float v) override { RuntimeSelectionComponent::SetSizeOfGrid(v); }
    bool IsGridVisible() const override { return RuntimeSelectionComponent::IsGridVisible(); }
    void SetIsGridVisible(bool v) override { RuntimeSelectionComponent::SetIsGridVisible(v); }
    bool IsGridEnabled() const override { return RuntimeSelectionComponent::IsGridEnabled(); }
    void SetIsGridEnabled(bool v) override { RuntimeSelectionComponent::SetIsGridEnabled(v); }
    bool GridZTest() const override { return RuntimeSelectionComponent::GridZTest(); }
    void SetGridZTest(bool v) override { RuntimeSelectionComponent::SetGridZTest(v); }
    RuntimeWindow* Window() const override { return RuntimeSelectionComponent::Window(); }
    IRuntimeSelection* Selection() const override { return RuntimeSelectionComponent::Selection(); }
    void SetSelection(IRuntimeSelection* s) override { RuntimeSelectionComponent::SetSelection(s); }
    std::vector<Ref<Transform>> GetHandleTargets() const override { return RuntimeSelectionComponent::GetHandleTargets(); }
    // Orbit reads this and CameraPosition and writes through SetCameraPosition, so these must keep
    // forwarding for a recorded orbit to really move the camera.
    Vector3 Pivot() const override { return RuntimeSelectionComponent::Pivot(); }
    void SetPivot(const Vector3& v) override { RuntimeSelectionComponent::SetPivot(v); }
    Vector3 SecondaryPivot() const override { return RuntimeSelectionComponent::SecondaryPivot(); }
    void SetSecondaryPivot(const Vector3& v) override { RuntimeSelectionComponent::SetSecondaryPivot(v); }
    Vector3 CameraPosition() const override { return RuntimeSelectionComponent::CameraPosition(); }
    void SetCameraPosition(const Vector3& v) override { RuntimeSelectionComponent::SetCameraPosition(v); }
    // Unlike its neighbours this stays local and only sets the flag, while the orthographic size
    // below goes to the real component.
    void SetIsOrthographic(bool v) override { orthographic = v; }
    float OrthographicSize() const override { return RuntimeSelectionComponent::OrthographicSize(); }
    void SetOrthographicSize(float v) override { RuntimeSelectionComponent::SetOrthographicSize(v); }
    // The first argument is the camera position and the second the pivot, handed on in a single
    // call.
    void SetCameraPositionAndPivot(const Vector3& p, const Vector3& q) override {
        RuntimeSelectionComponent::SetCameraPositionAndPivot(p, q);
    }
    // Recorded as a focus on the selection, so it looks the same in the list as a call with that
    // mode.
    void Focus() override { Focus(FocusMode::Selected); }
    // This overload leaves no trace in the focus list, so a test cannot detect it there.
    void Focus(const Vector3&, float) override {}
    void SelectGO(bool multiselect, bool allowUnselect) override {
        RuntimeSelectionComponent::SelectGO(multiselect, allowUnselect);
    }
    void SelectAll() override { RuntimeSelectionComponent::SelectAll(); }
    void SnapToGrid() override { RuntimeSelectionComponent::SnapToGrid(); }

    // ---- Inert -------------------------------------------------------------------------------------

    RectTransform* SceneGizmoTransform() const override { return nullptr; }
    // Agrees with the null gizmo and null transform returned here: there is no gizmo to show, and
    // enabling one has no effect.
    bool IsSceneGizmoEnabled() const override { return false; }
    void SetIsSceneGizmoEnabled(bool) override {}
    editor::SceneGizmo* SceneGizmo() const override { return nullptr; }
    // Permissions always read true and their setters do nothing, so a test cannot block a gesture
    // by switching one off here.
    bool CanOrbit() const override { return true; }
    void SetCanOrbit(bool) override {}
    bool CanRotate() const override { return true; }
    void SetCanRotate(bool) override {}
    bool CanZoom() const override { return true; }
    void SetCanZoom(bool) override {}
    bool CanPan() const override { return true; }
    void SetCanPan(bool) override {}
    bool CanFreeMove() const override { return true; }
    void SetCanFreeMove(bool) override {}
    // Smoothing speeds are constants, so what a test sets has no influence on them.
    float FreeRotationSmoothSpeed() const override { return 10; }
    void SetFreeRotationSmoothSpeed(float) override {}
    bool RotationInvertX() const override { return false; }
    void SetRotationInvertX(bool) override {}
    bool RotationInvertY() const override { return false; }
    void SetRotationInvertY(bool) override {}
    float FreeMovementSmoothSpeed() const override { return 10; }
    void SetFreeMovementSmoothSpeed(float) override {}
    // Speeds and sensitivities read 1, which leaves a delta unchanged when multiplied, so recorded
    // numbers are easy to work out by hand.
    float ZoomSpeed() const override { return 1; }
    void SetZoomSpeed(float) override {}
    bool ConstantZoomSpeed() const override { return false; }
    void SetConstantZoomSpeed(bool) override {}
    float ZoomSensitivity() const override { return 1; }
    void SetZoomSensitivity(float) override {}
    float MoveSensitivity() const override { return 1; }
    void SetMoveSensitivity(float) override {}
    float RotationSensitivity() const override { return 1; }
    void SetRotationSensitivity(float) override {}
    bool ChangeOrthographicSizeOnly() const override { return false; }
    void SetChangeOrthographicSizeOnly(bool) override {}
    // The radius and both size limits read 0 whatever is set, and nothing in this class clamps
    // against them.
    float BoundingSphereRadius() const override { return 0; }
    void SetBoundingSphereRadius(float) override {}
    float MinOrthoSize() const override { return 0; }
    void SetMinOrthoSize(float) override {}
    float MaxOrthoSize() const override { return 0; }
    void SetMaxOrthoSize(float) override {}
    // The object that holds this component, so interface users reach the same object as component
    // users.
    SceneObject* GameObject() const override { return GetSceneObject(); }
    // Cursor requests are swallowed; a test cannot observe them through this class.
    void UpdateCursorState(bool, bool, bool, bool) override {}
};

} // namespace fig::editor::test
