#pragma once
// PositionHandle: the move tool's handle. While dragging it moves only its own transform, by the
// pointer's movement on the drag plane chosen when the drag began (PositionDrag), and the base
// carries that movement over to the targets. It offers unit snapping (with an optional snap onto
// the grid), refuses moves beyond 95 % of the camera's far clip, and on drop puts the targets on the
// grid when SnapToGrid is set. With SnapToGround the targets are put on the surface beneath them
// (tilted to its normal) on drop, and every frame of a drag along any part but the Y arrow. When the
// view looks straight along one of its axes, that axis is locked on top of the lock assigned from
// outside.
//
// Snapping mode (the vertex-snapping key held, or the tools' snapping on) shows a snap point: idle,
// it jumps to the targets' vertex (or bounding-box corner, by the tools' snapping mode) nearest the
// pointer; pressed within 10 pixels of it, it is dragged onto the vertex or box corner of another
// object in view nearest the pointer, and the targets follow so that their point lands there.
#include <span>
#include <vector>

#include "editor/graphics/UlmDrawingSettings.h"
#include "editor/handles/BaseHandle.h"
#include "editor/handles/HandleFrame.h"
#include "platform/math/Bounds.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"

namespace fig {
class Camera;
class Mesh;
class SceneObject;
} // namespace fig

namespace fig::editor {

class ExposeToEditor;
class HandleCameraView;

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
    // Entering the mode gathers the snap targets and candidates (unless every position axis is
    // locked); leaving it drops the selected axis and, with the tools' snapping off, the snap point.
    void SetIsInVertexSnappingMode(bool value);

    // The snap point: the transform's position plus the snap offset; writing places the transform
    // so that the snap point lands on the value.
    Vector3 Position() const override;
    void SetPosition(const Vector3& position) override;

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
    void OnDisableOverride() override;

private:
    // The nearest candidate so far of a snapping search, in screen distance from the pointer.
    struct SnapSearch {
        const HandleCameraView& view;
        Vector2 pointer;
        float best;
        Vector3 point;
        bool found = false;
        // Takes the nearest of `points` placed by `placement` when nearer than the best so far.
        void Consider(const Matrix4x4& placement, std::span<const Vector3> points);
    };

    bool IsSnapping() const;
    // Shows or hides the snap point on a position handle model.
    void SetModelVertexSnapping(bool value);
    // Gathers the snap targets with their bounds and the exposed objects in view that may be snapped
    // onto.
    void BeginSnap();
    void OnSnappingChanged();
    void ForgetSnapData();
    void SubscribeToSnapping();
    void UnsubscribeFromSnapping();
    // Whether the pointer lies within 10 pixels (in x and in y) of the snap point on screen.
    bool HitSnapHandle() const;
    // The snapping step of a frame in snapping mode, when the pointer moved.
    void Snap(const Camera& camera, Vector2 pointer);
    void SnapToVertexWhileDragging(const HandleCameraView& view, Vector2 pointer);
    // The mesh vertices of `object` and the corners of a box placed by `placement`.
    static void GetMinPoint(SnapSearch& search, const SceneObject& object);
    static void GetMinPoint(SnapSearch& search, const Bounds& bounds, const Matrix4x4& placement);
    // The shared mesh of the first mesh filter, skinned mesh renderer or mesh collider of the object
    // or its descendants, with the transform of the component that holds it.
    static const Mesh* GetMesh(const SceneObject& object, const Transform*& meshTransform);

    // The handle frame and its inverse, from the handle's pose and the appearance's Z inversion.
    void UpdateMatrices();
    void SnapActiveTargetsToGrid();
    // Grounds the active targets and puts the handle on the first of them.
    void SnapToGroundAndFollow();

    Vector3 m_cursorPosition;
    Vector3 m_currentPosition;
    Vector3 m_prevPoint;
    HandleFrame m_frame;
    bool m_snapToGround = false;
    bool m_isInVertexSnappingMode = false;
    Vector2 m_prevMousePosition;
    std::vector<int> m_targetLayers;
    TransformList m_snapTargets;
    std::vector<Bounds> m_snapTargetsBounds;
    std::vector<Ref<ExposeToEditor>> m_allExposedToEditor;
    Vector3 m_handleOffset;
    ServiceLink<IKuv> m_snappingEditor; // the editor whose IsSnappingChanged is subscribed
    EventToken m_isSnappingToken;
    UlmDrawingSettings m_settings;
};

} // namespace fig::editor
