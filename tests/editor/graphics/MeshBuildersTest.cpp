// The mesh builders: shapes, wide lines, point billboards, the grid and the prebuilt handle meshes.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "editor/graphics/GraphicsUtility.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/RuntimeHandlesMeshes.h"
#include "editor/graphics/SceneGizmoOrder.h"
#include "editor/graphics/WideLines.h"

namespace fig::editor {
namespace {

// Builds meshes on the CPU and checks their raw vertices, indices, colours and sub-meshes against
// values worked out by hand; nothing is rendered. Top supports the handle checks: it returns the
// largest dot product of a vertex with a direction, which is a distance from the origin only if
// the direction has unit length. For a mesh without vertices it returns -1e9.
float Top(const Mesh& mesh, const Vector3& direction) {
    float best = -1e9f;
    for (const Vector3& v : mesh.Vertices()) best = std::max(best, Vector3::Dot(v, direction));
    return best;
}

TEST(MeshBuildersTest, ConeHasItsApexAtAnAbsoluteHeight) {
    const auto cone = GraphicsUtility::CreateCone(Color::Red, 2);
    EXPECT_EQ(cone->Name(), "Cone");
    // Twelve sides: three runs of 12 vertices starting at 0, 12 and 24, plus the base centre at
    // 36. Each side adds one slanted and one base triangle, so 12 * 2 * 3 = 72 indices.
    ASSERT_EQ(cone->VertexCount(), 37);
    EXPECT_EQ(cone->GetIndices(0).size(), 72u);
    // The apex stays at 0.01 although the scale is 2, while the base centre lies at -0.4. This is
    // why the arrow tips further down are expected at 2 + 0.01.
    EXPECT_EQ(cone->Vertices()[12], Vector3(0, 0.01f, 0));
    EXPECT_EQ(cone->Vertices()[36], Vector3(0, -0.4f, 0));
    // The base radius is the depth 0.4 divided by 2.6, about 0.154.
    EXPECT_NEAR(cone->Vertices()[0].x, 0.4f / 2.6f, 1e-6f);
    // The base ring is stored twice, so slanted and base triangles share no vertices: the first
    // side uses 0, 12, 1 and its base triangle 36, 24, 25.
    EXPECT_EQ(cone->Vertices()[0], cone->Vertices()[24]);
    const std::vector<int> firstSide(cone->GetIndices(0).begin(), cone->GetIndices(0).begin() + 6);
    EXPECT_EQ(firstSide, (std::vector<int>{0, 12, 1, 36, 24, 25}));
    EXPECT_EQ(cone->Colors()[5], Color::Red);
}

TEST(MeshBuildersTest, CubeQuadAndRawImage) {
    const auto cube = GraphicsUtility::CreateCube(Color::Green, {1, 0, 0}, 2, 0.1f, 0.2f, 0.3f);
    EXPECT_EQ(cube->Name(), "cube");
    EXPECT_EQ(cube->VertexCount(), 24);
    EXPECT_EQ(cube->GetIndices(0).size(), 36u);
    EXPECT_EQ(cube->GetBounds().center, Vector3(1, 0, 0));
    // The three lengths are half sizes multiplied by the scale: 0.1 * 2 on each side of the centre
    // would be 0.4, but the expected width is 0.2, so the full size is length times scale. The
    // centre is not scaled.
    EXPECT_EQ(cube->GetBounds().Size(), Vector3(0.2f, 0.4f, 0.6f));
    EXPECT_EQ(cube->Normals().size(), 24u);

    const auto quad = GraphicsUtility::CreateQuad(2, 4);
    EXPECT_EQ(quad->Name(), "quad");
    // The quad is centred on the origin, so 2 by 4 runs from (-1, -2) to (1, 2), and vertex 2 is
    // the corner opposite vertex 0.
    EXPECT_EQ(quad->Vertices()[0], Vector3(-1, -2, 0));
    EXPECT_EQ(quad->Vertices()[2], Vector3(1, 2, 0));
    EXPECT_EQ(quad->UVs(0)[2], Vector2(1, 1));

    const auto raw = RuntimeHandlesComponent::CreateRawImageMesh();
    EXPECT_EQ(raw->Name(), "Quad");
    EXPECT_EQ(raw->Vertices()[3], Vector3(0.5f, -0.5f, 0));
    EXPECT_EQ(raw->GetIndices(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    EXPECT_EQ(raw->UVs(0)[3], Vector2(1, 0));
}

// Each segment is a quad whose vertices hold their own end, the other end (normal) and a side.
TEST(MeshBuildersTest, WideLinesKeepBothEndsOfEverySegment) {
    WideLines lines;
    lines.Add({0, 0, 0}, {1, 0, 0});
    // Vertex numbering continues across sub-meshes, so the second one's indices start at 4.
    lines.NextSubMesh();
    lines.Add({0, 0, 0}, {0, 2, 0});
    // Set after both segments were added, yet it must still colour them: the last vertex is
    // expected to be blue.
    lines.SetColor(Color::Blue);
    Mesh mesh;
    lines.Build(mesh);
    ASSERT_EQ(mesh.VertexCount(), 8);
    ASSERT_EQ(mesh.SubMeshCount(), 2);
    EXPECT_EQ(mesh.GetIndices(1), (std::vector<int>{4, 5, 6, 4, 6, 7}));
    // The second segment runs from (0, 0, 0) to (0, 2, 0): its first two vertices sit at the start
    // and its last two at the end, each pair with sides -1 and 1.
    const Vector3 ends[] = {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}, {0, 2, 0}};
    const Vector3 others[] = {{0, 2, 0}, {0, 2, 0}, {0, 0, 0}, {0, 0, 0}};
    const float sides[] = {-1, 1, -1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(mesh.Vertices()[size_t(4 + i)], ends[i]);
        EXPECT_EQ(mesh.Normals()[size_t(4 + i)], others[i]);
        EXPECT_EQ(mesh.UVs(0)[size_t(4 + i)].x, sides[i]);
    }
    EXPECT_EQ(mesh.Colors()[7], Color::Blue);
}

TEST(MeshBuildersTest, WireShapes) {
    const auto quad = GraphicsUtility::CreateWireQuad(2, 2);
    ASSERT_EQ(quad->VertexCount(), 4 * 4);
    const Vector3 corners[] = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    for (int segment = 0; segment < 4; ++segment) {
        SCOPED_TRACE(segment);
        EXPECT_EQ(quad->Vertices()[size_t(4 * segment)], corners[segment]);
        // The normal holds the segment's other end, which is the next corner; the modulo makes the
        // last segment return to corner 0.
        EXPECT_EQ(quad->Normals()[size_t(4 * segment)], corners[(segment + 1) % 4]);
    }

    const auto circle = GraphicsUtility::CreateWireCircle(1.1f, 64);
    ASSERT_EQ(circle->VertexCount(), 64 * 4);
    for (const Vector3& v : circle->Vertices()) EXPECT_NEAR(v.Magnitude(), 1.1f, 1e-5f);
    EXPECT_EQ(circle->Vertices().front(), Vector3(1.1f, 0, 0));
    EXPECT_EQ(circle->Vertices().back(), Vector3(1.1f, 0, 0)) << "closes where it began";

    const auto arc = GraphicsUtility::CreateWireArc({0, 0, 1}, 2, 2, 0, 3.14159265f);
    // Two segments over half a turn at radius 2 around (0, 0, 1) pass through 0, 90 and 180
    // degrees. Vertex 2 is the end of the first segment, vertex 7 the end of the second.
    ASSERT_EQ(arc->VertexCount(), 2 * 4);
    EXPECT_EQ(arc->Vertices()[2], Vector3(0, 2, 1));
    EXPECT_EQ(arc->Vertices()[7], Vector3(-2, 0, 1));
    EXPECT_THROW(GraphicsUtility::CreateWireArc({}, 1, 0, 0, 1), std::invalid_argument);
}

TEST(MeshBuildersTest, GridOfTenLines) {
    const auto grid = RuntimeHandlesComponent::CreateGridMesh(Color::White, 1, 10);
    EXPECT_EQ(grid->Name(), "Grid 1");
    // Each of the ten steps adds one line along Z and one along X, so 10 * 2 lines * 2 ends = 40
    // vertices.
    ASSERT_EQ(grid->VertexCount(), 40);
    EXPECT_EQ(grid->GetTopology(0), MeshTopology::Lines);
    EXPECT_EQ(grid->GetIndices(0).back(), 39);
    EXPECT_EQ(grid->Vertices()[0], Vector3(-5, 0, -5));
    EXPECT_EQ(grid->Vertices()[1], Vector3(-5, 0, 5));
    EXPECT_EQ(grid->Vertices()[2], Vector3(-5, 0, -5));
    EXPECT_EQ(grid->Vertices()[3], Vector3(5, 0, -5));
    // Step 9 starts at vertex 9 * 4 = 36 and lies at -5 + 9 = 4, so the grid has no line at +5.
    EXPECT_EQ(grid->Vertices()[36], Vector3(4, 0, -5));
    EXPECT_EQ(grid->Vertices()[39], Vector3(5, 0, 4));
    EXPECT_EQ(RuntimeHandlesComponent::CreateGridMesh(Color::White, 0.5f, 3)->Name(), "Grid 0.5");
    // A negative count gives an empty mesh, not an exception.
    EXPECT_EQ(RuntimeHandlesComponent::CreateGridMesh(Color::White, 1, -4)->VertexCount(), 0);
}

TEST(MeshBuildersTest, PointBillboards) {
    const Vector3 points[] = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    const Color colors[] = {Color::Red, Color::Green, Color::Blue};
    // The indexes choose both the points and their order: billboard 0 takes point 2 with its blue
    // colour, billboard 1 takes point 0.
    const int indexes[] = {2, 0};
    Mesh mesh;
    GraphicsUtility::CreatePointBillboardMesh(points, indexes, colors, mesh);
    ASSERT_EQ(mesh.VertexCount(), 8);
    EXPECT_EQ(mesh.GetTopology(0), MeshTopology::Quads);
    // Four vertices per billboard; the last two are swapped in each quad so that the indices walk
    // around its outline.
    EXPECT_EQ(mesh.GetIndices(0), (std::vector<int>{0, 1, 3, 2, 4, 5, 7, 6}));
    // Vertices are not spread around the point: the last one of billboard 0 lies exactly on it,
    // and the UVs tell the corners apart.
    EXPECT_EQ(mesh.Vertices()[3], Vector3(3, 0, 0));
    EXPECT_EQ(mesh.Vertices()[4], Vector3(1, 0, 0));
    EXPECT_EQ(mesh.UVs(0)[1], GraphicsUtility::k_Billboard1);
    EXPECT_EQ(mesh.Colors()[0], Color::Blue);

    const Vector3 moved[] = {{0, 9, 0}, {0, 8, 0}};
    // An update takes one position per billboard in mesh order, without the indexes, and keeps the
    // colours. One position for two billboards is refused.
    GraphicsUtility::UpdatePointBillboardMeshVertices(moved, mesh);
    EXPECT_EQ(mesh.Vertices()[3], Vector3(0, 9, 0));
    EXPECT_EQ(mesh.Vertices()[7], Vector3(0, 8, 0));
    EXPECT_EQ(mesh.Colors()[0], Color::Blue);
    EXPECT_THROW(GraphicsUtility::UpdatePointBillboardMeshVertices({moved, 1}, mesh), std::invalid_argument);

    // Passing no colours must also remove those left by the previous build.
    GraphicsUtility::CreatePointBillboardMesh(points, indexes, {}, mesh);
    EXPECT_TRUE(mesh.Colors().empty());
    // Index 3 is one past the last of the three points.
    const int outside[] = {3};
    EXPECT_THROW(GraphicsUtility::CreatePointBillboardMesh(points, outside, {}, mesh), std::out_of_range);
    EXPECT_EQ(mesh.VertexCount(), 8) << "a refused rebuild leaves the mesh";
}

TEST(MeshBuildersTest, PointBillboardsSwitchTo32BitIndicesAt65536Vertices) {
    const Vector3 point[] = {{0, 0, 0}};
    Mesh mesh;
    // 16383 billboards need 65532 vertices, 16384 need exactly 65536. Both go into the same mesh,
    // so a rebuild has to change the format.
    const std::vector<int> below(16383, 0), at(16384, 0);
    GraphicsUtility::CreatePointBillboardMesh(point, below, {}, mesh);
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt16);
    GraphicsUtility::CreatePointBillboardMesh(point, at, {}, mesh);
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt32);
}

// Axis lines reach 0.95 and arrow tips 1.01 times the handle scale along their axes; inverting Z
// flips every Z shape.
TEST(MeshBuildersTest, HandleMeshesReachTheirAxisTips) {
    for (const bool invert : {false, true}) {
        SCOPED_TRACE(invert ? "inverted Z" : "forward Z");
        RuntimeHandlesMeshes meshes;
        meshes.Build(UlmColors(), 2, invert);
        const Vector3 z = invert ? Vector3::Back : Vector3::Forward;
        // The handles are built with scale 2, but the axis lines still end at 0.95; only the
        // arrows move out with the scale.
        EXPECT_NEAR(Top(*meshes.Axes, Vector3::Right), 0.95f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.Axes, z), 0.95f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.ArrowX, Vector3::Right), 2.01f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.ArrowY, Vector3::Up), 2.01f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.ArrowZ, z), 2.01f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.SelectionArrowZ, z), 2.01f, 1e-5f);
        // The three 37-vertex cones are merged with X first, so vertex 0 carries the X colour.
        EXPECT_EQ(meshes.Arrows->VertexCount(), 3 * 37);
        EXPECT_EQ(meshes.Arrows->Colors()[0], Color(UlmColors().XColor));
        EXPECT_EQ(meshes.Quads->SubMeshCount(), 3);
        EXPECT_EQ(meshes.Quads->GetIndices(1), (std::vector<int>{0, 1, 5, 3}));
        EXPECT_EQ(meshes.WireQuads->SubMeshCount(), 3);
        EXPECT_NEAR(Top(*meshes.CubeX, Vector3::Right), 0.1f, 1e-5f);
        // The gizmo's axis cones point at the centre from the axis side, grey cones on the other.
        EXPECT_NEAR(Top(*meshes.SceneGizmoXAxis, Vector3::Right), 0.3f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.SceneGizmoZAxis, z), 0.3f, 1e-5f);
        EXPECT_NEAR(Top(*meshes.SceneGizmoSelectedAxis, Vector3::Forward), 0.3f, 1e-5f);
        // The largest value along Back is below -0.08 only if every vertex has z above 0.08, so
        // the cone stays clear of the centre.
        EXPECT_LT(Top(*meshes.SceneGizmoSelectedAxis, Vector3::Back), -0.08f);
    }
}

TEST(MeshBuildersTest, SceneGizmoDrawsAFadingAxisLast) {
    struct Case {
        const char* name;
        float x, y, z;
        std::array<int, 3> axes, materials;
    };
    // An axis at 0.5 is fading and its index moves to the end: X fading gives 1, 2, 0. Z is last
    // already, so its axes match the all-visible case and only the materials tell the two apart.
    const Case cases[] = {
        {"all visible", 1, 1, 1, {0, 1, 2}, {3, 4, 2}},
        {"X fading", 0.5f, 1, 1, {1, 2, 0}, {2, 3, 4}},
        {"X and Y fading: X wins", 0.5f, 0.5f, 1, {1, 2, 0}, {2, 3, 4}},
        {"Y fading", 1, 0.5f, 1, {2, 0, 1}, {2, 3, 4}},
        {"Z fading", 1, 1, 0.5f, {0, 1, 2}, {2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SceneGizmoOrder order = SceneGizmoOrder::For(c.x, c.y, c.z);
        EXPECT_EQ(order.axes, c.axes);
        EXPECT_EQ(order.materials, c.materials);
    }
}

} // namespace
} // namespace fig::editor
