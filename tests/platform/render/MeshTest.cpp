// Mesh data rules: checked indices and lengths, quads as triangles, bounds and normals.
#include <gtest/gtest.h>

#include "platform/render/Mesh.h"

namespace fig::test {
namespace {

// Three of the four tests use this unit square, whose corners run lower left, upper left, upper
// right, lower right: clockwise for a viewer on the -z side. Each test sets vertices before
// indices, because indices are checked against the vertices and index format the mesh has at that
// moment. Data that does not fit raises std::invalid_argument, while a submesh that does not exist
// raises std::out_of_range.
const Vector3 kSquare[] = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};

TEST(MeshTest, QuadsSplitIntoTwoClockwiseTriangles) {
    Mesh mesh;
    mesh.SetVertices(kSquare);
    const int quad[] = {0, 1, 2, 3};
    mesh.SetIndices(quad, MeshTopology::Quads, 0);
    EXPECT_EQ(mesh.GetTriangles(0), (std::vector<int>{0, 1, 2, 0, 2, 3}));
    // For the first triangle, (b - a) x (c - a) is (0, 1, 0) x (1, 1, 0) = (0, 0, -1).
    mesh.RecalculateNormals();
    for (const Vector3& n : mesh.Normals()) EXPECT_EQ(n, Vector3(0, 0, -1)); // facing a camera looking along +z
    EXPECT_EQ(mesh.GetBounds().Min(), Vector3(0, 0, 0));
    EXPECT_EQ(mesh.GetBounds().Max(), Vector3(1, 1, 0));
}

TEST(MeshTest, RefusesIndicesAndAttributesThatDoNotFit) {
    Mesh mesh("Checked");
    mesh.SetVertices(kSquare);
    const int outside[] = {0, 1, 4};
    const int negative[] = {0, -1, 2};
    const int partial[] = {0, 1};
    EXPECT_THROW(mesh.SetTriangles(outside, 0), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles(negative, 0), std::invalid_argument);
    EXPECT_THROW(mesh.SetTriangles(partial, 0), std::invalid_argument);
    // Two indices make one whole line, so only the submesh number can be the cause here.
    EXPECT_THROW(mesh.SetIndices(partial, MeshTopology::Lines, 3), std::out_of_range);
    const Vector3 threeNormals[] = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
    EXPECT_THROW(mesh.SetNormals(threeNormals), std::invalid_argument);
    BoneWeight bad;
    bad.boneIndex2 = -3;
    const BoneWeight weights[] = {bad, {}, {}, {}};
    EXPECT_THROW(mesh.SetBoneWeights(weights), std::invalid_argument);
}

TEST(MeshTest, SixteenBitIndicesStopAt65535) {
    Mesh mesh;
    mesh.SetVertices(std::vector<Vector3>(70000));
    const int big[] = {0, 1, 66000};
    // Index 66000 is below the 70000 vertices, so only the 16-bit limit refuses it.
    EXPECT_THROW(mesh.SetTriangles(big, 0), std::invalid_argument);
    mesh.SetIndexFormat(IndexFormat::UInt32);
    mesh.SetTriangles(big, 0);
    // Narrowing is refused while a stored index is above 65535, and the format stays as it was.
    EXPECT_THROW(mesh.SetIndexFormat(IndexFormat::UInt16), std::invalid_argument);
    EXPECT_EQ(mesh.GetIndexFormat(), IndexFormat::UInt32);
}

TEST(MeshTest, SubMeshesKeepTheirTopologies) {
    Mesh mesh;
    mesh.SetVertices(kSquare);
    mesh.SetSubMeshCount(3);
    const int lines[] = {0, 1, 1, 2};
    const int points[] = {3};
    const int triangles[] = {0, 1, 2};
    mesh.SetIndices(lines, MeshTopology::Lines, 0);
    mesh.SetIndices(points, MeshTopology::Points, 1);
    mesh.SetTriangles(triangles, 2);
    EXPECT_EQ(mesh.GetTopology(0), MeshTopology::Lines);
    EXPECT_EQ(mesh.GetTopology(1), MeshTopology::Points);
    // Asking a line submesh for triangles gives an empty list, not an exception.
    EXPECT_TRUE(mesh.GetTriangles(0).empty());
    EXPECT_EQ(mesh.GetIndices(2), (std::vector<int>{0, 1, 2}));
    mesh.Clear();
    EXPECT_EQ(mesh.SubMeshCount(), 0);
    EXPECT_EQ(mesh.VertexCount(), 0);
}

} // namespace
} // namespace fig::test
