/*
 * Gathers the chosen parts into plain arrays, moving positions, normals and tangents by each
 * part's matrix, and then writes the result to the target through its setters. Check runs over all
 * parts first, Append adds one part at a time to a shared Combined, and the target is touched only
 * after the last part has been read. That order is what lets the target also be a part.
 */
#include "platform/render/MeshCombine.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fig {

namespace {

constexpr int kLargest16BitIndex = 65535;

// The attribute arrays grow in step with the vertices, filled with defaults where a part has none,
// so their lengths match. The flags tell which ones hold real data and are worth setting.
struct Combined {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> uv0, uv1;
    std::vector<Color> colors;
    std::vector<std::vector<int>> indices;
    std::vector<MeshTopology> topologies;
    bool hasNormals = false, hasTangents = false, hasUv0 = false, hasUv1 = false, hasColors = false;
};

// An attribute array is usable when it has one entry per vertex (the renderer's own rule).
template <class T> bool Has(const std::vector<T>& attribute, const Mesh& mesh) {
    return !attribute.empty() && int(attribute.size()) == mesh.VertexCount();
}

void Check(std::span<const CombineInstance> parts, bool mergeSubMeshes) {
    for (size_t i = 0; i < parts.size(); ++i) {
        const CombineInstance& part = parts[i];
        const std::string where = "CombineMeshes: part " + std::to_string(i);
        if (!part.mesh) throw std::invalid_argument(where + " has no mesh");
        if (part.subMesh < 0 || part.subMesh >= part.mesh->SubMeshCount())
            throw std::invalid_argument(where + " names sub-mesh " + std::to_string(part.subMesh) + " of " +
                                        std::to_string(part.mesh->SubMeshCount()));
        // Part 0 has passed the checks above by the time later parts are compared with it.
        if (mergeSubMeshes && part.mesh->GetTopology(part.subMesh) != parts[0].mesh->GetTopology(parts[0].subMesh))
            throw std::invalid_argument(where + " has another topology than part 0 and cannot share its sub-mesh");
    }
}

void Append(const CombineInstance& part, Combined& out) {
    const Mesh& mesh = *part.mesh;
    const Matrix4x4& m = part.transform;
    // Keeps normals perpendicular under uneven scaling: doubling x turns the direction (1, 1, 0)
    // into (0.5, 1, 0) before normalising.
    const Matrix4x4 normalMatrix = Matrix4x4::Transpose(m.Inverse());
    // Shifts the part's indices past the vertices already there: after a part with 4 vertices,
    // index 2 becomes 6.
    const int base = int(out.vertices.size());
    // Takes all the mesh's vertices, not just those its sub-mesh uses, so the indices need only
    // the shift by base.
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        out.vertices.push_back(m.MultiplyPoint3x4(mesh.Vertices()[size_t(v)]));
        out.normals.push_back(Has(mesh.Normals(), mesh)
                                  ? normalMatrix.MultiplyVector(mesh.Normals()[size_t(v)]).Normalized()
                                  : Vector3::Zero);
        if (Has(mesh.Tangents(), mesh)) {
            const Vector4& t = mesh.Tangents()[size_t(v)];
            const Vector3 turned = m.MultiplyVector(Vector3(t.x, t.y, t.z)).Normalized();
            out.tangents.push_back(Vector4(turned.x, turned.y, turned.z, t.w));
        } else {
            out.tangents.push_back(Vector4());
        }
        out.uv0.push_back(Has(mesh.UVs(0), mesh) ? mesh.UVs(0)[size_t(v)] : Vector2());
        out.uv1.push_back(Has(mesh.UVs(1), mesh) ? mesh.UVs(1)[size_t(v)] : Vector2());
        out.colors.push_back(Has(mesh.Colors(), mesh) ? mesh.Colors()[size_t(v)] : Color::White);
    }
    out.hasNormals |= Has(mesh.Normals(), mesh);
    out.hasTangents |= Has(mesh.Tangents(), mesh);
    out.hasUv0 |= Has(mesh.UVs(0), mesh);
    out.hasUv1 |= Has(mesh.UVs(1), mesh);
    out.hasColors |= Has(mesh.Colors(), mesh);
    // The caller has already added the list that this part belongs to.
    std::vector<int>& indices = out.indices.back();
    for (const int index : mesh.GetIndices(part.subMesh)) indices.push_back(base + index);
}

} // namespace

void CombineMeshes(std::span<const CombineInstance> parts, Mesh& target, bool mergeSubMeshes) {
    Check(parts, mergeSubMeshes);
    Combined out;
    for (const CombineInstance& part : parts) {
        // When merging, only the first part opens a sub-mesh; otherwise each part does.
        if (!mergeSubMeshes || out.indices.empty()) {
            out.indices.emplace_back();
            out.topologies.push_back(part.mesh->GetTopology(part.subMesh));
        }
        Append(part, out);
    }
    target.Clear();
    // Set after Clear, so no old indices are checked against it, and before SetIndices, whose
    // limit depends on it.
    target.SetIndexFormat(out.vertices.size() > size_t(kLargest16BitIndex) ? IndexFormat::UInt32 : IndexFormat::UInt16);
    target.SetVertices(out.vertices);
    if (out.hasNormals) target.SetNormals(out.normals);
    if (out.hasTangents) target.SetTangents(out.tangents);
    if (out.hasUv0) target.SetUVs(0, out.uv0);
    if (out.hasUv1) target.SetUVs(1, out.uv1);
    if (out.hasColors) target.SetColors(out.colors);
    target.SetSubMeshCount(int(out.indices.size()));
    // Bounds are skipped here and computed once below, as they depend only on the vertices.
    for (size_t s = 0; s < out.indices.size(); ++s) target.SetIndices(out.indices[s], out.topologies[s], int(s), false);
    target.RecalculateBounds();
}

} // namespace fig
