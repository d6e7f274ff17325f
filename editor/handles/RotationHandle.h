#pragma once
// RotationHandle: the rotate tool's handle, with three axis rings, an outer screen ring and an inner
// free-rotation disc. The turn is built from the pointer's screen movement (RotationDragStart and
// RotationDrag), optionally snapped to GridSize degrees, and applied to every active target in its
// own frame. Exposed targets keep continuous Euler angles (ContinuousEuler), so two full turns read
// 720°, not 0. Outside the 3D viewing mode only the ring facing the viewer turns.
//
// The rings are drawn at Target rotation * StartingRotationInv: they follow the target's axes in
// Local pivot rotation, and in Global pivot rotation start aligned with the world at each drag (the
// frame is re-based before the first frame, when enabled, on every pivot-rotation change and after
// every drop).
//
// Lifecycle: Start and OnEnable re-base the frame; OnEnable subscribes that step to the tools'
// PivotRotationChanged (token kept), OnDisable unsubscribes.
#include <vector>

#include "editor/graphics/UlmDrawingSettings.h"
#include "editor/handles/BaseHandle.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"

namespace fig::editor {

class ExposeToEditor;

class RotationHandle : public BaseHandle {
    FIG_OBJECT(RotationHandle, BaseHandle)
public:
    RotationHandle() = default;

    float GridSize = 15.0f;
    float XSpeed = 0.5f;
    float YSpeed = 0.5f;

    RuntimeTool Tool() const override { return RuntimeTool::Rotate; }
    float CurrentGridUnitSize() const override { return GridSize; }

    // The rotation the rings were last aligned to, and its inverse; identity unless Global.
    Quaternion StartingRotation() const;
    Quaternion StartingRotationInv() const;
    // The rotation of Target in Global pivot rotation, else of the first active real target.
    Quaternion TargetRotation() const;

    RuntimeHandleAxis HitTest(float& distance) override;

protected:
    // Adds the rotation locks of the viewing mode: only the ring facing the viewer stays free.
    std::shared_ptr<LockObject> WithViewLock(const std::shared_ptr<LockObject>& lock,
                                             Mode mode) const override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void UpdateOverride() override;
    void RefreshCommandBuffer(IKuvCamera* camera) override;
    // The model's rings turn like the drawn ones: Target rotation * StartingRotationInv.
    void SyncModelTransform() override;
    void OnStartOverride() override;
    void OnEnableOverride() override;
    void OnDisableOverride() override;

private:
    // The rings' displayed orientation.
    Quaternion DisplayRotation() const;
    void FillSettings();
    void UpdateMatricesAndRotations(bool forceUpdate);
    void OnPivotRotationChanged();
    // The exposed-object component of each active real target, with fresh per-target arrays.
    void CollectExposedTargets();
    // Adds each exposed target's turn since it was last seen to its accumulated Euler angles.
    void AccumulateEuler();

    float m_deltaX = 0.0f, m_deltaY = 0.0f;
    Vector2 m_prevPointer;
    Quaternion m_targetInverse = Quaternion::Identity;
    Matrix4x4 m_targetInverseMatrix = Matrix4x4::Identity;
    Vector3 m_startingRotationAxis;
    Quaternion m_targetRotation = Quaternion::Identity;
    Quaternion m_startingRotation = Quaternion::Identity;
    Quaternion m_startinRotationInv = Quaternion::Identity;
    std::vector<Vector3> m_accumulatedEuler;
    std::vector<Vector3> m_startingEuler;
    std::vector<Quaternion> m_localRotationsBuffer;
    std::vector<Ref<ExposeToEditor>> m_exposedTargets;
    bool m_forceScreenRotationMode = false;
    UlmDrawingSettings m_settings;
    ServiceLink<IKuv> m_pivotEditor;
    EventToken m_pivotRotationToken;
};

} // namespace fig::editor
