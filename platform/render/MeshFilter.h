#pragma once
// MeshFilter: holds the mesh that the object's MeshRenderer draws (and that raycasts and vertex
// tests read).
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Mesh.h"

namespace fig {

class MeshFilter final : public Component {
    FIG_OBJECT(MeshFilter, Component)
public:
    Ref<Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { m_mesh = mesh; }

private:
    Ref<Mesh> m_mesh;
};

} // namespace fig
