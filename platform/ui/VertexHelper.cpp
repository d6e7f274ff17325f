/*
 * Appends quads to parallel vertex arrays, four corners and six indices at a time, so one index
 * addresses a corner's position, colour and texture coordinate alike.
 */
#include "platform/ui/VertexHelper.h"

namespace fig {

void VertexHelper::Clear() {
    m_positions.clear();
    m_colors.clear();
    m_uvs.clear();
    m_indices.clear();
}

void VertexHelper::AddQuad(const Rect& rect, const Rect& uv, const Color& color) {
    // Read before the corners go in; afterwards it would point past this quad.
    const int first = VertexCount();
    m_positions.insert(m_positions.end(),
                       {Vector3(rect.XMin(), rect.YMin(), 0), Vector3(rect.XMin(), rect.YMax(), 0),
                        Vector3(rect.XMax(), rect.YMax(), 0), Vector3(rect.XMax(), rect.YMin(), 0)});
    m_uvs.insert(m_uvs.end(), {Vector2(uv.XMin(), uv.YMin()), Vector2(uv.XMin(), uv.YMax()),
                               Vector2(uv.XMax(), uv.YMax()), Vector2(uv.XMax(), uv.YMin())});
    m_colors.insert(m_colors.end(), 4, color);
    // For a second quad first is 4, giving the triangles 4, 5, 6 and 4, 6, 7.
    m_indices.insert(m_indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

} // namespace fig
