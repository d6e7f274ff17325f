#pragma once
// RuntimeSelectionComponent: the per-window selection controller. A click (SelectGO, called by the
// scene inputs) picks the object under the window pointer and changes the selection; repeated clicks
// with the pointer unmoved cycle through overlapping objects. Exactly one handle, the current tool's,
// is attached to the selection; grid snapping settings go to the handles; the two pivot objects are
// the frame the scene camera orbits. It reads no input itself.
//
// Lifecycle:
//   Awake      registers as the window's fallback IScenePivot and IRuntimeSelectionComponent,
//              finds missing handles among its children (inactive ones too), wakes each handle while
//              keeping it hidden and listens to its BeforeDrag and Drop, subscribes to the editor
//              selection and the tool change (tokens kept), makes the missing pivots, applies the grid
//              settings and attaches the current tool's handle to an existing selection.
//   Start      wakes again any handle that is still inactive, so that it has run its own start.
//   OnDestroy  unregisters both fallbacks, drops every subscription and destroys the pivots it made.
//
// In the renderer modes, clicks pick through a SelectionPicker made on creation.
//
// Not built yet, so absent here: picking UI under the pointer and UI boxes, the box selection, the
// rect tool, the grid object and the outline manager (SizeOfGrid reads 0.5 and ignores writes until
// a grid exists), the terrain click, and the desktop input added when no selection input exists.
#include <array>
#include <memory>
#include <vector>

#include "editor/core/KuvComponent.h"
#include "editor/core/ServiceLink.h"
#include "editor/model/IRuntimeSelection.h"
#include "editor/model/RuntimeToolsTypes.h"
#include "editor/scene/IRuntimeSelectionComponent.h"
#include "editor/scene/FilteringArgs.h"
#include "editor/scene/ISelectionPicker.h"
#include "platform/math/Ray.h"
#include "platform/physics/RaycastHit.h"

namespace fig {
class Camera;
class Renderer;
class SceneObject;
} // namespace fig

namespace fig::editor {

class RuntimeTools;

class RuntimeSelectionComponent : public KuvComponent, public virtual IRuntimeSelectionComponent {
    FIG_OBJECT(RuntimeSelectionComponent, KuvComponent)
public:
    // How a click finds scene objects.
    enum class SelectionMode : int32_t { UseColliders = 0, UseRenderers = 1, UseRenderersBeforeColliders = 2 };

    RuntimeSelectionComponent() = default;

    RuntimeSelectionFilteringEvent& Filtering() override { return m_filtering; }
    RuntimeSelectionChangingEvent& SelectionChanging() override { return m_selectionChanging; }
    Event<>& SelectionChanged() override { return m_selectionChanged; }

    // ---- Pivot and camera --------------------------------------------------------------------------

    bool IsOrthographic() const override;
    void SetIsOrthographic(bool value) override;
    float OrthographicSize() const override;
    void SetOrthographicSize(float value) override;
    Vector3 CameraPosition() const override;
    void SetCameraPosition(const Vector3& value) override;
    Vector3 Pivot() const override;
    void SetPivot(const Vector3& value) override;
    Vector3 SecondaryPivot() const override;
    void SetSecondaryPivot(const Vector3& value) override;
    void SetCameraPositionAndPivot(const Vector3& position, const Vector3& pivot) override;
    void Focus() override {}
    void Focus(FocusMode) override {}
    void Focus(const Vector3&, float) override {}
    Transform* PivotTransform() const { return m_pivot.Get(); }
    Transform* SecondaryPivotTransform() const { return m_secondaryPivot.Get(); }

    // ---- Handles -----------------------------------------------------------------------------------

    editor::PositionHandle* PositionHandle() const override;
    editor::RotationHandle* RotationHandle() const override;
    editor::ScaleHandle* ScaleHandle() const override;
    BaseHandle* CustomHandle() const override;
    void SetCustomHandle(BaseHandle* handle) override;
    bool IsPositionHandleEnabled() const override;
    void SetIsPositionHandleEnabled(bool value) override;
    bool IsRotationHandleEnabled() const override;
    void SetIsRotationHandleEnabled(bool value) override;
    bool IsScaleHandleEnabled() const override;
    void SetIsScaleHandleEnabled(bool value) override;

    // ---- Switches and grid -------------------------------------------------------------------------

    bool IsSelectionVisible() const override { return m_isSelectionVisible; }
    void SetIsSelectionVisible(bool value) override { m_isSelectionVisible = value; }
    bool CanSelect() const override { return m_canSelect; }
    void SetCanSelect(bool value) override { m_canSelect = value; }
    bool CanSelectAll() const override { return m_canSelectAll; }
    void SetCanSelectAll(bool value) override { m_canSelectAll = value; }
    bool CanSelectExposedOnly() const { return m_canSelectExposedOnly; }
    void SetCanSelectExposedOnly(bool value) { m_canSelectExposedOnly = value; }
    SelectionMode GetSelectionMode() const { return m_selectionMode; }
    void SetSelectionMode(SelectionMode mode) { m_selectionMode = mode; }
    // The pixel picker of the renderer modes; the component keeps it. One set before the component
    // wakes replaces the SelectionPicker it would make for its window.
    void SetSelectionPicker(std::unique_ptr<ISelectionPicker> picker) { m_selectionPicker = std::move(picker); }

    float SizeOfGrid() const override;
    void SetSizeOfGrid(float value) override;
    bool IsGridVisible() const override { return m_isGridVisible; }
    void SetIsGridVisible(bool value) override;
    bool IsGridEnabled() const override { return m_isGridEnabled; }
    void SetIsGridEnabled(bool value) override;
    bool GridZTest() const override { return m_gridZTest; }
    void SetGridZTest(bool value) override;

    // ---- Selection ---------------------------------------------------------------------------------

    RuntimeWindow* Window() const override { return KuvComponent::Window(); }
    IRuntimeSelection* Selection() const override;
    // The editor's own selection clears the override. The override must outlive its use here.
    void SetSelection(IRuntimeSelection* selection) override;
    std::vector<Ref<Transform>> GetHandleTargets() const override;

    // A click over the window ended: selects the object under the pointer (the next of several
    // overlapping ones when the pointer has not moved), or clears the selection on empty space
    // without multiselect.
    virtual void SelectGO(bool multiselect, bool allowUnselect);
    // Moves the selection by one offset so that its first object lands on the grid, as one undo step.
    virtual void SnapToGrid();
    virtual void SelectAll();
    virtual bool CanSelectObject(const SceneObject* object) const;
    virtual bool CanTransformObject(const SceneObject* object) const;

    // ---- Lifecycle ---------------------------------------------------------------------------------

    void Start() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;

    // Every hit along the pointer ray outside the ignore-raycast layer whose object may be selected,
    // fewest ancestors first.
    virtual std::vector<RaycastHit> Raycast3DObjects();
    // The picker's renderers under the pointer whose objects may be selected, fewest ancestors first.
    virtual std::vector<Ref<Renderer>> PickRenderers();
    std::vector<Ref<Transform>> GetTargets() const { return GetHandleTargets(); }

private:
    template <class T, class ObjectOf> void SelectAmong(const std::vector<T>& candidates, ObjectOf objectOf,
                                                         bool multiselect, bool allowUnselect);
    template <class T, class ObjectOf> int NextCandidate(const std::vector<T>& candidates, ObjectOf objectOf);
    void SelectCandidate(SceneObject* candidate, bool multiselect, bool allowUnselect);
    bool RaiseSelectionChanging(std::vector<Ref<Object>>& selected);
    void TryToClearSelection();
    std::vector<RaycastHit> FilterHits(std::vector<RaycastHit> hits);
    // The picker's filter: vetoes an empty object, and one without an ExposeToEditor of its own
    // when only exposed objects may be selected.
    void OnSelectionFiltering(FilteringArgs& args) const;

    void FindMissingHandles();
    void PrepareHandle(BaseHandle* handle);
    // Position, rotation, scale.
    std::array<BaseHandle*, 3> ToolHandles() const;
    std::array<BaseHandle*, 3> GridHandles() const;
    void ListenToHandle(BaseHandle* handle);
    void StopListeningToHandle(BaseHandle* handle);
    void WakeHidden(BaseHandle* handle);
    Transform* CreatePivot(const char* name);

    void OnRuntimeToolChanged();
    void OnEditorSelectionChanged(const ObjectArray& unselected);
    void OnRuntimeSelectionChanged(const ObjectArray& unselected);
    void HandleRuntimeSelectionChange(IRuntimeSelection& selection, const ObjectArray& unselected);
    void UpdateHandlesState();
    void ApplyToolToHandles();
    void ApplyToolToHandle(BaseHandle* handle, RuntimeTool tool, bool enabled, Transform* anchor);
    void RefreshHandle(BaseHandle* handle, bool enabled);
    void SetHandlesActive(bool isActive);
    void OnBeforeDrag(BaseHandle* handle);
    void OnDrop(BaseHandle* handle);

    void ApplySizeOfGrid();
    void ApplyIsGridEnabled();

    Camera* WindowCamera() const;
    RuntimeTools* Tools() const;

    RuntimeSelectionFilteringEvent m_filtering;
    RuntimeSelectionChangingEvent m_selectionChanging;
    Event<> m_selectionChanged;
    Ref<editor::PositionHandle> m_positionHandle;
    Ref<editor::RotationHandle> m_rotationHandle;
    Ref<editor::ScaleHandle> m_scaleHandle;
    Ref<BaseHandle> m_customHandle;
    Ref<Transform> m_pivot;
    Ref<Transform> m_secondaryPivot;
    bool m_isPositionHandleEnabled = true;
    bool m_isRotationHandleEnabled = true;
    bool m_isScaleHandleEnabled = true;
    bool m_isSelectionVisible = true;
    bool m_canSelect = true;
    bool m_canSelectAll = true;
    bool m_canSelectExposedOnly = true;
    std::unique_ptr<ISelectionPicker> m_selectionPicker;
    SelectionMode m_selectionMode = SelectionMode::UseColliders;
    bool m_isGridVisible = true;
    bool m_isGridEnabled = false;
    bool m_gridZTest = true;
    ServiceLink<IRuntimeSelection> m_selectionOverride;
    Ray m_prevPointer;
    bool m_wasUnitSnappingEnabled = false;

    // The pivots this component made, destroyed with it.
    std::vector<Ref<SceneObject>> m_createdPivots;
    // Subscriptions, on the editor they were made on.
    ServiceLink<IKuv> m_subscribedEditor;
    EventToken m_editorSelectionToken, m_toolChangedToken, m_overrideSelectionToken;
};

} // namespace fig::editor
