/*
 * Builds the meshes for handles, wire shapes and point billboards. Solid shapes fill vertex and
 * triangle lists directly, while wire shapes reduce to a list of points that WireFrom turns into
 * wide-line segments. The two billboard methods work as a pair: one builds a mesh with four
 * vertices per point, the other later moves those vertices without touching the rest. Both use one
 * shared set of scratch lists, so their calls must not overlap.
 */
#include "editor/graphics/GraphicsUtility.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/graphics/ScreenScale.h"
#include "editor/graphics/WideLines.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {

namespace {

constexpr int kConeSegments = 12;
constexpr float kConeApexHeight = 0.01f;
// Billboard vertex counts are multiples of four, so 16383 points (65532 vertices) still use 16-bit
// indices and 16384 points (65536) switch to 32-bit.
constexpr int kFirst32BitVertexCount = 65536;

// Scratch lists of the point-billboard builders, kept so that rebuilds reuse their storage.
struct BillboardScratch {
    std::vector<Vector2> uvs;
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> indices;

    // Clearing keeps the storage, and reserving up front means the inserts that follow don't
    // reallocate within `capacity` elements.
    void Reset(size_t capacity) {
        uvs.clear();
        vertices.clear();
        colors.clear();
        indices.clear();
        uvs.reserve(capacity);
        vertices.reserve(capacity);
        colors.reserve(capacity);
        indices.reserve(capacity);
    }
};

BillboardScratch& Scratch() {
    static BillboardScratch scratch;
    return scratch;
}

std::unique_ptr<Mesh> WireFrom(std::span<const Vector3> points, bool closed) {
    WideLines lines;
    // N points give N - 1 segments. Writing the test as i + 1 < size avoids the unsigned wrap that
    // size - 1 would have on an empty span.
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.Add(points[i], points[i + 1]);
    // Two points are not closed, since the closing segment would only retrace the first one.
    if (closed && points.size() > 2) lines.Add(points.back(), points.front());
    auto mesh = std::make_unique<Mesh>();
    lines.Build(*mesh);
    return mesh;
}

} // namespace

float GraphicsUtility::GetScreenScale(const Vector3& position, const Camera& camera) {
    float scale = 0;
    ScreenScale::For(position, camera).Run(scale);
    return scale;
}

std::unique_ptr<Mesh> GraphicsUtility::CreateCone(const Color& color, float scale) {
    const float height = 0.2f * scale;
    const float radius = height / 2.6f;
    // Holds 37 vertices: 0-11 the base ring for the sides, 12-23 twelve copies of the apex, 24-35
    // the ring again for the base cap, and 36 the cap's centre. Sides and cap share no vertices.
    // The triangle indices below depend on this layout.
    std::vector<Vector3> vertices(3 * kConeSegments + 1);
    for (int i = 0; i < kConeSegments; ++i) {
        const float angle = float(i) * 2.0f * 3.14159265358979f / float(kConeSegments);
        const Vector3 ring(radius * std::cos(angle), -height, radius * std::sin(angle));
        vertices[size_t(i)] = ring;
        // The apex height is not multiplied by scale; only the base ring's depth and radius are.
        // At scale 1 the cone runs from y = -0.2 to 0.01 with a radius of about 0.077.
        vertices[size_t(kConeSegments + i)] = Vector3(0, kConeApexHeight, 0);
        vertices[size_t(2 * kConeSegments + i)] = ring;
    }
    vertices.back() = Vector3(0, -height, 0);
    std::vector<int> triangles;
    triangles.reserve(6 * kConeSegments);
    const int centre = 3 * kConeSegments;
    for (int i = 0; i < kConeSegments; ++i) {
        // The modulo joins the last segment, 11, back to ring vertex 0.
        const int next = (i + 1) % kConeSegments;
        triangles.insert(triangles.end(), {i, kConeSegments + i, next});
        triangles.insert(triangles.end(), {centre, 2 * kConeSegments + i, 2 * kConeSegments + next});
    }
    auto mesh = std::make_unique<Mesh>("Cone");
    mesh->SetVertices(vertices);
    mesh->SetColors(std::vector<Color>(vertices.size(), color));
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

std::unique_ptr<Mesh> GraphicsUtility::CreateCube(const Color& color, const Vector3& center, float scale,
                                                  float cubeLength, float cubeWidth, float cubeHeight) {
    const Vector3 h(cubeLength * scale * 0.5f, cubeWidth * scale * 0.5f, cubeHeight * scale * 0.5f);
    // Each face: its normal axis and two in-plane axes, corners walked round the face.
    const Vector3 axes[6][3] = {
        {Vector3::Right, Vector3::Up, Vector3::Forward},   {Vector3::Left, Vector3::Forward, Vector3::Up},
        {Vector3::Up, Vector3::Forward, Vector3::Right},   {Vector3::Down, Vector3::Right, Vector3::Forward},
        {Vector3::Forward, Vector3::Right, Vector3::Up},   {Vector3::Back, Vector3::Up, Vector3::Right},
    };
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (const auto& face : axes) {
        // Each face gets four corners of its own, 24 in all, so RecalculateNormals doesn't average
        // normals across the box's edges.
        const int first = int(vertices.size());
        const float corners[4][2] = {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
        for (const auto& c : corners) {
            // Forms a corner of the box from -1 to 1, then scales it by the half extents. The
            // first corner of the Right face is (1, -1, -1), which lands at center + (h.x, -h.y,
            // -h.z).
            const Vector3 local = face[0] + face[1] * c[0] + face[2] * c[1];
            vertices.push_back(center + Vector3::Scale(local, h));
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    auto mesh = std::make_unique<Mesh>("cube");
    mesh->SetVertices(vertices);
    mesh->SetColors(std::vector<Color>(vertices.size(), color));
    mesh->SetTriangles(triangles, 0);
    mesh->RecalculateNormals();
    return mesh;
}

std::unique_ptr<Mesh> GraphicsUtility::CreateQuad(float quadWidth, float quadHeight) {
    const float w = quadWidth * 0.5f, h = quadHeight * 0.5f;
    const Vector3 vertices[] = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Both triangles share the diagonal from corner 0 to corner 2; the UV list follows the same
    // corner order as the vertices.
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    auto mesh = std::make_unique<Mesh>("quad");
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    mesh->RecalculateNormals();
    return mesh;
}

std::unique_ptr<Mesh> GraphicsUtility::CreateWireQuad(float width, float height) {
    const float w = width * 0.5f, h = height * 0.5f;
    const Vector3 corners[] = {{-w, -h, 0}, {-w, h, 0}, {w, h, 0}, {w, -h, 0}};
    return WireFrom(corners, true);
}

std::unique_ptr<Mesh> GraphicsUtility::CreateWireCircle(float radius, int pointsCount) {
    // Over a full turn the arc's last point falls on its first, up to rounding, so the circle
    // closes without an extra segment. A pointsCount below 1 throws there.
    return CreateWireArc(Vector3::Zero, radius, pointsCount, 0.0f, 2.0f * 3.14159265358979f);
}

std::unique_ptr<Mesh> GraphicsUtility::CreateWireArc(const Vector3& offset, float radius, int pointsCount,
                                                     float fromAngle, float toAngle) {
    // Rejects zero, which would divide by zero below, and negative counts, which would turn into a
    // huge vector size.
    if (pointsCount < 1) throw std::invalid_argument("CreateWireArc: pointsCount must be at least 1, got " +
                                                     std::to_string(pointsCount));
    std::vector<Vector3> points(size_t(pointsCount) + 1);
    for (int i = 0; i <= pointsCount; ++i) {
        // Both ends are included, hence the extra point: four segments from 0 to 2 pi have points
        // at 0, pi/2, pi, 3 pi/2 and 2 pi.
        const float angle = fromAngle + (toAngle - fromAngle) * float(i) / float(pointsCount);
        points[size_t(i)] = offset + Vector3(radius * std::cos(angle), radius * std::sin(angle), 0);
    }
    return WireFrom(points, false);
}

void GraphicsUtility::DrawMesh(CommandBuffer& commandBuffer, Mesh* mesh, const Matrix4x4& transform,
                               Material* material, const MaterialPropertyBlock* propertyBlock) {
    commandBuffer.DrawMesh(mesh, transform, material, 0, 0, propertyBlock);
}

void GraphicsUtility::CreatePointBillboardMesh(std::span<const Vector3> positions, std::span<const int> indexes,
                                               std::span<const Color> colors, Mesh& target) {
    // All indexes are checked before the scratch lists or the target are touched, so a throw
    // leaves the old mesh intact. Empty `colors` means no colours and skips the second bound.
    for (const int k : indexes)
        if (k < 0 || size_t(k) >= positions.size() || (!colors.empty() && size_t(k) >= colors.size()))
            throw std::out_of_range("CreatePointBillboardMesh: point index " + std::to_string(k) + " of " +
                                    std::to_string(positions.size()) + " points");
    BillboardScratch& s = Scratch();
    const size_t count = 4 * indexes.size();
    s.Reset(count);
    for (size_t i = 0; i < indexes.size(); ++i) {
        const size_t k = size_t(indexes[i]);
        s.vertices.insert(s.vertices.end(), 4, positions[k]);
        s.uvs.insert(s.uvs.end(), {k_Billboard0, k_Billboard1, k_Billboard2, k_Billboard3});
        if (!colors.empty()) s.colors.insert(s.colors.end(), 4, colors[k]);
        const int first = int(4 * i);
        // The corner codes are stored as lower left, upper left, lower right, upper right.
        // Swapping the last two walks round the square; in stored order the quad's outline would
        // cross itself.
        s.indices.insert(s.indices.end(), {first, first + 1, first + 3, first + 2});
    }
    target.Clear();
    // The index format is chosen before the indices are stored, so that the larger values fit.
    target.SetIndexFormat(count >= size_t(kFirst32BitVertexCount) ? IndexFormat::UInt32 : IndexFormat::UInt16);
    target.SetVertices(s.vertices);
    target.SetUVs(0, s.uvs);
    if (!colors.empty()) target.SetColors(s.colors);
    target.SetSubMeshCount(1);
    target.SetIndices(s.indices, MeshTopology::Quads, 0, true);
}

void GraphicsUtility::UpdatePointBillboardMeshVertices(std::span<const Vector3> positions, Mesh& target) {
    // Each square owns four vertices, so a mesh of 3 squares has 12 and takes exactly 3 positions.
    // When the index list skipped or repeated points, the caller must pass the positions already
    // picked in that order.
    if (4 * positions.size() != size_t(target.VertexCount()))
        throw std::invalid_argument("UpdatePointBillboardMeshVertices: " + std::to_string(positions.size()) +
                                    " positions for " + std::to_string(target.VertexCount() / 4) + " squares");
    BillboardScratch& s = Scratch();
    // Only the vertex list is refilled; corner codes, colours and indices stay in the mesh from
    // its build.
    s.vertices.clear();
    s.vertices.reserve(4 * positions.size());
    for (const Vector3& p : positions) s.vertices.insert(s.vertices.end(), 4, p);
    target.SetVertices(s.vertices);
}

} // namespace fig::editor
