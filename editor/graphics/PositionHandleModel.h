#pragma once
// PositionHandleModel: the position handle as meshes: three shafts with arrow heads, three plane
// squares (outline and translucent fill) that open towards the camera, and a snap square shown in
// vertex-snapping mode. All parts share one material array (slots below), so a colour change is one
// set of material writes.
//
// The squares sit in the octant of the camera: variants 0-7 are the octants with the signs of
// VariantSigns, variant 8 is the vertex-snapping layout. A locked position axis pins variant 0.
//
// Sizes (Radius, Length, ArrowRadius, ArrowLength, QuadLength) are picked up by the per-frame check.
// Colliders (children of "Colliders", active only while the window is active): six boxes (the three
// shafts and the three squares) and the snapping sphere; locked parts are not hit, and a square
// counts at a tenth of its distance so that it wins over a shaft it overlaps.
//
// Lifecycle: Awake builds the parts, the materials and the colliders and colours them; OnEnable and
// window activation choose the variant for the camera; Update follows the camera and the sizes.
#include <array>
#include <memory>

#include "editor/graphics/BaseHandleModel.h"
#include "platform/math/Quaternion.h"

namespace fig {
class BoxCollider;
class Material;
class Mesh;
class SphereCollider;
} // namespace fig

namespace fig::editor {

class PositionHandleModel : public BaseHandleModel {
    FIG_OBJECT(PositionHandleModel, BaseHandleModel)
public:
    static constexpr float DefaultRadius = 0.05f, DefaultLength = 1.0f, DefaultArrowRadius = 0.1f,
                           DefaultArrowLength = 0.2f, DefaultQuadLength = 0.2f;
    // Material slots: shafts, arrow heads, plane outlines and plane fills, each X, Y, Z; a plane is
    // named after its normal (slot 6 is the YZ outline).
    static constexpr int m_xMatIndex = 0, m_yMatIndex = 1, m_zMatIndex = 2, m_xArrowMatIndex = 3,
                         m_yArrowMatIndex = 4, m_zArrowMatIndex = 5, m_xQMatIndex = 6, m_yQMatIndex = 7,
                         m_zQMatIndex = 8, m_xQuadMatIndex = 9, m_yQuadMatIndex = 10, m_zQuadMatIndex = 11;
    static constexpr int kMaterialCount = 12;
    static constexpr int kSnappingVariant = 8;

    PositionHandleModel();
    ~PositionHandleModel() override;

    float Radius() const { return m_radius; }
    void SetRadius(float value) { m_radius = value; }
    float Length() const { return m_length; }
    void SetLength(float value) { m_length = value; }
    float ArrowRadius() const { return m_arrowRadius; }
    void SetArrowRadius(float value) { m_arrowRadius = value; }
    float ArrowLength() const { return m_arrowLength; }
    void SetArrowLength(float value) { m_arrowLength = value; }
    float QuadLength() const { return m_quadLength; }
    void SetQuadLength(float value) { m_quadLength = value; }
    // QuadLength, or 0 when the appearance draws arrows only.
    float EffectiveQuadLength() const;

    bool IsVertexSnapping() const { return m_isVertexSnapping; }
    void SetIsVertexSnapping(bool value);

    // The variant shown (-1 before the first choice) and the octant signs of each variant.
    int Variant() const { return m_prevIndex; }
    static Vector3 VariantSigns(int variant);
    // The variant for a camera position: its octant in the model's frame, a quarter turn further
    // when the model's Z is mirrored, 0 when a position axis is locked. Pure.
    static int VariantFor(const Vector3& localCameraDirection, bool mirroredZ, bool positionLocked);

    const Material& GetMaterial(int slot) const { return *m_materials[size_t(slot)]; }
    const Material& SnapMaterial() const { return *m_ssQuadMaterial; }
    BoxCollider* AxisCollider(RuntimeHandleAxis axis) const;
    SphereCollider* SnappingCollider() const;

    void UpdateModel() override;
    RuntimeHandleAxis HitTest(const Ray& ray, float& distance) override;

    void OnEnable() override;
    void Update() override;

protected:
    void AwakeOverride() override;
    void OnWindowActivated() override;
    void ApplyColors() override;
    // Vertex snapping shows other parts and colliders with the locks.
    void OnLockChanged() override { ApplyVertexSnapping(); }

private:
    struct Sizes {
        float radius = 0, length = 0, arrowRadius = 0, arrowLength = 0, quadLength = 0;
        bool operator==(const Sizes&) const = default;
    };

    void BuildParts();
    void BuildColliders();
    Sizes CurrentSizes() const;
    // Chooses the variant for the camera (forced: even when unchanged); true when it changed.
    bool ChooseVariant(bool forced);
    void Layout();
    void ResizeColliders();
    void EnableColliders();
    void ApplyVertexSnapping();
    void SetDefaultColors();
    void SetSelectedColors();
    void StorePose();
    bool LockedX() const { return m_lockObj->PositionX(); }
    bool LockedY() const { return m_lockObj->PositionY(); }
    bool LockedZ() const { return m_lockObj->PositionZ(); }

    float m_quadTransparency = 0.5f;
    float m_radius = DefaultRadius, m_length = DefaultLength, m_arrowRadius = DefaultArrowRadius,
          m_arrowLength = DefaultArrowLength, m_quadLength = DefaultQuadLength;
    bool m_isVertexSnapping = false;
    bool m_useColliders = true;

    std::unique_ptr<Mesh> m_cube, m_cone, m_quad, m_frame;
    std::array<std::unique_ptr<Material>, kMaterialCount> m_materials;
    std::unique_ptr<Material> m_ssQuadMaterial;
    // Parts by axis X, Y, Z: shafts, arrows; planes by normal X (YZ), Y (XZ), Z (XY): outline, fill.
    std::array<Ref<Renderer>, 3> m_shafts, m_arrows, m_outlines, m_fills;
    Ref<Renderer> m_ssQuadRenderer;

    Ref<BoxCollider> m_xCollider, m_yCollider, m_zCollider, m_xyCollider, m_xzCollider, m_yzCollider;
    Ref<SphereCollider> m_snappingCollider;

    Sizes m_prevSizes;
    Vector3 m_prevCameraPosition;
    Vector3 m_prevPosition;
    Quaternion m_prevRotation;
    int m_prevIndex = -1;
};

} // namespace fig::editor
