#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter at the object's transform.
#include "platform/render/Renderer.h"

namespace fig {

class Mesh;

class MeshRenderer final : public Renderer {
    FIG_OBJECT(MeshRenderer, Renderer)
public:
    Bounds WorldBounds() const override;
    int SubMeshCount() const override;
    bool PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& bones) override;

private:
    Mesh* FilterMesh() const;
};

} // namespace fig
