/*
 * Joins all primitives of one glTF mesh into a single engine mesh: the vertices go into shared
 * streams, and each primitive keeps its own triangle list. Read runs a PrimitiveReader over the
 * primitives in file order; each appends to the same Streams and shifts its indices by the number
 * of vertices already there. The first primitive decides whether the mesh has normals and UVs, and
 * later ones must agree, so that the streams stay parallel. Vertex data is handed to the Mesh
 * before the triangles, and missing normals are computed last, from both.
 */
#include "platform/model/GltfMeshReader.h"

#include "platform/model/GltfAccessor.h"
#include "platform/model/ModelAxes.h"

#include <climits>
#include <string>
#include <tiny_gltf.h>
#include <vector>

namespace fig {

namespace {

// The vertex streams of all primitives, one after the other.
struct Streams {
    // The size before a primitive is read is that primitive's base vertex. Any other stream in use
    // has the same length once the primitive is done.
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    // Stays empty for a rigid mesh.
    std::vector<BoneWeight> weights;
    // Indices count from the start of the joined streams, not from the primitive's own first
    // vertex.
    std::vector<std::vector<int>> triangles; // per primitive
    bool hasNormals = false;
    bool hasUVs = false;
};

// Reads one primitive into the shared streams. It keeps references to the model and the primitive,
// so it must not outlive them. A joint count of 0 means a rigid mesh, for which JOINTS_0 and
// WEIGHTS_0 are ignored even when present.
class PrimitiveReader {
public:
    PrimitiveReader(const tinygltf::Model& model, const tinygltf::Primitive& primitive, std::string what,
                    size_t jointCount)
        : m_model(model), m_primitive(primitive), m_what(std::move(what)), m_jointCount(jointCount) {}

    void ReadInto(Streams& streams, bool first);

private:
    // Gives the accessor index, or -1 for an absent attribute; callers test the sign.
    int Attribute(const char* name) const {
        auto it = m_primitive.attributes.find(name);
        return it == m_primitive.attributes.end() ? -1 : it->second;
    }
    GltfAccessor Stream(const char* name, int type, GltfAccessor::Kind kind, size_t count) const;
    void Fail(const std::string& problem) const { throw ModelError(m_what + " " + problem); }
    void CheckOptional(const char* name, bool present, bool expected) const;
    void ReadWeights(Streams& streams, size_t count) const;
    std::vector<int> ReadTriangles(size_t count, size_t base) const;

    const tinygltf::Model& m_model;
    const tinygltf::Primitive& m_primitive;
    std::string m_what;
    size_t m_jointCount;
};

// Opens a per-vertex attribute and insists on one element per position, so callers can index it
// with the same i as the positions.
GltfAccessor PrimitiveReader::Stream(const char* name, int type, GltfAccessor::Kind kind,
                                     size_t count) const {
    GltfAccessor accessor(m_model, Attribute(name), type, kind, m_what + " " + name);
    if (accessor.Count() != count)
        accessor.Fail("has " + std::to_string(accessor.Count()) + " elements for " + std::to_string(count) +
                      " vertices");
    return accessor;
}

// Refuses a missing attribute as well as an extra one, since the joined streams can have no gaps:
// 10 vertices with normals followed by 5 without would leave 15 positions facing 10 normals.
void PrimitiveReader::CheckOptional(const char* name, bool present, bool expected) const {
    if (present != expected)
        Fail(std::string(present ? "has " : "lacks ") + name + ", unlike the mesh's first primitive");
}

void PrimitiveReader::ReadInto(Streams& s, bool first) {
    // A mode of -1 counts as unset, and glTF's default mode is triangles.
    if (m_primitive.mode != -1 && m_primitive.mode != TINYGLTF_MODE_TRIANGLES)
        Fail("has mode " + std::to_string(m_primitive.mode) + "; only triangles are supported");
    if (Attribute("POSITION") < 0) Fail("has no POSITION");
    const GltfAccessor positions(m_model, Attribute("POSITION"), TINYGLTF_TYPE_VEC3,
                                 GltfAccessor::Kind::Float, m_what + " POSITION");
    const size_t count = positions.Count();
    // Taken before any position is appended: with 10 vertices from earlier primitives, this one's
    // index 3 becomes 13.
    const size_t base = s.positions.size();
    // Indices are stored as int, so the joined vertex count must stay within INT_MAX. Subtracting
    // cannot wrap, because the same check on earlier primitives has kept base within that limit.
    if (count > size_t(INT_MAX) - base) Fail("has too many vertices");
    // Comes before the two checks below, which the first primitive therefore passes by definition.
    if (first) {
        s.hasNormals = Attribute("NORMAL") >= 0;
        s.hasUVs = Attribute("TEXCOORD_0") >= 0;
    }
    CheckOptional("NORMAL", Attribute("NORMAL") >= 0, s.hasNormals);
    CheckOptional("TEXCOORD_0", Attribute("TEXCOORD_0") >= 0, s.hasUVs);

    for (size_t i = 0; i < count; ++i)
        s.positions.push_back(
            ModelAxes::Mirror(Vector3(positions.Float(i, 0), positions.Float(i, 1), positions.Float(i, 2))));
    if (s.hasNormals) {
        const GltfAccessor normals = Stream("NORMAL", TINYGLTF_TYPE_VEC3, GltfAccessor::Kind::Float, count);
        for (size_t i = 0; i < count; ++i)
            s.normals.push_back(
                ModelAxes::Mirror(Vector3(normals.Float(i, 0), normals.Float(i, 1), normals.Float(i, 2))));
    }
    if (s.hasUVs) {
        const GltfAccessor uvs = Stream("TEXCOORD_0", TINYGLTF_TYPE_VEC2, GltfAccessor::Kind::Float, count);
        // A v of 0.25 becomes 0.75.
        for (size_t i = 0; i < count; ++i)
            s.uvs.emplace_back(uvs.Float(i, 0), 1.0f - uvs.Float(i, 1));
    }
    if (m_jointCount > 0) ReadWeights(s, count);
    s.triangles.push_back(ReadTriangles(count, base));
}

// A JOINTS_0 value is a position in the skin's joint list, which is also the mesh's bone order, so
// it is stored without remapping. Weights are stored as read.
void PrimitiveReader::ReadWeights(Streams& s, size_t count) const {
    if (Attribute("JOINTS_0") < 0 || Attribute("WEIGHTS_0") < 0)
        Fail("is skinned but lacks JOINTS_0 or WEIGHTS_0");
    const GltfAccessor joints = Stream("JOINTS_0", TINYGLTF_TYPE_VEC4, GltfAccessor::Kind::Unsigned, count);
    const GltfAccessor weights = Stream("WEIGHTS_0", TINYGLTF_TYPE_VEC4, GltfAccessor::Kind::Float, count);
    for (size_t i = 0; i < count; ++i) {
        int bone[4];
        for (int k = 0; k < 4; ++k) {
            const uint32_t joint = joints.Unsigned(i, k);
            // Covers all four slots of a vertex, including those whose weight is 0.
            if (joint >= m_jointCount)
                joints.Fail("names joint " + std::to_string(joint) + " (vertex " + std::to_string(i) +
                            ") of a skin with " + std::to_string(m_jointCount) + " joints");
            bone[k] = int(joint);
        }
        s.weights.push_back({weights.Float(i, 0), weights.Float(i, 1), weights.Float(i, 2),
                             weights.Float(i, 3), bone[0], bone[1], bone[2], bone[3]});
    }
}

// Without an index accessor the vertices form triangles in the order they come. Six vertices after
// a base of 10 give 10 to 15, and the final swap turns them into (10, 12, 11) and (13, 15, 14).
std::vector<int> PrimitiveReader::ReadTriangles(size_t count, size_t base) const {
    std::vector<int> triangles;
    if (m_primitive.indices < 0) {
        if (count % 3 != 0) Fail("has " + std::to_string(count) + " vertices, not whole triangles");
        for (size_t i = 0; i < count; ++i)
            triangles.push_back(int(base + i));
    } else {
        const GltfAccessor indices(m_model, m_primitive.indices, TINYGLTF_TYPE_SCALAR,
                                   GltfAccessor::Kind::Index, m_what + " indices");
        if (indices.Count() % 3 != 0)
            indices.Fail("has " + std::to_string(indices.Count()) + " indices, not whole triangles");
        for (size_t i = 0; i < indices.Count(); ++i) {
            const uint32_t index = indices.Unsigned(i, 0);
            // Compared with this primitive's own count before the base is added; a larger index
            // could otherwise land on a vertex of the next primitive.
            if (index >= count)
                indices.Fail("holds index " + std::to_string(index) + " (element " + std::to_string(i) +
                             ") past the " + std::to_string(count) + " vertices");
            triangles.push_back(int(base + index));
        }
    }
    // Clockwise front faces: (a, b, c) becomes (a, c, b).
    for (size_t t = 0; t + 2 < triangles.size(); t += 3)
        std::swap(triangles[t + 1], triangles[t + 2]);
    return triangles;
}

} // namespace

// The mesh index is expected to be valid; at() throws std::out_of_range if it is not. The number
// of bind poses serves as the joint count, so an empty span makes the mesh rigid.
std::unique_ptr<Mesh> GltfMeshReader::Read(const tinygltf::Model& model, int mesh,
                                           std::span<const Matrix4x4> bindPoses) {
    const tinygltf::Mesh& source = model.meshes.at(size_t(mesh));
    const std::string what = "mesh " + std::to_string(mesh);
    if (source.primitives.empty()) throw ModelError(what + " has no primitives");
    Streams streams;
    for (size_t p = 0; p < source.primitives.size(); ++p)
        PrimitiveReader(model, source.primitives[p], what + " primitive " + std::to_string(p),
                        bindPoses.size())
            .ReadInto(streams, p == 0);

    auto out = std::make_unique<Mesh>(source.name.empty() ? what : source.name);
    out->SetVertices(streams.positions);
    out->SetNormals(streams.normals);
    out->SetUVs(0, streams.uvs);
    out->SetBoneWeights(streams.weights);
    out->SetBindPoses(bindPoses);
    // Decided by the joined vertex count, not per primitive, and before any triangles are set:
    // 65535 vertices keep the default format, 65536 switch to 32-bit indices.
    if (streams.positions.size() > 65535) out->SetIndexFormat(IndexFormat::UInt32);
    out->SetSubMeshCount(int(streams.triangles.size()));
    for (size_t p = 0; p < streams.triangles.size(); ++p)
        out->SetTriangles(streams.triangles[p], int(p));
    // Has to follow SetTriangles, since the normals are derived from the faces.
    if (!streams.hasNormals) out->RecalculateNormals();
    return out;
}

} // namespace fig
