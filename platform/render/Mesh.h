#pragma once
// Mesh: vertices with optional normals, tangents, two UV channels, colours and four bone weights
// each; bind poses for skinning; sub-meshes of triangles, quads (drawn as two triangles each),
// lines, line strips or points, with 16- or 32-bit indices.
//
// The CPU copy stays while the mesh is readable (raycasts and vertex tests read it); GPU buffers are
// made or refreshed on the first draw after a change. Attribute arrays whose length differs from the
// vertex count are left out of drawing. Indices are checked when set: an index past the vertices, or
// past 65535 with 16-bit indices, is refused with std::invalid_argument.
//
// Version() counts the changes of the data: every setter that changes vertices, attributes or
// sub-meshes (and dropping the CPU copy) moves it on, so users of the data (mesh colliders) can
// rebuild only when something changed.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Color32.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace fig {

enum class MeshTopology : uint8_t { Triangles = 0, Quads = 2, Lines = 3, LineStrip = 4, Points = 5 };
enum class IndexFormat : uint8_t { UInt16 = 0, UInt32 = 1 };

struct BoneWeight {
    float weight0 = 0, weight1 = 0, weight2 = 0, weight3 = 0;
    int boneIndex0 = 0, boneIndex1 = 0, boneIndex2 = 0, boneIndex3 = 0;
};

class Mesh final : public Object {
    FIG_OBJECT(Mesh, Object)
public:
    explicit Mesh(std::string name = {});
    ~Mesh() override;

    // Removes vertices, attributes, sub-meshes and bind poses (the index format stays).
    void Clear();

    int VertexCount() const { return int(m_vertices.size()); }
    const std::vector<Vector3>& Vertices() const { return m_vertices; }
    void SetVertices(std::span<const Vector3> vertices);
    const std::vector<Vector3>& Normals() const { return m_normals; }
    void SetNormals(std::span<const Vector3> normals);
    const std::vector<Vector4>& Tangents() const { return m_tangents; }
    void SetTangents(std::span<const Vector4> tangents);
    // Channel 0 or 1.
    const std::vector<Vector2>& UVs(int channel = 0) const;
    void SetUVs(int channel, std::span<const Vector2> uvs);
    const std::vector<Color>& Colors() const { return m_colors; }
    void SetColors(std::span<const Color> colors);
    void SetColors32(std::span<const Color32> colors);
    const std::vector<BoneWeight>& BoneWeights() const { return m_boneWeights; }
    void SetBoneWeights(std::span<const BoneWeight> weights);
    const std::vector<Matrix4x4>& BindPoses() const { return m_bindPoses; }
    void SetBindPoses(std::span<const Matrix4x4> bindPoses);

    IndexFormat GetIndexFormat() const { return m_indexFormat; }
    // Switching to 16 bits with an index above 65535 in use throws std::invalid_argument.
    void SetIndexFormat(IndexFormat format);

    int SubMeshCount() const { return int(m_subMeshes.size()); }
    // Adds empty sub-meshes or drops the last ones.
    void SetSubMeshCount(int count);
    void SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh, bool calculateBounds = true);
    void SetTriangles(std::span<const int> triangles, int subMesh, bool calculateBounds = true) {
        SetIndices(triangles, MeshTopology::Triangles, subMesh, calculateBounds);
    }
    const std::vector<int>& GetIndices(int subMesh) const;
    MeshTopology GetTopology(int subMesh) const;
    // The triangles of a triangle or quad sub-mesh (quads split in two); empty for the others.
    std::vector<int> GetTriangles(int subMesh) const;

    const Bounds& GetBounds() const { return m_bounds; }
    void SetBounds(const Bounds& bounds) { m_bounds = bounds; }
    void RecalculateBounds();
    // Area-weighted face normals of the triangle and quad sub-meshes, averaged per vertex.
    void RecalculateNormals();

    uint64_t Version() const { return m_version; }

    // Whether the CPU copy is kept. UploadMeshData(true) sends the data and drops the copy, keeping
    // only the packed buffers (as many bytes as the GPU holds) so that a lost GL context can be
    // rebuilt.
    bool IsReadable() const { return m_readable; }
    void UploadMeshData(bool markNoLongerReadable);

    // ---- renderer use
    struct DrawRange {
        unsigned mode = 0;      // GL primitive
        unsigned indexType = 0; // GL_UNSIGNED_SHORT or GL_UNSIGNED_INT
        size_t offset = 0;      // bytes into the index buffer
        int count = 0;
    };
    // Binds the vertex array (uploading first when changed); false when there is nothing to draw.
    // `attributes` gets one bit per VertexAttribute present.
    bool Bind(uint32_t& attributes);
    DrawRange Range(int subMesh) const;

private:
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
        // filled at upload
        size_t gpuOffset = 0;
        int gpuCount = 0;
    };

    void CheckSubMesh(int subMesh) const;
    void CheckLength(size_t length, const char* what) const;
    void Changed() {
        m_dirty = true;
        ++m_version;
    }
    struct Packed;
    Packed Pack();
    void Upload();
    void Send(const Packed& packed);
    void ReleaseGpu();

    std::vector<Vector3> m_vertices;
    std::vector<Vector3> m_normals;
    std::vector<Vector4> m_tangents;
    std::vector<Vector2> m_uv0;
    std::vector<Vector2> m_uv1;
    std::vector<Color> m_colors;
    std::vector<BoneWeight> m_boneWeights;
    std::vector<Matrix4x4> m_bindPoses;
    std::vector<SubMesh> m_subMeshes;
    std::unique_ptr<Packed> m_packed; // the GPU copy, kept once the mesh is no longer readable
    Bounds m_bounds;
    IndexFormat m_indexFormat = IndexFormat::UInt16;
    bool m_readable = true;
    bool m_dirty = true;
    uint64_t m_version = 0;

    unsigned m_vertexArray = 0;
    unsigned m_vertexBuffer = 0;
    unsigned m_indexBuffer = 0;
    uint32_t m_attributes = 0;
    uint32_t m_generation = 0;
};

} // namespace fig
