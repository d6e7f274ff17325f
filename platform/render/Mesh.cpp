/*
 * Holds a mesh's vertex arrays and index lists on the CPU, checks them as they are set, and turns
 * them into one vertex buffer and one index buffer for drawing. Attribute lengths and indices are
 * checked against the current vertices, so vertices go in first. Changes to vertices, attributes
 * or indices set a dirty mark; Bind sees it, or a missing vertex array, and calls Upload, which
 * passes the output of Pack to Send. Pack also writes each sub-mesh's place in the index buffer,
 * which Range later reads. The GL names belong to one context generation and are made again after
 * it changes.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/render/GlApi.h"
#include "platform/render/GraphicsContext.h"
#include "platform/render/ShaderProgram.h"

namespace fig {

FIG_DEFINE_TYPE(Mesh, t) {}

namespace {

// Quads fall to the default on purpose: Pack has already rewritten their indices as triangles by
// the time anything is drawn.
GLenum GlMode(MeshTopology topology) {
    switch (topology) {
    case MeshTopology::Lines: return GL_LINES;
    case MeshTopology::LineStrip: return GL_LINE_STRIP;
    case MeshTopology::Points: return GL_POINTS;
    default: return GL_TRIANGLES;
    }
}

// Quads (a, b, c, d) become the triangles (a, b, c) and (a, c, d).
std::vector<int> QuadsToTriangles(const std::vector<int>& quads) {
    std::vector<int> triangles;
    // Four indices become six, so two quads (8 indices) reserve room for 12.
    triangles.reserve(quads.size() / 4 * 6);
    for (size_t i = 0; i + 3 < quads.size(); i += 4) {
        const int a = quads[i], b = quads[i + 1], c = quads[i + 2], d = quads[i + 3];
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    return triangles;
}

// One attribute's place in the vertex record and where its values come from.
struct AttributeLayout {
    // The source pointer borrows from the mesh's arrays or from locals of Pack, so a layout must
    // not outlive the Pack call that builds it.
    VertexAttribute attribute;
    int components;
    size_t offset;         // bytes into the record
    const uint8_t* source; // `components` floats per vertex
};

// The vertex records: each vertex's attributes side by side, in the layout's order.
std::vector<uint8_t> Interleave(const std::vector<AttributeLayout>& layout, size_t vertexCount,
                                size_t stride) {
    // The target of attribute value v is v * stride + offset. With a stride of 32 and an offset of
    // 12, the value for vertex 2 starts at byte 76.
    std::vector<uint8_t> records(vertexCount * stride);
    for (const AttributeLayout& l : layout) {
        const size_t size = size_t(l.components) * sizeof(float);
        for (size_t v = 0; v < vertexCount; ++v)
            std::memcpy(records.data() + v * stride + l.offset, l.source + v * size, size);
    }
    return records;
}

} // namespace

// The buffers' contents: one interleaved record per vertex, and each sub-mesh's indices in turn.
// With a block per attribute the offsets would depend on the vertex count, and some drivers compile
// a vertex fetch for every distinct set of offsets.
struct Mesh::Packed {
    // A layout entry without its source pointer, because a Packed can be kept in m_packed long
    // after the source arrays are gone.
    struct Slot {
        VertexAttribute attribute;
        int components;
        size_t offset;
    };
    std::vector<Slot> slots;
    size_t stride = 0;
    std::vector<uint8_t> vertices;
    std::vector<uint8_t> indices;
};

Mesh::Mesh(std::string name) : Object(std::move(name)) {}

Mesh::~Mesh() { ReleaseGpu(); }

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_tangents.clear();
    m_uv0.clear();
    m_uv1.clear();
    m_colors.clear();
    m_boneWeights.clear();
    m_bindPoses.clear();
    m_subMeshes.clear();
    m_bounds = Bounds();
    Changed();
}

// ---------------------------------------------------------------------------------------------------
// Vertex data

void Mesh::CheckLength(size_t length, const char* what) const {
    // Zero entries pass, which is how an attribute is removed: the setter then assigns an empty
    // array.
    if (length != 0 && length != m_vertices.size())
        throw std::invalid_argument(std::string("Mesh '") + Name() + "': " + std::to_string(length) + " " + what +
                                    " for " + std::to_string(m_vertices.size()) + " vertices");
}

// Attributes and indices stay as they were. If the vertex count changes, Pack leaves out
// attributes of the old length and skips sub-meshes that point past the end until they are set
// again. The bounds are not recomputed here either.
void Mesh::SetVertices(std::span<const Vector3> vertices) {
    m_vertices.assign(vertices.begin(), vertices.end());
    Changed();
}

void Mesh::SetNormals(std::span<const Vector3> normals) {
    CheckLength(normals.size(), "normals");
    m_normals.assign(normals.begin(), normals.end());
    Changed();
}

void Mesh::SetTangents(std::span<const Vector4> tangents) {
    CheckLength(tangents.size(), "tangents");
    m_tangents.assign(tangents.begin(), tangents.end());
    Changed();
}

const std::vector<Vector2>& Mesh::UVs(int channel) const { return channel == 1 ? m_uv1 : m_uv0; }

void Mesh::SetUVs(int channel, std::span<const Vector2> uvs) {
    if (channel != 0 && channel != 1) throw std::out_of_range("Mesh UV channel " + std::to_string(channel) + " is not 0 or 1");
    CheckLength(uvs.size(), "UVs");
    (channel == 0 ? m_uv0 : m_uv1).assign(uvs.begin(), uvs.end());
    Changed();
}

void Mesh::SetColors(std::span<const Color> colors) {
    CheckLength(colors.size(), "colours");
    m_colors.assign(colors.begin(), colors.end());
    Changed();
}

void Mesh::SetColors32(std::span<const Color32> colors) {
    CheckLength(colors.size(), "colours");
    m_colors.assign(colors.begin(), colors.end());
    Changed();
}

void Mesh::SetBoneWeights(std::span<const BoneWeight> weights) {
    CheckLength(weights.size(), "bone weights");
    // Runs before the assignment, so refused weights leave the old ones in place. Only the lower
    // end is checked; the indices are not compared with the bind poses.
    for (const BoneWeight& w : weights)
        if (std::min({w.boneIndex0, w.boneIndex1, w.boneIndex2, w.boneIndex3}) < 0)
            throw std::invalid_argument("Mesh '" + Name() + "': a bone index is negative");
    m_boneWeights.assign(weights.begin(), weights.end());
    Changed();
}

// Bind poses are not part of the packed buffers, so setting them neither marks the mesh dirty nor
// moves Version().
void Mesh::SetBindPoses(std::span<const Matrix4x4> bindPoses) { m_bindPoses.assign(bindPoses.begin(), bindPoses.end()); }

// ---------------------------------------------------------------------------------------------------
// Sub-meshes

void Mesh::SetIndexFormat(IndexFormat format) {
    // Only narrowing can lose data, so widening to 32 bits skips the scan. The check comes before
    // the assignment, and a refused switch changes nothing.
    if (format == IndexFormat::UInt16)
        for (const SubMesh& s : m_subMeshes)
            if (!s.indices.empty() && *std::max_element(s.indices.begin(), s.indices.end()) > 65535)
                throw std::invalid_argument("Mesh '" + Name() + "': 16-bit indices cannot hold the indices in use");
    m_indexFormat = format;
    Changed();
}

void Mesh::SetSubMeshCount(int count) {
    if (count < 0) throw std::out_of_range("Mesh sub-mesh count must not be negative");
    m_subMeshes.resize(size_t(count));
    Changed();
}

void Mesh::CheckSubMesh(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount())
        throw std::out_of_range("Mesh '" + Name() + "': sub-mesh " + std::to_string(subMesh) + " of " +
                                std::to_string(SubMeshCount()));
}

// Replaces one sub-mesh's indices and topology. All checks come before the assignment, so refused
// indices leave the sub-mesh's previous ones in place.
void Mesh::SetIndices(std::span<const int> indices, MeshTopology topology, int subMesh, bool calculateBounds) {
    // A mesh with no sub-meshes gets its first one on demand; any other missing sub-mesh must be
    // made with SetSubMeshCount first.
    if (subMesh == SubMeshCount() && subMesh == 0) SetSubMeshCount(1);
    CheckSubMesh(subMesh);
    // The first index that is refused. With 70,000 vertices and 16-bit indices this is 65,536, so
    // 65,535 is the last one accepted; with 100 vertices it is 100 in either format.
    const int limit = m_indexFormat == IndexFormat::UInt16 ? std::min(VertexCount(), 65536) : VertexCount();
    for (int index : indices)
        if (index < 0 || index >= limit)
            throw std::invalid_argument("Mesh '" + Name() + "': index " + std::to_string(index) + " is outside 0.." +
                                        std::to_string(limit - 1) +
                                        (index >= 65536 && m_indexFormat == IndexFormat::UInt16 ? " (16-bit indices)" : ""));
    // Indices per primitive: 7 triangle indices leave a remainder of 1 and are refused. Strips and
    // points use 1, so every count passes.
    const size_t group = topology == MeshTopology::Triangles ? 3
                         : topology == MeshTopology::Quads   ? 4
                         : topology == MeshTopology::Lines   ? 2
                                                             : 1;
    if (indices.size() % group != 0)
        throw std::invalid_argument("Mesh '" + Name() + "': " + std::to_string(indices.size()) +
                                    " indices do not make whole primitives of " + std::to_string(group));
    m_subMeshes[size_t(subMesh)].indices.assign(indices.begin(), indices.end());
    m_subMeshes[size_t(subMesh)].topology = topology;
    if (calculateBounds) RecalculateBounds();
    Changed();
}

// The reference points into the sub-mesh itself, so changing the sub-mesh count can leave it
// dangling.
const std::vector<int>& Mesh::GetIndices(int subMesh) const {
    CheckSubMesh(subMesh);
    return m_subMeshes[size_t(subMesh)].indices;
}

MeshTopology Mesh::GetTopology(int subMesh) const {
    CheckSubMesh(subMesh);
    return m_subMeshes[size_t(subMesh)].topology;
}

std::vector<int> Mesh::GetTriangles(int subMesh) const {
    CheckSubMesh(subMesh);
    const SubMesh& s = m_subMeshes[size_t(subMesh)];
    if (s.topology == MeshTopology::Triangles) return s.indices;
    if (s.topology == MeshTopology::Quads) return QuadsToTriangles(s.indices);
    return {};
}

// ---------------------------------------------------------------------------------------------------
// Derived data

void Mesh::RecalculateBounds() {
    // Without this case the seed below would read a vertex that does not exist.
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Seeded with a real vertex rather than zero, so a mesh far from the origin does not get
    // bounds stretched to reach it. Vertices that no index uses count too.
    Vector3 min = m_vertices[0], max = m_vertices[0];
    for (const Vector3& v : m_vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
    m_bounds.SetMinMax(min, max);
}

// Sums the unnormalised cross products at each corner and normalises once at the end. A cross
// product is twice as long as its triangle's area, which gives larger faces more weight. Vertices
// touched by no triangle, or only by degenerate ones, end with a zero normal.
void Mesh::RecalculateNormals() {
    std::vector<Vector3> normals(m_vertices.size(), Vector3::Zero);
    for (int s = 0; s < SubMeshCount(); ++s) {
        const std::vector<int> triangles = GetTriangles(s);
        for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
            const int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
            // Indices were checked when set, but the vertices may have been replaced by fewer
            // since then.
            if (std::max({a, b, c}) >= VertexCount()) continue;
            // Clockwise front faces in a left-handed world: (b - a) x (c - a) points out of the front.
            const Vector3 n = Vector3::Cross(m_vertices[size_t(b)] - m_vertices[size_t(a)],
                                             m_vertices[size_t(c)] - m_vertices[size_t(a)]);
            normals[size_t(a)] += n;
            normals[size_t(b)] += n;
            normals[size_t(c)] += n;
        }
    }
    for (Vector3& n : normals) n = n.SqrMagnitude() > 0 ? n.Normalized() : Vector3::Zero;
    m_normals = std::move(normals);
    Changed();
}

// Without a graphics context this returns at once and the CPU copy stays, even when asked to drop
// it.
void Mesh::UploadMeshData(bool markNoLongerReadable) {
    if (!GraphicsContext::IsAvailable()) return;
    if (!markNoLongerReadable || !m_readable) {
        Upload();
        return;
    }
    // Packing has to come before the arrays are cleared, and m_readable has to be false before
    // Upload so that it sends this kept copy instead of packing again.
    m_packed = std::make_unique<Packed>(Pack());
    m_readable = false;
    Upload();
    // Counted by hand instead of through Changed(), which would also mark the freshly uploaded
    // buffers dirty. Index lists, bind poses and bounds survive, but VertexCount() is 0 from here
    // on.
    ++m_version;
    m_normals.clear();
    m_tangents.clear();
    m_uv0.clear();
    m_uv1.clear();
    m_colors.clear();
    m_boneWeights.clear();
    m_vertices.clear();
}

// ---------------------------------------------------------------------------------------------------
// GPU buffers

bool Mesh::Bind(uint32_t& attributes) {
    if (!GraphicsContext::IsAvailable()) return false;
    // Names from an earlier context mean nothing in this one, so they are forgotten without being
    // deleted; the zero vertex array then forces an upload on the next line.
    if (m_generation != GraphicsContext::Generation()) m_vertexArray = m_vertexBuffer = m_indexBuffer = 0;
    if ((m_dirty && m_readable) || m_vertexArray == 0) Upload();
    if (m_vertexArray == 0) return false;
    Gl().BindVertexArray(m_vertexArray);
    attributes = m_attributes;
    return true;
}

// Offset and count come from the last Pack, so call this after Bind. An unknown sub-mesh gives a
// count of 0 instead of throwing.
Mesh::DrawRange Mesh::Range(int subMesh) const {
    DrawRange range;
    if (subMesh < 0 || subMesh >= SubMeshCount()) return range;
    const SubMesh& s = m_subMeshes[size_t(subMesh)];
    range.mode = GlMode(s.topology);
    range.indexType = m_indexFormat == IndexFormat::UInt16 ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT;
    range.offset = s.gpuOffset;
    range.count = s.gpuCount;
    return range;
}

// Builds the buffer contents from the CPU arrays without touching GL, and records each sub-mesh's
// offset and count on the way.
Mesh::Packed Mesh::Pack() {
    const size_t n = m_vertices.size();
    std::vector<AttributeLayout> layout;
    size_t stride = 0;
    // Appends one attribute to the record and skips arrays that are empty or of the wrong length.
    // Three-float positions and normals with two-float UVs get offsets 0, 12 and 24 and a stride
    // of 32.
    auto add = [&](VertexAttribute attribute, const auto& values) {
        constexpr size_t size = sizeof(values[0]); // a vector of floats
        if (values.empty() || values.size() != n) return;
        const auto* source = reinterpret_cast<const uint8_t*>(values.data());
        layout.push_back({attribute, int(size / sizeof(float)), stride, source});
        stride += size;
    };
    add(VertexAttribute::Position, m_vertices);
    add(VertexAttribute::Normal, m_normals);
    add(VertexAttribute::Tangent, m_tangents);
    add(VertexAttribute::UV0, m_uv0);
    add(VertexAttribute::Color, m_colors);
    add(VertexAttribute::UV1, m_uv1);
    // Declared outside the block because the layout keeps pointers to their data until Interleave
    // has copied it. Bone indices become floats since Send describes every attribute as GL_FLOAT.
    std::vector<Vector4> boneIndices, boneWeights;
    if (m_boneWeights.size() == n && n > 0) {
        boneIndices.resize(n);
        boneWeights.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const BoneWeight& w = m_boneWeights[i];
            boneIndices[i] = {float(w.boneIndex0), float(w.boneIndex1), float(w.boneIndex2),
                              float(w.boneIndex3)};
            boneWeights[i] = {w.weight0, w.weight1, w.weight2, w.weight3};
        }
        add(VertexAttribute::BoneIndices, boneIndices);
        add(VertexAttribute::BoneWeights, boneWeights);
    }
    Packed packed;
    packed.stride = stride;
    packed.vertices = Interleave(layout, n, stride);
    for (const AttributeLayout& l : layout) packed.slots.push_back({l.attribute, l.components, l.offset});

    const size_t indexSize = m_indexFormat == IndexFormat::UInt16 ? 2 : 4;
    for (size_t s = 0; s < m_subMeshes.size(); ++s) {
        SubMesh& sub = m_subMeshes[s];
        const std::vector<int> indices = sub.topology == MeshTopology::Quads ? QuadsToTriangles(sub.indices) : sub.indices;
        // A byte offset, as the draw call needs. With 16-bit indices, one quad (6 indices once
        // split) followed by one triangle gives offsets 0 and 12 and 18 bytes in all.
        sub.gpuOffset = packed.indices.size();
        sub.gpuCount = 0;
        // One bad index drops the whole sub-mesh: its count stays 0 and no bytes are added, while
        // the others are still packed. This keeps the GPU from fetching past the vertex buffer.
        if (!indices.empty() && *std::max_element(indices.begin(), indices.end()) >= int(n)) {
            Log::Error("Mesh '{0}' sub-mesh {1} refers to vertices past its {2}; it is not drawn", Name(), s, n);
            continue;
        }
        sub.gpuCount = int(indices.size());
        packed.indices.resize(sub.gpuOffset + indices.size() * indexSize);
        for (size_t i = 0; i < indices.size(); ++i) {
            uint8_t* at = packed.indices.data() + sub.gpuOffset + i * indexSize;
            if (indexSize == 2) {
                const uint16_t v = uint16_t(indices[i]);
                std::memcpy(at, &v, 2);
            } else {
                const uint32_t v = uint32_t(indices[i]);
                std::memcpy(at, &v, 4);
            }
        }
    }
    return packed;
}

void Mesh::Upload() {
    const GlApi& gl = Gl();
    // New objects are needed on the first upload or after the context was replaced; otherwise the
    // existing ones are refilled.
    if (m_generation != GraphicsContext::Generation() || m_vertexArray == 0) {
        m_vertexArray = m_vertexBuffer = m_indexBuffer = 0;
        gl.GenVertexArrays(1, &m_vertexArray);
        gl.GenBuffers(1, &m_vertexBuffer);
        gl.GenBuffers(1, &m_indexBuffer);
        m_generation = GraphicsContext::Generation();
    }
    // A readable mesh is packed afresh and the result thrown away after sending; otherwise the
    // kept copy is the only source left.
    if (m_readable) Send(Pack());
    else if (m_packed) Send(*m_packed);
    m_dirty = false;
}

void Mesh::Send(const Packed& packed) {
    const GlApi& gl = Gl();
    gl.BindVertexArray(m_vertexArray);
    gl.BindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    gl.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.vertices.size()), packed.vertices.data(), GL_STATIC_DRAW);
    m_attributes = 0;
    // The vertex array remembers what an earlier upload enabled, so an attribute that has since
    // been removed must be switched off.
    for (int a = 0; a < VertexAttributeCount; ++a) gl.DisableVertexAttribArray(GLuint(a));
    for (const Packed::Slot& slot : packed.slots) {
        gl.EnableVertexAttribArray(GLuint(slot.attribute));
        // With a buffer bound to GL_ARRAY_BUFFER, the pointer argument is a byte offset into that
        // buffer.
        gl.VertexAttribPointer(GLuint(slot.attribute), slot.components, GL_FLOAT, GL_FALSE, GLsizei(packed.stride),
                               reinterpret_cast<const void*>(slot.offset));
        m_attributes |= 1u << uint32_t(slot.attribute);
    }
    // The index buffer binding is stored in the vertex array, so this must happen while it is
    // bound; Bind then needs to bind only the vertex array.
    gl.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    gl.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(packed.indices.size()), packed.indices.data(), GL_STATIC_DRAW);
    gl.BindVertexArray(0);
}

// Deletes only names made in the current context. After a context change the same numbers could
// belong to someone else's objects.
void Mesh::ReleaseGpu() {
    if (m_vertexArray != 0 && m_generation == GraphicsContext::Generation() && GraphicsContext::IsAvailable()) {
        const GlApi& gl = Gl();
        gl.DeleteVertexArrays(1, &m_vertexArray);
        gl.DeleteBuffers(1, &m_vertexBuffer);
        gl.DeleteBuffers(1, &m_indexBuffer);
    }
    m_vertexArray = m_vertexBuffer = m_indexBuffer = 0;
}

} // namespace fig
