/*
 * Caches a handle's transform matrix and its inverse, rebuilding both only when the position,
 * rotation or Z inversion passed in has changed.
 */
#include "editor/handles/HandleFrame.h"

namespace fig::editor {

void HandleFrame::Update(const Vector3& position, const Quaternion& rotation, bool invertZ) {
    // Exact comparisons: the math types' own equality is approximate.
    const bool same = m_made && invertZ == m_invertZ && position.x == m_position.x && position.y == m_position.y &&
                      position.z == m_position.z && rotation.x == m_rotation.x && rotation.y == m_rotation.y &&
                      rotation.z == m_rotation.z && rotation.w == m_rotation.w;
    // A NaN component never equals itself, so such a pose is rebuilt at each call.
    if (same) return;
    m_matrix = Matrix4x4::TRS(position, rotation, Vector3(1, 1, invertZ ? -1.0f : 1.0f));
    m_inverse = m_matrix.Inverse();
    m_position = position;
    m_rotation = rotation;
    m_invertZ = invertZ;
    m_made = true;
}

} // namespace fig::editor
