#pragma once
// RotationHandleModel: the rotation handle as meshes: the X, Y and Z rings (one mesh, three
// sub-meshes), the inner circle (border ring and fill disc, for free rotation) and the outer screen
// ring; the two circles face the camera. Rings are reshaped from untouched template meshes into
// copies, so repeated rebuilds do not accumulate error.
//
// Sizes (MinorRadius: tube thickness, MajorRadius: ring radius, OuterRadius: screen ring radius) are
// picked up by the per-frame check. Colliders (children of "Colliders": "XAxis", "YAxis", "ZAxis",
// "InnerAxis", "OuterCollider", mesh colliders) are switched on only for the duration of a hit test;
// locked parts are not tested. The rings' colliders are MinorRadius x SelectionMargin x 10 thick.
//
// Lifecycle: Awake builds meshes, materials, parts and colliders; Start colours; Update follows the
// sizes and turns the circles to the camera.
#include <array>
#include <memory>

#include "editor/graphics/BaseHandleModel.h"

namespace fig {
class Material;
class Mesh;
class MeshCollider;
} // namespace fig

namespace fig::editor {

class RotationHandleModel : public BaseHandleModel {
    FIG_OBJECT(RotationHandleModel, BaseHandleModel)
public:
    static constexpr float DefaultMinorRadius = 0.0075f, DefaultMajorRadius = 1.0f, DefaultOuterRadius = 1.11f;
    static constexpr int m_xMatIndex = 0, m_yMatIndex = 1, m_zMatIndex = 2;
    static constexpr int m_innerCircleBorderMatIndex = 0, m_innerCircleFillMatIndex = 1;

    RotationHandleModel();
    ~RotationHandleModel() override;

    float MinorRadius() const { return m_minorRadius; }
    void SetMinorRadius(float value) { m_minorRadius = value; }
    float MajorRadius() const { return m_majorRadius; }
    void SetMajorRadius(float value) { m_majorRadius = value; }
    float OuterRadius() const { return m_outerRadius; }
    void SetOuterRadius(float value) { m_outerRadius = value; }

    const Material& AxisMaterial(int slot) const { return *m_xyzMaterials[size_t(slot)]; }
    const Material& InnerMaterial(int slot) const { return *m_innerCircleMaterials[size_t(slot)]; }
    const Material& OuterMaterial() const { return *m_outerCircleMaterial; }
    // The reshaped meshes drawn: the three rings, the inner and the outer circle.
    const Mesh& RingsMesh() const { return *m_xyz; }
    const Mesh& InnerMesh() const { return *m_inner; }
    bool InnerCircleShown() const;

    void UpdateModel() override;
    RuntimeHandleAxis HitTest(const Ray& ray, float& distance) override;

    void Update() override;

protected:
    void AwakeOverride() override;
    void ApplyColors() override;

private:
    struct Sizes {
        float minor = 0, major = 0, outer = 0;
        bool operator==(const Sizes&) const = default;
    };

    void BuildMeshes();
    void BuildParts();
    void BuildColliders();
    void ReshapeRings(float radius, float thickness);
    void ReshapeCircle(Renderer& holder, const Mesh& source, Mesh& target, float radius, float thickness, bool fill);
    void RebuildColliders(float m);
    void FaceCamera(Transform& transform) const;

    float m_minorRadius = DefaultMinorRadius, m_majorRadius = DefaultMajorRadius, m_outerRadius = DefaultOuterRadius;
    bool m_useColliders = true;

    // Untouched templates and the copies reshaped from them.
    std::unique_ptr<Mesh> m_xyzMesh, m_innerCircleMesh, m_outerCircleMesh, m_axisColliderMesh, m_ssMesh;
    std::unique_ptr<Mesh> m_xyz, m_inner, m_outer, m_axisColliderCopy, m_innerColliderCopy, m_outerColliderCopy;
    std::array<std::unique_ptr<Material>, 3> m_xyzMaterials;
    std::array<std::unique_ptr<Material>, 2> m_innerCircleMaterials;
    std::unique_ptr<Material> m_outerCircleMaterial;
    Ref<Renderer> m_xyzRenderer, m_innerRenderer, m_outerRenderer;

    Ref<MeshCollider> m_xCollider, m_yCollider, m_zCollider, m_innerCollider, m_outerCollider;

    Sizes m_prevSizes;
};

} // namespace fig::editor
