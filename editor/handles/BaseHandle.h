#pragma once
// BaseHandle: the abstract base of the transform handles of a scene window. It keeps the targets
// (as assigned, cleaned, and reduced to those without a targeted ancestor), the "CommonCenter"
// pivot object that several targets turn about, the idle following of the first target and the push
// of the handle's own movement onto the targets while dragging, the drag lifecycle with its events,
// undo records around a drag, axis locks and drawing through the window camera's command buffer.
//
// Lifecycle:
//   Awake      joins AllHandles, resolves the shared appearance and the window's hit tester,
//              writes the scene's targets (or the handle's own transform when there are none), then
//              attaches the scene's model (a copy of it when it lies in an object template).
//   Start      finds or adds the BaseHandleInput, finds the command-buffer owner and subscribes to
//              its refresh event, then OnStartOverride.
//   OnEnable   subscribes to the tools and the undo (tokens kept), registers with the hit tester,
//              enables the input and asks for a redraw.
//   OnDisable  undoes all of that, destroys the common centre at the end of the frame and releases
//              the active tool.
//   OnDestroy  leaves AllHandles, destroys its input and the common centre, releases the active tool.
// A drag: BeforeDrag, undo begin group, then per frame OnDrag, target update, Drag; at the end
// OnDrop, undo end group, Drop. Each undo group opens and closes within one call.
//
// With a Model the handle draws through the model instead of the command buffer: the model follows
// the handle's pose at a constant size on screen (SyncModelTransform), shows the selected axis and
// the locks, is switched with the handle and is destroyed with it; the handles' hit tests ask it.
// The scene field "Model" may link a model inside an object template: on creation (at the end of
// Awake) the handle copies it inactive under its own parent, attaches the copy (SetModel) and so
// activates it. The template is never changed or destroyed by the handle; the copy is not saved
// with the scene, which keeps the link to the template instead.
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/core/KuvComponent.h"
#include "editor/core/ServiceLink.h"
#include "editor/graphics/BaseHandleModel.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "editor/model/IRuntimeUndo.h"
#include "editor/model/LockObject.h"
#include "editor/model/RuntimeToolsTypes.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector3.h"

namespace fig {
class Transform;
} // namespace fig

namespace fig::editor {

class BaseHandle;
class BaseHandleInput;
class IKuvCamera;
class RuntimeHandlesComponent;
class RuntimeHandlesHitTester;
class RuntimeTools;

// Raised with the handle; listeners run in the order added.
using BaseHandleKestraEvent = Event<BaseHandle*>;
using TransformList = std::vector<Ref<Transform>>;

class BaseHandle : public KuvComponent {
    FIG_OBJECT(BaseHandle, KuvComponent)
public:
    // Whether the view looks straight along one of the handle's axes.
    enum class Mode : int32_t { XYZ3D = 0, XY2D = 1, XZ2D = 2, YZ2D = 3 };

    BaseHandleKestraEvent BeforeDrag;
    BaseHandleKestraEvent Drag;
    BaseHandleKestraEvent Drop;
    bool HightlightOnHover = true;
    bool EnableUndo = true;
    Ref<RuntimeHandlesHitTester> HitTester;
    Ref<RuntimeHandlesComponent> Appearance;
    // The mesh model the handle is drawn with (the copy, for a template model); empty for
    // command-buffer drawing.
    Ref<BaseHandleModel> Model;

    // Every live handle, in creation order.
    static const std::vector<Ref<BaseHandle>>& AllHandles() { return s_allHandles; }

    // ---- State -------------------------------------------------------------------------------------

    bool IsDragging() const { return m_isDragging; }
    virtual RuntimeTool Tool() const { return RuntimeTool::Custom; }
    // Identity in Global pivot rotation or without targets, else the first active real target's.
    virtual Quaternion Rotation() const;
    RuntimeHandleAxis SelectedAxis() const { return m_selectedAxis; }
    virtual void SetSelectedAxis(RuntimeHandleAxis axis);
    bool UnitSnapping() const { return m_unitSnapping; }
    void SetUnitSnapping(bool value) { m_unitSnapping = value; }
    virtual bool SnapToGrid() const { return m_snapToGrid; }
    virtual void SetSnapToGrid(bool value) { m_snapToGrid = value; }
    virtual float SizeOfGrid() const { return m_sizeOfGrid; }
    virtual void SetSizeOfGrid(float value) { m_sizeOfGrid = value; }
    // The unit-snapping step of the current drag frame; 0 when unit snapping is off.
    float EffectiveGridUnitSize() const { return m_effectiveGridUnitSize; }
    virtual float CurrentGridUnitSize() const { return 0.0f; }
    Mode CurrentMode() const { return m_currentMode; }
    // A change of mode applies the locks again, with the handle's view lock for the new mode.
    void SetCurrentMode(Mode mode);

    // The locks in force: those written here with the handle's view lock (WithViewLock) on top; the
    // tools' locks apply on top through the global lock.
    const std::shared_ptr<LockObject>& SharedLockObject() const { return m_sharedLockObject; }
    void SetSharedLockObject(std::shared_ptr<LockObject> value);
    // A copy of the shared lock object (null when there is none); writing stores a copy.
    std::shared_ptr<LockObject> GetLockObject() const;
    void SetLockObject(const LockObject* value);

    RuntimePivotMode PivotMode() const;
    RuntimePivotRotation PivotRotation() const;
    Vector3 CustomPivot() const;

    // The handle's point: its transform's position unless a handle places it elsewhere.
    virtual Vector3 Position() const;
    virtual void SetPosition(const Vector3& position);

    // ---- Targets -----------------------------------------------------------------------------------

    const TransformList& Targets() const { return m_targets; }
    // Rebuilds the common centre when more than one real target (or a custom pivot) asks for it.
    void SetTargets(const TransformList& value);
    const TransformList& TargetsInternal() const { return m_targets; }
    void SetTargetsInternal(const TransformList& value);
    const TransformList& ActiveTargets() const { return m_activeTargets; }
    const TransformList& ActiveRealTargets() const { return m_activeRealTargets; }
    // The real targets, or Targets when there are none.
    const TransformList& RealTargets() const { return m_realTargets.empty() ? m_targets : m_realTargets; }
    // The first target, or null.
    Transform* Target() const;
    // The pivot object while it exists, else null.
    Transform* CommonCenter() const { return m_commonCenter.Get(); }

    virtual Vector3 GetCenterPosition(Transform& target) const;
    bool UseCommonCenter() const;
    Vector3 GetCommonCenterPosition() const;
    // Re-centres the common centre on the real targets and shares it with the editor's other handles.
    void Refresh();

    // ---- Drag --------------------------------------------------------------------------------------

    void BeginDrag();
    void EndDrag();
    // The axis under the pointer and the distance along the pointer ray; the base hits nothing.
    virtual RuntimeHandleAxis HitTest(float& distance);

    const Plane& DragPlane() const { return m_dragPlane; }
    void SetDragPlane(const Plane& plane) { m_dragPlane = plane; }
    static Plane GetDragPlane(const Matrix4x4& matrix, const Vector3& axis);
    // A plane through the handle that faces the window camera; Plane() without a camera.
    Plane GetDragPlane(const Vector3& axis) const;
    bool GetPointOnDragPlane(const Ray& ray, Vector3& point) const;
    static bool GetPointOnDragPlane(const Plane& plane, const Ray& ray, Vector3& point);
    // Moves position onto the nearest grid point; halves go to the even multiple.
    static Vector3 GetGridOffset(float gridSize, const Vector3& position);

    // ---- Drawing -----------------------------------------------------------------------------------

    IKuvCamera* KuvCamera() const { return m_kuvCamera.Get(); }
    // Attaches a model (not null): it gets the appearance, the window, the sizes and the lock, and is
    // active exactly while the handle is. The previous model is left as it was.
    void SetModel(BaseHandleModel* model);
    bool RefreshOnCameraChanged() const { return m_refreshOnCameraChanged; }
    void SetRefreshOnCameraChanged(bool value) { m_refreshOnCameraChanged = value; }

    // ---- Lifecycle ---------------------------------------------------------------------------------

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnTransformParentChanged() override;

protected:
    BaseHandle() = default;

    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnWindowDeactivated() override;

    // Succeeds when the window is active and there is a target, with the hit tester's axis selected.
    virtual bool OnBeginDrag();
    virtual void OnDrag() {}
    virtual void OnDrop() {}
    // Follows the first target while idle, pushes the handle's movement onto the targets while
    // dragging, then selects the hovered axis.
    virtual void UpdateOverride();
    virtual void OnStartOverride() {}
    virtual void OnEnableOverride() {}
    virtual void OnDisableOverride() {}
    // Appends the handle's drawing while the owner records; the base draws nothing.
    virtual void RefreshCommandBuffer(IKuvCamera* camera);
    // Sets CurrentMode from the view direction (not during a drag).
    void UpdateCurrentMode();
    // The locks a handle applies in `mode`: a handle that locks the axis pointing at the viewer in a
    // 2D view returns a copy with that lock added. The base adds nothing.
    virtual std::shared_ptr<LockObject> WithViewLock(const std::shared_ptr<LockObject>& lock, Mode) const {
        return lock;
    }
    RuntimeTools* Tools() const;
    // Asks the command-buffer owner to record again (the handle's drawing changed).
    void RequestRedraw();
    // Puts the model at Position with Rotation, then SyncScale.
    virtual void SyncModelTransform();

    Plane m_dragPlane;

private:
    // What the drawing was last recorded from: an idle frame records again only when it changed.
    struct DrawnState {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
        RuntimeHandleAxis axis = RuntimeHandleAxis::None;
        uint32_t locks = 0;
        float handleScale = 0;
        bool invertZ = false;
        bool operator==(const DrawnState&) const = default;
    };
    DrawnState CurrentDrawnState() const;

    void OnCommandBufferRefresh(IKuvCamera* camera);
    void TryRefreshCommandBuffer();
    bool TrySelectAxis();
    void BeginRecordTransform();
    void EndRecordTransform();
    void RecordTargets(void (IRuntimeUndo::*record)(Transform*, TransformCallback));
    void FindCommandBufferOwner();
    void SubscribeToOwner();
    void UnsubscribeFromOwner();
    void SubscribeToEditor();
    void UnsubscribeFromEditor();
    void ReleaseActiveTool();
    // Writes Targets_Internal with its reduction to active targets already made.
    void AssignTargetsInternal(const TransformList& value, TransformList activeTargets);
    void BuildCommonCenter();
    Transform* CreateCommonCenter();
    void FitCommonCenterChildren(Transform& pivot);
    bool CanKeepCommonCenter(const TransformList& value) const;
    void DestroyCommonCenter(bool destroyImmediate);
    void CopyCommonCenterToTargets();
    void ShareCommonCenter();
    void RememberCamera();
    bool CameraChanged() const;
    // Keeps the model the same size on screen; a zero scale growing tells the model to rebuild.
    void SyncScale();
    void ShowModel(bool active);
    void GiveModelLock();
    // Model, unless it is an object of a template (which the handle never changes).
    BaseHandleModel* OwnModel() const;
    // The scene field "Model": the template model the copy was made from, else Model.
    Ref<BaseHandleModel> ModelSetting() const { return m_modelTemplate ? m_modelTemplate : Model; }
    // A model of a template is kept for copying on creation; any other becomes Model.
    void SetModelSetting(Ref<BaseHandleModel> value);
    // The inactive copy, under the handle's parent and named like the template's object.
    BaseHandleModel* CopyModelTemplate(const BaseHandleModel& source) const;

    void OnRuntimeToolChanged();
    void OnPivotModeChanged();
    void OnPivotRotationChanged();
    void OnLockAxesChanged();
    void OnUndoOrRedoCompleted();

    inline static std::vector<Ref<BaseHandle>> s_allHandles;

    ServiceLink<IKuvCamera> m_kuvCamera;
    EventToken m_ownerRefreshToken;
    Vector3 m_prevScale;
    Vector3 m_prevCamPosition;
    Quaternion m_prevCamRotation;
    bool m_prevCamOrthographic = false;
    float m_prevCamOrthographicsSize = 0.0f;
    Rect m_prevCamRect;
    bool m_refreshOnCameraChanged = true;
    DrawnState m_drawnState;
    bool m_hasDrawn = false;
    bool m_drawnThisUpdate = false; // recorded since the per-frame step began

    RuntimeHandleAxis m_selectedAxis = RuntimeHandleAxis::None;
    bool m_isDragging = false;
    bool m_unitSnapping = false;
    bool m_snapToGrid = false;
    float m_sizeOfGrid = 0.0f;
    float m_effectiveGridUnitSize = 0.0f;
    std::shared_ptr<LockObject> m_assignedLockObject; // as written, before the view lock
    std::shared_ptr<LockObject> m_sharedLockObject;
    Mode m_currentMode = Mode::XYZ3D;

    TransformList m_activeTargets;
    TransformList m_activeRealTargets;
    TransformList m_realTargets;
    Ref<Transform> m_commonCenter;
    TransformList m_commonCenterTarget;
    // The pivot's local scale when created and its parent's world matrix then: a kept pivot gets
    // that scale back, and is kept only while the parent has not moved.
    Vector3 m_commonCenterScale = Vector3::One;
    Matrix4x4 m_commonCenterParentWorld;
    Ref<BaseHandleInput> m_input;
    TransformList m_targets;
    Ref<BaseHandleModel> m_modelTemplate;

    // Subscriptions to the tools and the undo of the editor they were made on.
    ServiceLink<IKuv> m_subscribedEditor;
    EventToken m_pivotRotationToken, m_pivotModeToken, m_toolChangedToken, m_lockAxesToken;
    EventToken m_undoCompletedToken, m_redoCompletedToken;
};

} // namespace fig::editor
