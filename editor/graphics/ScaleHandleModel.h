#pragma once
// ScaleHandleModel: the scale handle as meshes: three shafts ending in cubes and a centre cube. The
// end cubes move with the scale factors shown (SetScale) so the handle stretches while scaling.
//
// Sizes (Radius, Length, ArrowRadius) are picked up by the per-frame check. Colliders (children of
// "Colliders", active only while the window is active): a box per shaft from its start to its end
// cube, 2 x ArrowRadius x SelectionMargin thick, and the centre box twice as wide; built only while
// every scale factor is positive. Locked axes are neither hit nor coloured; the centre is locked
// when all three are.
//
// Lifecycle: Awake builds the parts, materials and colliders and colours them; Update follows the
// sizes; window activation switches the colliders.
#include <array>
#include <memory>

#include "editor/graphics/BaseHandleModel.h"

namespace fig {
class BoxCollider;
class Material;
class Mesh;
} // namespace fig

namespace fig::editor {

class ScaleHandleModel : public BaseHandleModel {
    FIG_OBJECT(ScaleHandleModel, BaseHandleModel)
public:
    static constexpr float DefaultRadius = 0.05f, DefaultLength = 1.0f, DefaultArrowRadius = 0.1f;
    // Material slots: shafts X, Y, Z, end cubes X, Y, Z, the centre cube.
    static constexpr int m_xMatIndex = 0, m_yMatIndex = 1, m_zMatIndex = 2, m_xArrowMatIndex = 3,
                         m_yArrowMatIndex = 4, m_zArrowMatIndex = 5, m_xyzMatIndex = 6;
    static constexpr int kMaterialCount = 7;

    ScaleHandleModel();
    ~ScaleHandleModel() override;

    float Radius() const { return m_radius; }
    void SetRadius(float value) { m_radius = value; }
    float Length() const { return m_length; }
    void SetLength(float value) { m_length = value; }
    float ArrowRadius() const { return m_arrowRadius; }
    void SetArrowRadius(float value) { m_arrowRadius = value; }
    bool IsUniform() const { return m_isUniform; }
    void SetIsUniform(bool value);

    const Material& GetMaterial(int slot) const { return *m_materials[size_t(slot)]; }
    // The end cube of axis 0, 1 or 2 (X, Y, Z), in the model's frame.
    Vector3 EndCubePosition(int axis) const;
    BoxCollider* AxisCollider(RuntimeHandleAxis axis) const;

    void UpdateModel() override;
    void SetScale(const Vector3& scale) override;
    RuntimeHandleAxis HitTest(const Ray& ray, float& distance) override;

    void Update() override;

protected:
    void AwakeOverride() override;
    void ApplyColors() override;

private:
    struct Sizes {
        float radius = 0, length = 0, arrowRadius = 0;
        bool operator==(const Sizes&) const = default;
    };

    void BuildParts();
    void BuildColliders();
    void ResizeColliders();
    bool Locked(int axis) const;
    bool AllLocked() const { return Locked(0) && Locked(1) && Locked(2); }

    float m_radius = DefaultRadius, m_length = DefaultLength, m_arrowRadius = DefaultArrowRadius;
    Vector3 m_scale = Vector3::One;
    bool m_isUniform = false;
    bool m_useColliders = true;

    std::unique_ptr<Mesh> m_cube;
    std::array<std::unique_ptr<Material>, kMaterialCount> m_materials;
    std::array<Ref<Renderer>, 3> m_shafts, m_ends;
    Ref<Renderer> m_centre;

    Ref<BoxCollider> m_xCollider, m_yCollider, m_zCollider, m_xyzCollider;

    Sizes m_prevSizes;
};

} // namespace fig::editor
