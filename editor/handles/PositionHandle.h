#pragma once
// PositionHandle: the move tool's handle. While dragging it moves only its own transform, by the
// pointer's movement on the drag plane chosen when the drag began (PositionDrag), and the base
// carries that movement over to the targets. It offers unit snapping (with an optional snap onto
// the grid), refuses moves beyond 95 % of the camera's far clip, and on drop puts the targets on the
// grid when SnapToGrid is set. With SnapToGround the targets are put on the surface beneath them
// (tilted to its normal) on drop, and every frame of a drag along any part but the Y arrow. When the
// view looks straight along one of its axes, that axis is locked on top of the lock assigned from
// outside.
#include "editor/graphics/UlmDrawingSettings.h"
#include "editor/handles/BaseHandle.h"
#include "platform/math/Matrix4x4.h"

namespace fig {
class Camera;
}

namespace fig::editor {

class PositionHandle : public BaseHandle {
    FIG_OBJECT(PositionHandle, BaseHandle)
public:
    PositionHandle() = default;

    float GridSize = 1.0f;

    RuntimeTool Tool() const override { return RuntimeTool::Move; }
    float SizeOfGrid() const override { return GridSize; }
    void SetSizeOfGrid(float value) override { GridSize = value; }
    float CurrentGridUnitSize() const override { return GridSize; }

    bool SnapToGround() const { return m_snapToGround; }
    void SetSnapToGround(bool value) { m_snapToGround = value; }
    bool IsInVertexSnappingMode() const { return m_isInVertexSnappingMode; }
    // Leaving the mode drops the selected axis.
    void SetIsInVertexSnappingMode(bool value);

    RuntimeHandleAxis HitTest(float& distance) override;

    // Puts each target on the nearest physics surface below the top of the camera's view, skipping
    // hits on the target and its children; with `rotate` its up axis is tilted onto the surface
    // normal. A target with no surface beneath it stays where it is.
    static void SnapActiveTargetsToGround(const TransformList& targets, const Camera& camera, bool rotate);

protected:
    // Adds the lock of the axis pointing at the viewer outside the 3D mode.
    std::shared_ptr<LockObject> WithViewLock(const std::shared_ptr<LockObject>& lock,
                                             Mode mode) const override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;
    void UpdateOverride() override;
    void RefreshCommandBuffer(IKuvCamera* camera) override;
    void OnEnableOverride() override;

private:
    // The handle frame and its inverse, from the handle's pose and the appearance's Z inversion.
    void UpdateMatrices();
    void SnapActiveTargetsToGrid();
    // Grounds the active targets and puts the handle on the first of them.
    void SnapToGroundAndFollow();

    Vector3 m_cursorPosition;
    Vector3 m_currentPosition;
    Vector3 m_prevPoint;
    Matrix4x4 m_matrix = Matrix4x4::Identity;
    Matrix4x4 m_inverse = Matrix4x4::Identity;
    bool m_snapToGround = false;
    bool m_isInVertexSnappingMode = false;
    UlmDrawingSettings m_settings;
};

} // namespace fig::editor
