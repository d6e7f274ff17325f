#pragma once
// RectTool: the rect tool's handle. It shows a rectangle round the bounds of the selection in the
// plane of the bounds that faces the camera most (XY, XZ or YZ), with a point at each corner and at
// the centre. Dragging a corner or an edge resizes the targets (local scale, or the size of UI layout
// rectangles with their anchors kept) so that the bounds follow the rectangle, the opposite corner or
// edge staying put; dragging the centre moves them. Several targets are gathered under the common
// centre (the pivot mode is always Center), which sits at the centre of the rectangle. Every enabled
// rect tool is connected: a rectangle dragged in one window is shown in the others.
//
// It draws through two child objects, "Lines" and "Points", whose renderers the window camera's
// renderers cache draws. Undo records around a drag are the base class's; after an undo the
// rectangle is rebuilt from the targets.
//
// Lifecycle: Awake (base, then the two children with their meshes and materials); OnEnable
// (rebuild, join the connected tools, hand the renderers to the cache); OnDisable (leave and take
// them back); each frame while idle the point or edge under the pointer is highlighted.
#include <array>
#include <memory>
#include <vector>

#include "editor/handles/BaseHandle.h"
#include "editor/handles/RectToolGeometry.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/TextLabel.h"

namespace fig::editor {

class RectTool : public BaseHandle {
    FIG_OBJECT(RectTool, BaseHandle)
public:
    RectTool() = default;

    float GridSize = 1;
    // Width and height labels; either may be missing.
    Ref<TextLabel> TxtSize1, TxtSize2;

    RuntimeTool Tool() const override { return RuntimeTool::Rect; }
    float SizeOfGrid() const override { return GridSize; }
    void SetSizeOfGrid(float value) override { GridSize = value; }
    float CurrentGridUnitSize() const override { return SizeOfGrid(); }
    RuntimePivotMode PivotMode() const override { return RuntimePivotMode::Center; }
    Vector3 GetCommonCenterPosition() const override;
    void Refresh() override;

    // Labels in metres with two decimals (true) or in feet and inches.
    bool Metric() const { return m_metric; }
    void SetMetric(bool value);

    // Recomputes the bounds from the targets and rebuilds both meshes.
    void RecalculateBoundsAndRebuild();
    // Shows `bounds` (in the meshes' local space) without asking the targets.
    void SetBounds(const Bounds& bounds);

    const Bounds& CurrentBounds() const { return m_bounds; }
    RuntimeHandleAxis CurrentAxis() const { return m_currentAxis; }
    int SelectedPointIndex() const { return m_selectedPointIndex; }
    int SelectedEdgeIndex() const { return m_selectedEdgeIndex; }
    Transform* LinesTransform() const;
    Transform* PointsTransform() const;
    Mesh* LinesMesh() const { return m_linesMesh.get(); }
    Mesh* PointsMesh() const { return m_pointsMesh.get(); }
    // The enabled rect tools.
    static const std::vector<Ref<RectTool>>& ConnectedTools() { return s_connectedTools; }

    void LateUpdate() override;

protected:
    void AwakeOverride() override;
    void OnDestroyOverride() override;
    void OnEnableOverride() override;
    void OnDisableOverride() override;
    void OnStartOverride() override;
    void OnTargetsInternalChanged() override;
    void UpdateOverride() override;
    bool OnBeginDrag() override;
    void OnDrag() override;
    void OnDrop() override;

private:
    Ref<MeshRenderer> MakeChild(const char* name, std::unique_ptr<Mesh>& mesh, std::unique_ptr<Material>& material,
                                const char* shader, float scale);
    std::vector<Renderer*> ChildRenderers() const;
    void AddRenderersToCache();
    void RemoveRenderersFromCache();
    // The plane facing the camera most, unlocked planes preferred; dot is its signed dot product.
    RuntimeHandleAxis GetAxis(float& dot) const;
    bool IsLocked(RuntimeHandleAxis plane) const;
    bool IsInRectTransformMode() const;
    // True when any bounds were found.
    bool GatherWorldBounds(Bounds& bounds) const;
    void PlaceMeshes();
    void ClearMeshes();
    // Rebuilds both meshes from m_bounds and the colours.
    void BuildMeshes();
    Color PlaneColor() const;
    void ResetColors();
    void SelectPointOrEdge();
    bool ScreenPoints(std::array<Vector2, 5>& out) const;
    void RecordReferences();
    void DragCentre(const Vector3& hit);
    void ApplyResize(const RectToolGeometry::Resize& resize);
    void UpdateConnectedTools();
    void UpdateText();
    void UpdateFontSize();
    std::string LabelText(float value) const;

    inline static std::vector<Ref<RectTool>> s_connectedTools;

    bool m_metric = true;
    Quaternion m_rotation = Quaternion::Identity;
    Vector3 m_position;
    Vector3 m_localScale = Vector3::One;
    float m_currentDot = 0;
    RuntimeHandleAxis m_currentAxis = RuntimeHandleAxis::None;
    int m_selectedPointIndex = -1;
    int m_selectedEdgeIndex = -1;
    Vector3 m_beginDragPoint;
    Vector3 m_beginDragOffset;
    bool m_isInRectTransformMode = false;
    std::vector<Vector3> m_referencePoints;
    Bounds m_referenceBounds;
    std::vector<Vector3> m_referenceScale;
    std::vector<Vector3> m_referencePositions;
    std::vector<Vector2> m_referenceRectSizes;
    Ref<MeshRenderer> m_linesRenderer, m_pointsRenderer;
    std::unique_ptr<Mesh> m_linesMesh, m_pointsMesh;
    std::unique_ptr<Material> m_linesMaterial, m_pointsMaterial;
    Bounds m_bounds;
    std::array<Color, 5> m_pointColors;
    std::array<Color, 4> m_edgeColors;
};

} // namespace fig::editor
