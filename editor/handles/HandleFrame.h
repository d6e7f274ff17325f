#pragma once
// HandleFrame: a handle's frame, TRS(position, rotation, (1, 1, -1) when the Z axis is inverted else
// (1, 1, 1)), and its inverse. Hit tests refresh it every frame; it is made again only when the pose
// differs exactly from the one it was made from, so an idle or hovered handle inverts nothing.
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig::editor {

class HandleFrame {
public:
    void Update(const Vector3& position, const Quaternion& rotation, bool invertZ);

    const Matrix4x4& Matrix() const { return m_matrix; }
    const Matrix4x4& Inverse() const { return m_inverse; }
    // The pose of the last Update.
    const Vector3& Position() const { return m_position; }
    const Quaternion& Rotation() const { return m_rotation; }

private:
    Matrix4x4 m_matrix = Matrix4x4::Identity;
    Matrix4x4 m_inverse = Matrix4x4::Identity;
    Vector3 m_position;
    Quaternion m_rotation;
    bool m_invertZ = false;
    bool m_made = false;
};

} // namespace fig::editor
