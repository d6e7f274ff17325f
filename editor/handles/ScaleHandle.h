#pragma once
// ScaleHandle: the scale tool's handle, with three axis handles and a centre for uniform scaling.
// During a drag it keeps one factor per axis, starting at (1, 1, 1): an axis handle adds the
// pointer's movement on the drag plane in handle lengths (ScaleAxisDrag), the centre adds the
// pointer's screen movement in quarters of the window's larger side (ScaleUniformDrag). Every frame
// each active target's local scale becomes its scale at drag start times the factor, snapped and
// bounded from below by ScaleApply. The drawn handle shows the snapped factor and returns to unit
// size on drop. When the view looks straight along one of its axes, that scale axis is locked on top
// of the lock assigned from outside.
//
// Lifecycle: Awake (base, then unit factors); Start (base, which adds a BaseHandleInput when the
// object has none). Every hit test stores the handle frame, its inverse and the screen scale that
// the next drag frames use.
#include <limits>
#include <vector>

#include "editor/graphics/UlmDrawingSettings.h"
#include "editor/handles/BaseHandle.h"
#include "editor/handles/HandleFrame.h"
#include "platform/math/Matrix4x4.h"

namespace fig::editor {

class ScaleHandle : public BaseHandle {
    FIG_OBJECT(ScaleHandle, BaseHandle)
public:
    ScaleHandle() = default;

    // Snap the resulting scale (true) rather than the factor (false).
    bool AbsoluteGrid = false;
    float GridSize = 0.1f;
    // Per-axis lower bound of the resulting local scale; no bound by default.
    Vector3 MinScale = {-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(),
                        -std::numeric_limits<float>::max()};

    RuntimeTool Tool() const override { return RuntimeTool::Scale; }
    bool SnapToGrid() const override { return AbsoluteGrid; }
    void SetSnapToGrid(bool value) override { AbsoluteGrid = value; }
    float SizeOfGrid() const override { return GridSize; }
    void SetSizeOfGrid(float value) override { GridSize = value; }
    float CurrentGridUnitSize() const override { return SizeOfGrid(); }

    // Every axis handle scales all three axes.
    bool IsUniform() const { return m_isUniform; }
    // A scale model shows the value too.
    void SetIsUniform(bool value);

    // The factor the handle draws: the snapped factor, or the snapped scale in absolute mode.
    const Vector3& RoundedScale() const { return m_roundedScale; }

    // The centre is reported as Free.
    RuntimeHandleAxis HitTest(float& distance) override;

protected:
    // Adds the lock of the scale axis pointing at the viewer outside the 3D mode.
    std::shared_ptr<LockObject> WithViewLock(const std::shared_ptr<LockObject>& lock,
                                             Mode mode) const override;
    void AwakeOverride() override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void UpdateOverride() override;
    void RefreshCommandBuffer(IKuvCamera* camera) override;
    // A scale model is told IsUniform before the first frame.
    void OnStartOverride() override { TryUpdateModelProperties(); }

private:
    void TryUpdateModelProperties();
    // Shows the factor on a model while scaling.
    void SetModelScale(const Vector3& scale);
    // The handle frame and its inverse from the handle's pose and the appearance, and with
    // `withScreenScale` the screen scale a drag reads.
    void UpdateMatrices(bool withScreenScale);
    // The target's rotation the factor is taken in: its world rotation in Global pivot rotation.
    Quaternion ReferenceRotation(const Transform& target) const;
    bool DragAxis();
    bool DragUniform();
    void ApplyScale();

    Vector3 m_prevPoint;
    HandleFrame m_frame;
    Vector3 m_roundedScale = Vector3::One;
    Vector3 m_scale = Vector3::One;
    std::vector<Vector3> m_refScales;
    float m_screenScale = 0;
    bool m_isUniform = false;
    UlmDrawingSettings m_settings;
};

} // namespace fig::editor
