/*
 * Supplies draw calls, bounds and baked copies for a mesh deformed by bones. CanSkin decides
 * whether the mesh and bone list allow skinning, and FillSkinMatrices then builds one
 * mesh-to-world matrix per bone, used both for drawing and for BakeMesh. When skinning is not
 * possible, the mesh is handled as a rigid one with the renderer's own transform.
 */
#include "platform/render/SkinnedMeshRenderer.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/render/ShaderProgram.h"

namespace fig {

FIG_DEFINE_TYPE(SkinnedMeshRenderer, t) {
    t.DisallowMultiple()
        .Property("sharedMesh", &SkinnedMeshRenderer::SharedMesh, &SkinnedMeshRenderer::SetSharedMesh)
        .Property("bones", &SkinnedMeshRenderer::Bones, &SkinnedMeshRenderer::SetBones)
        .Property("rootBone", &SkinnedMeshRenderer::RootBone, &SkinnedMeshRenderer::SetRootBone)
        .Property("localBounds", &SkinnedMeshRenderer::LocalBounds, &SkinnedMeshRenderer::SetLocalBounds);
}

Bounds SkinnedMeshRenderer::LocalBounds() const {
    // Bounds set explicitly win over the mesh's own, even after the mesh changes.
    if (m_localBoundsSet || !m_mesh) return m_localBounds;
    return m_mesh->GetBounds();
}

void SkinnedMeshRenderer::SetLocalBounds(const Bounds& bounds) {
    m_localBounds = bounds;
    m_localBoundsSet = true;
}

bool SkinnedMeshRenderer::CanSkin() const {
    const Mesh* mesh = m_mesh.Get();
    // BakeMesh indexes the weights by vertex, so there must be exactly one entry for each.
    return mesh && !m_bones.empty() && mesh->BoneWeights().size() == size_t(mesh->VertexCount()) &&
           !mesh->BindPoses().empty();
}

// Reads the mesh unchecked, so callers must test CanSkin first.
void SkinnedMeshRenderer::FillSkinMatrices(std::vector<Matrix4x4>& out) const {
    const std::vector<Matrix4x4>& bindPoses = m_mesh->BindPoses();
    const Matrix4x4& rest = GetTransform()->LocalToWorldMatrix();
    out.resize(m_bones.size());
    for (size_t i = 0; i < m_bones.size(); ++i) {
        const Transform* bone = m_bones[i].Get();
        // The bind pose takes a vertex into the bone's space and the bone takes it to the world. A
        // bone that is gone or has no bind pose follows the renderer instead.
        out[i] = bone && i < bindPoses.size() ? bone->LocalToWorldMatrix() * bindPoses[i] : rest;
    }
}

std::vector<Matrix4x4> SkinnedMeshRenderer::SkinMatrices() const {
    std::vector<Matrix4x4> matrices;
    if (CanSkin()) FillSkinMatrices(matrices);
    return matrices;
}

void SkinnedMeshRenderer::BakeMesh(Mesh& out) const {
    // The output is cleared before the source is read, so it must be a different mesh. With no
    // source it stays cleared.
    out.Clear();
    const Mesh* mesh = m_mesh.Get();
    if (!mesh) return;
    const Transform* t = GetTransform();
    // Scale is left out of the inverse and so ends up in the baked vertices: on an unparented
    // renderer scaled by 2, a rigid vertex (1,0,0) bakes to (2,0,0).
    const Matrix4x4 toLocal = Matrix4x4::TRS(t->Position(), t->Rotation(), Vector3::One).Inverse();
    std::vector<Matrix4x4> skin;
    const bool skinned = CanSkin();
    if (skinned) FillSkinMatrices(skin);
    const Matrix4x4& rigid = t->LocalToWorldMatrix();
    std::vector<Vector3> vertices(mesh->Vertices().size()), normals(mesh->Normals().size());
    const std::vector<BoneWeight>& weights = mesh->BoneWeights();
    auto matrixOf = [&](size_t v) {
        if (!skinned) return rigid;
        const BoneWeight& w = weights[v];
        Matrix4x4 m = Matrix4x4::Zero;
        const int indices[4] = {w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3};
        const float amounts[4] = {w.weight0, w.weight1, w.weight2, w.weight3};
        for (int k = 0; k < 4; ++k) {
            // A negative index becomes a huge size_t, so the one comparison rejects both ends of
            // the range.
            const Matrix4x4& bone = size_t(indices[k]) < skin.size() ? skin[size_t(indices[k])] : rigid;
            for (int e = 0; e < 16; ++e) m[e] += bone[e] * amounts[k];
        }
        return m;
    };
    for (size_t v = 0; v < vertices.size(); ++v) {
        const Matrix4x4 m = toLocal * matrixOf(v);
        vertices[v] = m.MultiplyPoint3x4(mesh->Vertices()[v]);
        if (v < normals.size()) normals[v] = m.MultiplyVector(mesh->Normals()[v]).Normalized();
    }
    out.SetVertices(vertices);
    out.SetNormals(normals);
    out.SetSubMeshCount(mesh->SubMeshCount());
    for (int s = 0; s < mesh->SubMeshCount(); ++s) out.SetIndices(mesh->GetIndices(s), mesh->GetTopology(s), s, false);
    out.RecalculateBounds();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    const Transform* root = m_rootBone ? m_rootBone.Get() : GetTransform();
    // With a root bone set, the local bounds are taken to be in that bone's space.
    return TransformBounds(LocalBounds(), root->LocalToWorldMatrix());
}

int SkinnedMeshRenderer::SubMeshCount() const { return m_mesh ? m_mesh->SubMeshCount() : 0; }

// False means there is nothing to draw; true with empty call.bones means a rigid draw.
bool SkinnedMeshRenderer::PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& bones) {
    Mesh* mesh = m_mesh.Get();
    if (!mesh || subMesh < 0 || subMesh >= mesh->SubMeshCount()) return false;
    call.mesh = mesh;
    call.subMesh = subMesh;
    call.objectToWorld = GetTransform()->LocalToWorldMatrix();
    call.block = BlockFor(subMesh);
    // Cleared first so that the unskinned returns below leave no bones from an earlier use of the
    // call.
    call.bones = {};
    if (!CanSkin()) return true;
    // The FigBones block holds MaxSkinBones matrices, so 128 bones still fit and 129 do not.
    if (m_bones.size() > size_t(MaxSkinBones)) {
        if (!m_reportedTooManyBones)
            Log::Error("SkinnedMeshRenderer '{0}' has {1} bones; at most {2} are skinned, so it is drawn unskinned",
                       Name(), m_bones.size(), MaxSkinBones);
        // Limits the message to once per renderer rather than once per draw.
        m_reportedTooManyBones = true;
        return true;
    }
    FillSkinMatrices(bones);
    call.bones = bones;
    return true;
}

} // namespace fig
