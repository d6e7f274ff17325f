#pragma once
// RuntimeHandlesComponent: the shared appearance of every transform handle: the colour set, the size
// settings, prebuilt meshes and materials, and the operations that record a position, rotation or
// scale handle or the scene-orientation gizmo into a command buffer. Handles call the Do...
// operations from their camera's refresh; everything is drawn at a constant size on screen (one
// handle unit at HandleScale 1 is 90 pixels of the camera's height, ScreenScale.h).
//
// Touch-first sizes (both off at 0, their default; nothing changes until one is set):
//   HandleSizeMillimetres       one handle unit is this long on the display's glass instead of 90
//                               pixels, from Screen::Dpi, so a handle has one physical size on every
//                               density.
//   SelectionMarginMillimetres  the hit tolerance is SelectionMargin() times this many millimetres
//                               instead of times SelectionMarginPixels pixels. It also makes drags
//                               keep the grab offset: a dragged arrow moves by the finger's movement
//                               along it, so the point grabbed stays level with the finger.
//
// Lifecycle:
//   Awake      remembers HandleScale and InvertZAxis and builds materials, then meshes.
//   Update     rebuilds both when HandleScale or InvertZAxis changed since they were built.
//   OnDestroy  clears the shared instance if it is this one and destroys meshes and materials.
//
// Drawing records shared meshes with per-draw property blocks ("_Color") from the settings object;
// it never builds meshes or allocates once the settings' blocks exist and the buffer has held the
// same draws before. Main thread only.
#include <span>

#include "editor/graphics/IRuntimeHandlesComponent.h"
#include "editor/graphics/RuntimeHandleAxis.h"
#include "editor/graphics/RuntimeHandlesMaterials.h"
#include "editor/graphics/RuntimeHandlesMeshes.h"
#include "editor/graphics/UlmColors.h"
#include "editor/graphics/UlmDrawingSettings.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Plane.h"
#include "platform/math/Ray.h"
#include "platform/math/Vector2.h"

namespace fig {
class Camera;
class CommandBuffer;
} // namespace fig

namespace fig::editor {

class RuntimeHandlesComponent : public Behaviour, public IRuntimeHandlesComponent {
    FIG_OBJECT(RuntimeHandlesComponent, Behaviour)
public:
    // Radii of the rotation handle's rings, for its hit test.
    static constexpr float innerRadius = 1.0f;
    static constexpr float outerRadius = 1.2f;
    // Blocks each drawing operation uses from its settings.
    static constexpr int kPositionBlocks = 11, kRotationBlocks = 5, kScaleBlocks = 3, kSceneGizmoBlocks = 6;

    // ---- Settings ------------------------------------------------------------------------------------

    const UlmColors& Colors() const override { return m_colors; }
    void SetColors(const UlmColors& colors) override { m_colors = colors; }
    float HandleScale() const override { return m_handleScale; }
    void SetHandleScale(float scale) override { m_handleScale = scale; }
    float SelectionMargin() const override { return m_selectionMargin * HandleScale(); }
    void SetSelectionMargin(float margin) override { m_selectionMargin = margin; }
    // The margin as written, without HandleScale.
    float StoredSelectionMargin() const { return m_selectionMargin; }
    float SelectionMarginPixels() const override { return m_selectionMarginPixels; }
    void SetSelectionMarginPixels(float pixels) override { m_selectionMarginPixels = pixels; }
    bool InvertZAxis() const override { return m_invertZAxis; }
    void SetInvertZAxis(bool invert) override { m_invertZAxis = invert; }
    bool PositionHandleArrowOnly() const override { return m_positionHandleArrowOnly; }
    void SetPositionHandleArrowOnly(bool arrowOnly) override { m_positionHandleArrowOnly = arrowOnly; }
    float SceneGizmoScale() const override { return m_sceneGizmoScale; }
    void SetSceneGizmoScale(float scale) override { m_sceneGizmoScale = scale; }
    void ApplySettings() override;
    // Touch-first sizes (above); 0 turns each off. Negative or non-finite values are refused with
    // std::out_of_range.
    float HandleSizeMillimetres() const { return m_handleSizeMillimetres; }
    void SetHandleSizeMillimetres(float millimetres);
    float SelectionMarginMillimetres() const { return m_selectionMarginMillimetres; }
    void SetSelectionMarginMillimetres(float millimetres);
    // Whether a drag keeps the offset between the pointer and the point it grabbed.
    bool KeepsGrabOffset() const { return m_selectionMarginMillimetres > 0; }

    // The direction every Z-axis shape is built along: backward when InvertZAxis is set.
    Vector3 Forward() const { return m_invertZAxis ? Vector3::Back : Vector3::Forward; }

    const RuntimeHandlesMeshes& Meshes() const { return m_meshes; }
    const RuntimeHandlesMaterials& Materials() const { return m_materials; }

    // ---- Shared instance -----------------------------------------------------------------------------

    // When `handles` is empty, fills it with the shared instance: the one set before, else one found
    // in the scene, else a new one on an object "RuntimeHandlesComponent" under the editor root.
    static void InitializeIfRequired(Ref<RuntimeHandlesComponent>& handles);
    static Ref<RuntimeHandlesComponent> Instance() { return m_instance; }

    // ---- Drawing -------------------------------------------------------------------------------------

    static float GetScreenScale(const Vector3& position, const Camera& camera);
    // The screen scale of this component's handles: GetScreenScale, or with HandleSizeMillimetres
    // set, the scale at which one unit is that long on the display.
    float HandleScreenScale(const Vector3& position, const Camera& camera) const;

    // The axis lines of the position and scale handles: sub-meshes X, Y, Z of Axes with blocks 0-2.
    // A selected free axis is drawn in the selection colour; a locked one in the disabled colour, and
    // only when drawLocked is set and that colour is not fully transparent.
    void DoAxes(CommandBuffer& commandBuffer, std::span<MaterialPropertyBlock> propertyBlocks,
                const Matrix4x4& transform, RuntimeHandleAxis selectedAxis, bool xLocked, bool yLocked, bool zLocked,
                bool drawLocked);
    void DoPositionHandle(CommandBuffer& commandBuffer, const Camera& camera, UlmDrawingSettings& settings,
                          bool snapMode = false);
    void DoRotationHandle(CommandBuffer& commandBuffer, const Camera& camera, UlmDrawingSettings& settings,
                          bool cameraFacingBillboardMode);
    void DoScaleHandle(CommandBuffer& commandBuffer, const Camera& camera, UlmDrawingSettings& settings,
                       bool isUniform);
    // Records one draw (sub-mesh 0, pass 0) only when `draw` is set.
    static void DrawMesh(CommandBuffer& commandBuffer, bool draw, Mesh* mesh, const Matrix4x4& matrix,
                         Material* material);

    // The scene-orientation gizmo; needs kSceneGizmoBlocks blocks. `selection` is the direction of
    // the hovered axis ((1, 1, 1) for the centre cube, zero for none); alphas fade single axes.
    void DoSceneGizmo(CommandBuffer& commandBuffer, std::span<MaterialPropertyBlock> propertyBlocks,
                      const Camera& camera, const Vector3& position, const Quaternion& rotation,
                      const Vector3& selection, float gizmoScale, const Color& textColor, float xAlpha, float yAlpha,
                      float zAlpha);
    // One axis label of the gizmo, a camera-facing quad placed beyond the axis tip.
    void DragSceneGizmoAxis(CommandBuffer& commandBuffer, const MaterialPropertyBlock& propertyBlock,
                            Material* material, const Camera& camera, const Vector3& position,
                            const Quaternion& rotation, const Vector3& axis, float gizmoScale, float billboardScale,
                            float billboardOffset, float sScale);

    // "Grid <spacing>": linesCount / 2 * 2 lines along Z and as many along X, spacing apart round the
    // origin, in line topology; every vertex in the colour. Negative counts give an empty grid.
    static std::unique_ptr<Mesh> CreateGridMesh(const Color& color, float spacing, int linesCount);
    // "Quad": the unit square round the origin with UVs, for the gizmo's output.
    static std::unique_ptr<Mesh> CreateRawImageMesh();

    // ---- Hit tests and drag planes (RuntimeHandlesHitTests.cpp) -------------------------------------
    // Adapters over the cores of HandleHitTests.h and HandleDragPlane.h, with this component's
    // settings; the margin is SelectionMarginInPixels() and the size HandleScreenScale. Input the cores
    // refuse (a non-finite ray or pose) gives None with an infinite distance.

    RuntimeHandleAxis HitTestPositionHandle(const Camera& camera, const Ray& ray, const UlmDrawingSettings& settings,
                                            float& distance) const;
    RuntimeHandleAxis HitTestRotationHandle(const Camera& camera, const Ray& ray, const UlmDrawingSettings& settings,
                                            float& distance) const;
    RuntimeHandleAxis HitTestScaleHandle(const Camera& camera, const Ray& ray, const UlmDrawingSettings& settings,
                                         float& distance) const;
    // One straight axis: `axis` as a direction of `matrix`, from the matrix's translation.
    bool HitAxis(const Camera& camera, const Ray& ray, const Vector3& axis, const Matrix4x4& matrix,
                 float& distanceToAxis) const;
    // The three rotation rings, turned by the settings' rotation times startingRotationInv.
    RuntimeHandleAxis HitAxis(const Camera& camera, const Ray& ray, const UlmDrawingSettings& settings,
                              const Quaternion& startingRotationInv, float& distance) const;
    // One ring: the unit circle in the local XY plane of `transform`, placed by objToWorld (a
    // uniformly scaled, unrotated frame).
    bool HitAxis(const Camera& camera, const Ray& ray, const Matrix4x4& transform, const Matrix4x4& objToWorld,
                 float& minDistance) const;
    bool HitQuad(const Camera& camera, const Ray& ray, const Vector3& position, const Vector3& axis,
                 const Matrix4x4& matrix, float size, float& distance) const;
    bool HitScreenAxis(const Vector2& screenPosition, const Vector2& screenVectorBegin, const Vector2& screenVector,
                       float screenVectorMag, float& distanceToAxis) const;
    virtual bool HitCenter(const Camera& camera, const Ray& ray, const Vector3& position, float& distance) const;
    static bool Intersect(const Ray& r, const Vector3& sphereCenter, float sphereRadius, float& hit1Distance,
                          float& hit2Distance);
    // A plane through the settings' position facing the camera; the zero plane when the camera sits
    // on the handle and the axis points along the view.
    static Plane GetDragPlane(const Camera& camera, const Vector3& axis, const UlmDrawingSettings& settings);
    static bool GetPointOnDragPlane(const Plane& dragPlane, const Ray& ray, Vector3& point);
    static bool GetScreenPosition(const Camera& camera, const Ray& ray, const Vector3& position,
                                  Vector2& screenPosition);
    static Vector2 PerpendicularClockwise(const Vector2& vector2);
    // The selection margin in pixels: SelectionMargin() times SelectionMarginPixels, or times
    // SelectionMarginMillimetres on the display when that is set.
    float SelectionMarginInPixels() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Initialize();
    void Cleanup();
    void ColorBlock(MaterialPropertyBlock& block, const Color& color) const;

    UlmColors m_colors;
    float m_handleScale = 1;
    float m_selectionMargin = 1;
    float m_selectionMarginPixels = 10;
    bool m_invertZAxis = false;
    bool m_positionHandleArrowOnly = false;
    float m_sceneGizmoScale = 1;
    float m_handleSizeMillimetres = 0;
    float m_selectionMarginMillimetres = 0;

    RuntimeHandlesMeshes m_meshes;
    RuntimeHandlesMaterials m_materials;

    inline static Ref<RuntimeHandlesComponent> m_instance;
    float m_oldHandleScale = 1;
    bool m_oldInvertZAxis = false;
};

} // namespace fig::editor
