/*
 * Holds what renderers share: the material list, property blocks for the whole renderer and for
 * single material slots, and the list of enabled renderers. OnEnable and OnDisable keep that list;
 * AllEnabled hands out the list itself, so a loop over it must not enable or disable renderers.
 * For a material slot, DrawMaterial gives the material and BlockFor the one block that goes with
 * it.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"

namespace fig {

FIG_DEFINE_TYPE(Renderer, t) {
    t.Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sortingOrder", &Renderer::SortingOrder, &Renderer::SetSortingOrder)
        .Property("sortingLayerID", &Renderer::SortingLayerID, &Renderer::SetSortingLayerID);
}

namespace {
std::vector<Renderer*>& EnabledList() {
    // Never destroyed, so renderers destroyed at program exit can still erase themselves from it.
    static auto* renderers = new std::vector<Renderer*>();
    return *renderers;
}
} // namespace

Renderer::~Renderer() { std::erase(EnabledList(), this); }

const std::vector<Renderer*>& Renderer::AllEnabled() { return EnabledList(); }

void Renderer::OnEnable() {
    if (std::find(EnabledList().begin(), EnabledList().end(), this) == EnabledList().end()) EnabledList().push_back(this);
}

void Renderer::OnDisable() { std::erase(EnabledList(), this); }

Material* Renderer::SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials[0].Get(); }

void Renderer::SetSharedMaterial(Material* material) { m_materials = {Ref<Material>(material)}; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int materialIndex) {
    if (materialIndex < 0) return;
    // Slots skipped over get empty blocks, which BlockFor passes over: setting index 2 first makes
    // three entries, with 0 and 1 still using m_block.
    if (size_t(materialIndex) >= m_slotBlocks.size()) m_slotBlocks.resize(size_t(materialIndex) + 1);
    m_slotBlocks[size_t(materialIndex)] = block;
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }

void Renderer::GetPropertyBlock(MaterialPropertyBlock& block, int materialIndex) const {
    block = materialIndex >= 0 && size_t(materialIndex) < m_slotBlocks.size() ? m_slotBlocks[size_t(materialIndex)]
                                                                              : MaterialPropertyBlock();
}

bool Renderer::HasPropertyBlock() const {
    if (!m_block.IsEmpty()) return true;
    return std::any_of(m_slotBlocks.begin(), m_slotBlocks.end(), [](const auto& b) { return !b.IsEmpty(); });
}

// A filled slot block replaces the shared one entirely; the two are not merged. The pointer goes
// into this renderer's members, so use it before blocks are set again.
const PropertySheet* Renderer::BlockFor(int materialIndex) const {
    if (materialIndex >= 0 && size_t(materialIndex) < m_slotBlocks.size() && !m_slotBlocks[size_t(materialIndex)].IsEmpty())
        return &m_slotBlocks[size_t(materialIndex)].Sheet();
    return m_block.IsEmpty() ? nullptr : &m_block.Sheet();
}

Material* Renderer::DrawMaterial(int index) const {
    return index >= 0 && size_t(index) < m_materials.size() ? m_materials[size_t(index)].Get() : nullptr;
}

int Renderer::Layer() const { return GetSceneObject()->Layer(); }

bool Renderer::IsVisible() const { return IsActiveAndEnabled() && !m_forceRenderingOff && SubMeshCount() > 0; }

// Gives the axis-aligned box around the transformed box. Absolute values add up each axis's reach
// whatever its sign: extents (2, 1, 1) turned 90 degrees about z have row 0 = (0, -1, 0), so x
// becomes 1, and y becomes 2.
Bounds Renderer::TransformBounds(const Bounds& local, const Matrix4x4& matrix) {
    const Vector3 c = matrix.MultiplyPoint3x4(local.center);
    Vector3 e;
    for (int row = 0; row < 3; ++row) {
        float extent = 0;
        for (int column = 0; column < 3; ++column)
            extent += std::abs(matrix(row, column)) * (column == 0 ? local.extents.x : column == 1 ? local.extents.y : local.extents.z);
        (row == 0 ? e.x : row == 1 ? e.y : e.z) = extent;
    }
    Bounds world;
    world.center = c;
    world.extents = e;
    return world;
}

} // namespace fig
