// Combining and copying meshes: placement of every part, attributes kept or filled, sub-mesh
// layout, refusals that leave the target as it was.
#include "platform/render/MeshCombine.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/math/Quaternion.h"
#include "platform/render/MeshCopy.h"

namespace fig::test {
namespace {

// Small meshes with known vertices are combined or copied, and the result is checked against
// values worked out by hand. This triangle can leave out its colours and Segment has no normals,
// so mixing them shows how missing attributes are filled in. Vertices of later parts follow those
// of earlier ones, so their indices are shifted by the number of vertices before them.
std::unique_ptr<Mesh> Triangle(bool withColors) {
    auto mesh = std::make_unique<Mesh>("Triangle");
    const Vector3 vertices[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    const Vector3 normals[] = {{0, 0, -1}, {0, 0, -1}, {0, 0, -1}};
    const Color colors[] = {Color::Red, Color::Red, Color::Red};
    const int triangle[] = {0, 1, 2};
    mesh->SetVertices(vertices);
    mesh->SetNormals(normals);
    if (withColors) mesh->SetColors(colors);
    mesh->SetTriangles(triangle, 0);
    return mesh;
}

std::unique_ptr<Mesh> Segment() {
    // Its lines cannot share a sub-mesh with triangles, which serves both the test that keeps
    // parts apart and the one that expects a refusal.
    auto mesh = std::make_unique<Mesh>("Segment");
    const Vector3 ends[] = {{0, 0, 0}, {0, 0, 1}};
    const int segment[] = {0, 1};
    mesh->SetVertices(ends);
    mesh->SetIndices(segment, MeshTopology::Lines, 0);
    return mesh;
}

TEST(MeshCombineTest, PlacesEveryPartAndMergesTheirIndices) {
    const auto coloured = Triangle(true), plain = Triangle(false);
    // For the second part, vertex (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2) and moved
    // to (0, 5, -2). It is vertex 4 of the result, after the three of the first part. The bounds
    // take x 11 from the first part and y 5 + 2 = 7 from the second.
    const CombineInstance parts[] = {
        {coloured.get(), 0, Matrix4x4::Translate({10, 0, 0})},
        {plain.get(), 0, Matrix4x4::TRS({0, 5, 0}, Quaternion::AngleAxis(90, Vector3::Up), Vector3::One * 2)},
    };
    Mesh out;
    CombineMeshes(parts, out);
    ASSERT_EQ(out.VertexCount(), 6);
    ASSERT_EQ(out.SubMeshCount(), 1);
    EXPECT_EQ(out.GetIndices(0), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(out.Vertices()[1], Vector3(11, 0, 0));
    EXPECT_EQ(out.Vertices()[4], Vector3(0, 5, -2)) << "turned about up and scaled";
    EXPECT_EQ(out.Normals()[4], Vector3(-1, 0, 0)) << "normals turn and stay unit length";
    EXPECT_EQ(out.Colors()[0], Color::Red);
    EXPECT_EQ(out.Colors()[3], Color::White) << "a part without colours reads white";
    EXPECT_EQ(out.GetBounds().Max(), Vector3(11, 7, 0));
}

TEST(MeshCombineTest, KeepsPartsApartWhenAsked) {
    const auto a = Triangle(false);
    const auto lines = Segment();
    const CombineInstance parts[] = {{a.get(), 0, Matrix4x4::Identity}, {lines.get(), 0, Matrix4x4::Identity}};
    Mesh out;
    // With false each part keeps a sub-mesh and topology of its own. The segment's indices 0 and 1
    // still become 3 and 4, because the vertices are shared, and its missing normals are filled
    // with zero.
    CombineMeshes(parts, out, false);
    ASSERT_EQ(out.SubMeshCount(), 2);
    EXPECT_EQ(out.GetTopology(1), MeshTopology::Lines);
    EXPECT_EQ(out.GetIndices(1), (std::vector<int>{3, 4}));
    EXPECT_TRUE(out.Normals()[3] == Vector3::Zero);
}

TEST(MeshCombineTest, RefusesBadPartsAndLeavesTheTarget) {
    const auto a = Triangle(false);
    const auto lines = Segment();
    struct Case {
        const char* name;
        CombineInstance second;
    };
    // The first part is valid in each case, so the refusal has to come from the second without the
    // first having been written. The triangle has one sub-mesh, so index 1 is just past the end.
    const Case cases[] = {{"no mesh", {nullptr, 0, Matrix4x4::Identity}},
                          {"missing sub-mesh", {a.get(), 1, Matrix4x4::Identity}},
                          {"negative sub-mesh", {a.get(), -1, Matrix4x4::Identity}},
                          {"other topology in one sub-mesh", {lines.get(), 0, Matrix4x4::Identity}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto out = Triangle(true);
        const CombineInstance parts[] = {{a.get(), 0, Matrix4x4::Identity}, c.second};
        EXPECT_THROW(CombineMeshes(parts, *out), std::invalid_argument);
        EXPECT_EQ(out->VertexCount(), 3);
        EXPECT_EQ(out->Colors().size(), 3u);
    }
}

TEST(MeshCombineTest, TargetMayBeAPart) {
    const auto mesh = Triangle(false);
    const CombineInstance parts[] = {{mesh.get(), 0, Matrix4x4::Identity},
                                     {mesh.get(), 0, Matrix4x4::Translate({0, 0, 1})}};
    // The source is also the target, so both parts must be read before the mesh is overwritten.
    // Vertex 5 is the second part's (0, 1, 0) moved by 1 along z.
    CombineMeshes(parts, *mesh);
    EXPECT_EQ(mesh->VertexCount(), 6);
    EXPECT_EQ(mesh->Vertices()[5], Vector3(0, 1, 1));
}

TEST(MeshCombineTest, CombinedMeshPastSixteenBitsUses32BitIndices) {
    Mesh big;
    // All points are zero, as only their number matters. One mesh of 40000 fits 16-bit indices,
    // which end at 65535, but two together reach 40000 + 39999 = 79999.
    const std::vector<Vector3> points(40000);
    std::vector<int> indices(40000);
    for (int i = 0; i < 40000; ++i) indices[size_t(i)] = i;
    big.SetVertices(points);
    big.SetIndices(indices, MeshTopology::Points, 0);
    const CombineInstance parts[] = {{&big, 0, Matrix4x4::Identity}, {&big, 0, Matrix4x4::Identity}};
    Mesh out;
    CombineMeshes(parts, out);
    EXPECT_EQ(out.GetIndexFormat(), IndexFormat::UInt32);
    EXPECT_EQ(out.GetIndices(0).back(), 79999);
}

TEST(MeshCopyTest, CopiesEveryAttributeAndSubMesh) {
    const auto owned = Triangle(true);
    Mesh& source = *owned;
    const Vector2 uvs[] = {{0, 0}, {1, 0}, {0, 1}};
    source.SetUVs(1, uvs);
    source.SetSubMeshCount(2);
    const int segment[] = {0, 2};
    source.SetIndices(segment, MeshTopology::Lines, 1);
    // Three vertices would not need 32 bits, so finding this format in the copy shows it was taken
    // from the source and not chosen by size.
    source.SetIndexFormat(IndexFormat::UInt32);
    Mesh target("Copy");
    CopyMesh(source, target);
    EXPECT_EQ(target.Name(), "Copy");
    EXPECT_EQ(target.Vertices(), source.Vertices());
    EXPECT_EQ(target.Normals(), source.Normals());
    EXPECT_EQ(target.Colors(), source.Colors());
    EXPECT_EQ(target.UVs(1), source.UVs(1));
    EXPECT_EQ(target.GetIndexFormat(), IndexFormat::UInt32);
    ASSERT_EQ(target.SubMeshCount(), 2);
    EXPECT_EQ(target.GetTopology(1), MeshTopology::Lines);
    EXPECT_EQ(target.GetIndices(1), (std::vector<int>{0, 2}));
    EXPECT_EQ(target.GetBounds().Max(), source.GetBounds().Max());
    // Copying a mesh onto itself must keep its data, so the target cannot be cleared before the
    // source is read.
    CopyMesh(target, target);
    EXPECT_EQ(target.VertexCount(), 3);
}

} // namespace
} // namespace fig::test
