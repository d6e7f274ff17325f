/*
 * Turns line segments into quads whose width is left to the shader: Add stores both ends twice
 * together with the opposite end, and Build derives the side values and hands everything to the
 * mesh.
 */
#include "editor/graphics/WideLines.h"

namespace fig::editor {

void WideLines::Add(const Vector3& a, const Vector3& b) {
    const int first = int(m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, a, b, b});
    m_partners.insert(m_partners.end(), {b, b, a, a});
    // (a, -1), (a, +1), (b, -1), (b, +1) go round the quad as 0, 1, 2, 3: at b the sideways
    // direction is reversed, so (b, -1) lies beside (a, +1).
    std::vector<int>& indices = m_subMeshes.back();
    // For the second segment first is 4, giving the triangles 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void WideLines::Build(Mesh& target) const {
    std::vector<Vector2> sides;
    sides.reserve(m_vertices.size());
    for (size_t i = 0; i < m_vertices.size(); i += kVerticesPerSegment)
        sides.insert(sides.end(), {{-1, 0}, {1, 0}, {-1, 1}, {1, 1}});
    target.Clear();
    // At 16384 segments there are 65536 vertices, which switches to 32-bit indices.
    target.SetIndexFormat(m_vertices.size() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    target.SetVertices(m_vertices);
    target.SetNormals(m_partners);
    target.SetUVs(0, sides);
    if (m_hasColor) target.SetColors(std::vector<Color>(m_vertices.size(), m_color));
    target.SetSubMeshCount(int(m_subMeshes.size()));
    for (size_t s = 0; s < m_subMeshes.size(); ++s) target.SetTriangles(m_subMeshes[s], int(s), false);
    target.RecalculateBounds();
}

} // namespace fig::editor
