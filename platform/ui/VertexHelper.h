#pragma once
// VertexHelper: the geometry a graphic hands to its canvas, as quads of positions, colours and
// texture coordinates in the graphic's local space.
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <vector>

namespace fig {

class VertexHelper {
public:
    void Clear();
    int VertexCount() const { return int(m_positions.size()); }
    int QuadCount() const { return int(m_indices.size() / 6); }

    // A quad over `rect` (in the z = 0 plane) showing `uv` of the texture.
    void AddQuad(const Rect& rect, const Rect& uv, const Color& color);

    const std::vector<Vector3>& Positions() const { return m_positions; }
    const std::vector<Color>& Colors() const { return m_colors; }
    const std::vector<Vector2>& UVs() const { return m_uvs; }
    // Triangles, two per quad.
    const std::vector<int>& Indices() const { return m_indices; }

private:
    std::vector<Vector3> m_positions;
    std::vector<Color> m_colors;
    std::vector<Vector2> m_uvs;
    std::vector<int> m_indices;
};

} // namespace fig
