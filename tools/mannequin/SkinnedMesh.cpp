/*
 * Appends each surface's vertices with the weights from its binding, and offsets its indices by
 * the earlier vertex count so they keep pointing at their own piece.
 */
#include "tools/mannequin/SkinnedMesh.h"

namespace fig::mannequin {

void SkinnedMesh::Add(const SurfaceMesh& surface, const SkinBinding& binding) {
    const auto base = static_cast<uint32_t>(m_vertices.size());
    for (size_t i = 0; i < surface.positions.size(); ++i) {
        m_vertices.push_back(
            {surface.positions[i], surface.normals[i], surface.uvs[i], binding.Weigh(surface.positions[i])});
    }
    for (const uint32_t index : surface.indices)
        m_indices.push_back(base + index);
}

} // namespace fig::mannequin
