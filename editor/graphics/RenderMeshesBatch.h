#pragma once
// RenderMeshesBatch: one mesh drawn with one material at many world matrices. Mesh and material are
// fixed at construction; derived batches fill the matrices in Refresh (the base one keeps those it
// was given). Links to the mesh and material read null once those die: a KuvCamera then draws
// nothing of the batch.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Matrix4x4.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace fig::editor {

class RenderMeshesBatch {
public:
    RenderMeshesBatch(Ref<fig::Mesh> mesh, Ref<fig::Material> material, std::vector<Matrix4x4> matrices);
    virtual ~RenderMeshesBatch() = default;

    fig::Mesh* Mesh() const { return m_mesh.Get(); }
    fig::Material* Material() const { return m_material.Get(); }
    const std::vector<Matrix4x4>& Matrices() const { return m_matrices; }

    virtual void Refresh() {}

protected:
    std::vector<Matrix4x4> m_matrices;

private:
    Ref<fig::Mesh> m_mesh;
    Ref<fig::Material> m_material;
};

} // namespace fig::editor
