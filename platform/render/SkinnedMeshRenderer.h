#pragma once
// SkinnedMeshRenderer: draws a mesh deformed by bones on the GPU. Bone i moves the vertices weighted
// to it by bones[i].localToWorld * bindPose[i] (bind poses from the mesh). A bone that is gone holds
// its vertices in the rest pose at the renderer. Without bones, weights or bind poses the mesh is
// drawn rigidly at the renderer's transform.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace fig {

class SkinnedMeshRenderer final : public Renderer {
    FIG_OBJECT(SkinnedMeshRenderer, Renderer)
public:
    Ref<Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(Ref<Mesh> mesh) { m_mesh = mesh; }
    const std::vector<Ref<Transform>>& Bones() const { return m_bones; }
    void SetBones(std::vector<Ref<Transform>> bones) { m_bones = std::move(bones); }
    Ref<Transform> RootBone() const { return m_rootBone; }
    void SetRootBone(Ref<Transform> root) { m_rootBone = root; }
    // Bounds relative to the root bone (or the renderer without one); the mesh's bounds until set.
    Bounds LocalBounds() const;
    void SetLocalBounds(const Bounds& bounds);
    bool ForceMatrixRecalculationPerRender() const { return m_forceMatrixRecalculation; }
    void SetForceMatrixRecalculationPerRender(bool force) { m_forceMatrixRecalculation = force; }

    // The skinned vertices and normals of the current pose into `out`, relative to the renderer's
    // position and rotation (unit scale).
    void BakeMesh(Mesh& out) const;
    // The skin matrices of the current pose (world space); empty when the mesh is drawn rigidly.
    std::vector<Matrix4x4> SkinMatrices() const;

    Bounds WorldBounds() const override;
    int SubMeshCount() const override;
    bool PrepareDraw(int subMesh, DrawCall& call, std::vector<Matrix4x4>& bones) override;

private:
    bool CanSkin() const;
    void FillSkinMatrices(std::vector<Matrix4x4>& out) const;

    Ref<Mesh> m_mesh;
    std::vector<Ref<Transform>> m_bones;
    Ref<Transform> m_rootBone;
    Bounds m_localBounds;
    bool m_localBoundsSet = false;
    bool m_forceMatrixRecalculation = false;
    bool m_reportedTooManyBones = false;
};

} // namespace fig
