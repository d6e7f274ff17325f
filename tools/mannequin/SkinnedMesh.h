#pragma once
// SkinnedMesh: one body-part group's triangles in the rest pose, with up to four bone weights per
// vertex. Pieces are appended one by one; they stay separate closed surfaces in the same mesh.
#include "tools/mannequin/SkinBinding.h"
#include "tools/mannequin/SweptSurface.h"

#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

namespace fig::mannequin {

struct SkinnedVertex {
    glm::dvec3 position{0.0};
    glm::dvec3 normal{0.0};
    glm::dvec2 uv{0.0};
    SkinWeights skin;
};

class SkinnedMesh {
public:
    void Add(const SurfaceMesh& surface, const SkinBinding& binding);

    const std::vector<SkinnedVertex>& Vertices() const { return m_vertices; }
    const std::vector<uint32_t>& Indices() const { return m_indices; }

private:
    std::vector<SkinnedVertex> m_vertices;
    std::vector<uint32_t> m_indices;
};

} // namespace fig::mannequin
