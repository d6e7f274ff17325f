#pragma once
// WideLines: builds meshes of line segments that the line shaders draw a fixed number of pixels wide
// (GL ES draws GL lines one pixel wide, which is too thin on a phone screen). Each segment is a quad
// of four vertices: both ends twice, in the order (a, -1), (a, +1), (b, -1), (b, +1). The normal of
// each vertex holds the other end of its segment and UV channel 0 its side (x = -1 or +1, taken
// from its own end looking at the other) and its end (y = 0 for a, 1 for b); the
// vertex shader pushes every vertex sideways from the line's direction on screen and outwards past
// its own end by half the width, so segments of a ring overlap at their joints.
//
//   WideLines lines;
//   lines.Add(Vector3::Zero, Vector3::Right);     // sub-mesh 0
//   lines.NextSubMesh();
//   lines.Add(Vector3::Zero, Vector3::Up);        // sub-mesh 1
//   lines.Build(mesh);
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace fig::editor {

class WideLines {
public:
    static constexpr int kVerticesPerSegment = 4;

    void Add(const Vector3& a, const Vector3& b);
    // Later segments go to a new sub-mesh.
    void NextSubMesh() { m_subMeshes.emplace_back(); }
    // Every vertex takes the colour (the mesh has no colours without one).
    void SetColor(const Color& color) {
        m_color = color;
        m_hasColor = true;
    }

    // Replaces the mesh's content with the segments, one triangle sub-mesh per group.
    void Build(Mesh& target) const;

private:
    std::vector<Vector3> m_vertices, m_partners;
    std::vector<std::vector<int>> m_subMeshes{{}};
    Color m_color = Color::White;
    bool m_hasColor = false;
};

} // namespace fig::editor
