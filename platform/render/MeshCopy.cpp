/*
 * Rebuilds the target through its own setters, vertices before attributes and index format before
 * indices, because those checks depend on what is already set.
 */
#include "platform/render/MeshCopy.h"

namespace fig {

void CopyMesh(const Mesh& source, Mesh& target) {
    // Clearing the target would otherwise empty the source too.
    if (&source == &target) return;
    target.Clear();
    target.SetIndexFormat(source.GetIndexFormat());
    target.SetVertices(source.Vertices());
    target.SetNormals(source.Normals());
    target.SetTangents(source.Tangents());
    target.SetUVs(0, source.UVs(0));
    target.SetUVs(1, source.UVs(1));
    target.SetColors(source.Colors());
    target.SetBoneWeights(source.BoneWeights());
    target.SetBindPoses(source.BindPoses());
    target.SetSubMeshCount(source.SubMeshCount());
    for (int s = 0; s < source.SubMeshCount(); ++s)
        target.SetIndices(source.GetIndices(s), source.GetTopology(s), s, false);
    // Copied, not recomputed, so bounds set by hand survive.
    target.SetBounds(source.GetBounds());
}

} // namespace fig
