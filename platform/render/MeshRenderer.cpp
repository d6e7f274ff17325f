/*
 * Supplies bounds and draw calls for the mesh held by the object's MeshFilter. The mesh is looked
 * up on each call, so a swapped mesh takes effect at once.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshFilter.h"

namespace fig {

FIG_DEFINE_TYPE(MeshRenderer, t) { t.DisallowMultiple(); }

Mesh* MeshRenderer::FilterMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().Get() : nullptr;
}

Bounds MeshRenderer::WorldBounds() const {
    const Mesh* mesh = FilterMesh();
    const Matrix4x4& world = GetTransform()->LocalToWorldMatrix();
    // Without a mesh, default bounds are placed at the object's position.
    if (!mesh) {
        Bounds empty;
        empty.center = world.GetPosition();
        return empty;
    }
    return TransformBounds(mesh->GetBounds(), world);
}

int MeshRenderer::SubMeshCount() const {
    const Mesh* mesh = FilterMesh();
    return mesh ? mesh->SubMeshCount() : 0;
}

// Returns false, leaving the call untouched, when there is no mesh or no such sub-mesh. The bones
// stay unused.
bool MeshRenderer::PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& /*bones*/) {
    Mesh* mesh = FilterMesh();
    if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) return false;
    call.mesh = mesh;
    call.subMesh = subMesh;
    call.objectToWorld = GetTransform()->LocalToWorldMatrix();
    call.block = BlockFor(subMesh);
    return true;
}

} // namespace fig
