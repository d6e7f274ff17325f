/*
 * Builds the shared meshes for the handles and the scene gizmo from a colour set, a handle scale
 * and the direction of Z. Build makes temporary cones, and Placed or CombineMeshes bakes their
 * placement into the vertices, so the finished parts can be drawn together under one handle
 * matrix. Axis lines and plane squares are split into submeshes, which lets a drawer pick one axis
 * or plane by index. The direction of Z is fixed at build time, so changing it means building
 * again.
 */
#include "editor/graphics/RuntimeHandlesMeshes.h"

#include <vector>

#include "editor/graphics/GraphicsUtility.h"
#include "editor/graphics/WideLines.h"
#include "platform/math/Quaternion.h"
#include "platform/render/MeshCombine.h"

namespace fig::editor {

namespace {

// Not multiplied by the handle scale, whereas the arrow heads are placed at S. With S = 1 the line
// ends 0.05 before the arrow's placement point.
constexpr float kAxisLength = 0.95f;
constexpr float kCubeSize = 0.1f;
constexpr float kGizmoConeOffset = 0.1f;
constexpr int kCirclePoints = 64;

// Bakes the placement into a new mesh by combining a single instance. The instance holds a plain
// pointer to the part, which therefore has to live until CombineMeshes returns. Normals are
// recalculated afterwards so that they match the turned geometry.
std::unique_ptr<Mesh> Placed(const char* name, const Mesh& part, const Matrix4x4& placement) {
    auto mesh = std::make_unique<Mesh>(name);
    const CombineInstance instance{&part, 0, placement};
    CombineMeshes({&instance, 1}, *mesh);
    mesh->RecalculateNormals();
    return mesh;
}

// The three places of the arrow heads: up, right (turned -90 degrees about forward) and along the Z
// direction (turned +-90 degrees about right), each at distance S.
struct ArrowPlacements {
    Matrix4x4 x, y, z;

    ArrowPlacements(float s, bool invertZ) {
        const Vector3 zAxis = invertZ ? Vector3::Back : Vector3::Forward;
        // Cones are modelled pointing up, so each head needs a turn from up to its axis: -90
        // degrees about forward takes (0, 1, 0) to (1, 0, 0). For Z, +90 about right takes it to
        // (0, 0, 1) and -90 to (0, 0, -1), which is why the sign follows invertZ.
        x = Matrix4x4::TRS(Vector3::Right * s, Quaternion::AngleAxis(-90, Vector3::Forward), Vector3::One);
        y = Matrix4x4::TRS(Vector3::Up * s, Quaternion::Identity, Vector3::One);
        z = Matrix4x4::TRS(zAxis * s, Quaternion::AngleAxis(invertZ ? -90.0f : 90.0f, Vector3::Right), Vector3::One);
    }
};

// Submeshes 0, 1 and 2 hold X, Y and Z. NextSubMesh is called between lines and not after the last
// one, so no empty submesh is left at the end.
std::unique_ptr<Mesh> BuildAxes(bool invertZ) {
    WideLines lines;
    lines.Add(Vector3::Zero, Vector3::Right * kAxisLength);
    lines.NextSubMesh();
    lines.Add(Vector3::Zero, Vector3::Up * kAxisLength);
    lines.NextSubMesh();
    lines.Add(Vector3::Zero, (invertZ ? Vector3::Back : Vector3::Forward) * kAxisLength);
    auto mesh = std::make_unique<Mesh>("Axes");
    lines.Build(*mesh);
    return mesh;
}

// The corners of the three plane squares: origin, right, up, forward and the three sums.
const Vector3 kSquarePoints[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {1, 0, 1}, {0, 1, 1}};
// XY, XZ and YZ, each walked round its outline.
const int kSquares[3][4] = {{0, 2, 4, 1}, {0, 1, 5, 3}, {0, 3, 6, 2}};

// The three squares share seven vertices and differ in their index lists. Submesh 1, for example,
// walks 0, 1, 5, 3, which is (0,0,0), (1,0,0), (1,0,1), (0,0,1): the XZ square. The submesh count
// is set first so that each index list has a slot to go into.
std::unique_ptr<Mesh> BuildQuads() {
    auto mesh = std::make_unique<Mesh>("Quads");
    mesh->SetVertices(kSquarePoints);
    mesh->SetSubMeshCount(3);
    for (int s = 0; s < 3; ++s) mesh->SetIndices(kSquares[s], MeshTopology::Quads, s);
    return mesh;
}

std::unique_ptr<Mesh> BuildWireQuads() {
    WideLines lines;
    for (int s = 0; s < 3; ++s) {
        if (s > 0) lines.NextSubMesh();
        // The modulo closes the outline: at i = 3 it joins the last corner back to the first. For
        // XY the edges are 0-2, 2-4, 4-1 and 1-0. Submeshes follow the same order as in
        // BuildQuads.
        for (int i = 0; i < 4; ++i) lines.Add(kSquarePoints[kSquares[s][i]], kSquarePoints[kSquares[s][(i + 1) % 4]]);
    }
    auto mesh = std::make_unique<Mesh>("WireQuads");
    lines.Build(*mesh);
    return mesh;
}

std::unique_ptr<Mesh> Cube(const Color& color, float scale) {
    return GraphicsUtility::CreateCube(color, Vector3::Zero, scale, kCubeSize, kCubeSize, kCubeSize);
}

// A unit cone turned tip-down and lifted to kGizmoConeOffset: its tip points at the centre.
Matrix4x4 FlippedCone() {
    return Matrix4x4::TRS(Vector3::Up * kGizmoConeOffset, Quaternion::AngleAxis(180, Vector3::Right), Vector3::One);
}

// Makes a single cone, unlike SceneGizmoAxis, which makes a pair. The matrix product flips and
// lifts the cone first and turns it to its axis afterwards.
std::unique_ptr<Mesh> SceneGizmoHalfAxis(const char* name, const Color& color, const Quaternion& rotation) {
    const auto cone = GraphicsUtility::CreateCone(color, 1);
    return Placed(name, *cone, Matrix4x4::Rotate(rotation) * FlippedCone());
}

std::unique_ptr<Mesh> SceneGizmoAxis(const char* name, const Color& axisColor, const Color& altColor,
                                     const Quaternion& rotation) {
    const auto axisCone = GraphicsUtility::CreateCone(axisColor, 1);
    const auto altCone = GraphicsUtility::CreateCone(altColor, 1);
    const Matrix4x4 turn = Matrix4x4::Rotate(rotation);
    // The two cones face each other across the centre. The axis cone is flipped and lifted by 0.1;
    // the other keeps its upright pose and is lowered by 0.1, so both tips point inwards. The
    // shared turn is applied last and carries the pair onto its axis as one piece.
    const CombineInstance parts[] = {
        {axisCone.get(), 0, turn * FlippedCone()},
        {altCone.get(), 0, turn * Matrix4x4::Translate(Vector3::Down * kGizmoConeOffset)},
    };
    auto mesh = std::make_unique<Mesh>(name);
    CombineMeshes(parts, *mesh);
    mesh->RecalculateNormals();
    return mesh;
}

} // namespace

void RuntimeHandlesMeshes::Build(const UlmColors& colors, float s, bool invertZ) {
    // The normal, selected and disabled heads all use these placements, so swapping one for
    // another changes the colour without moving the arrow. The cones below are temporaries: the
    // finished meshes hold their own transformed copies.
    const ArrowPlacements at(s, invertZ);
    const auto xCone = GraphicsUtility::CreateCone(colors.XColor, s);
    const auto yCone = GraphicsUtility::CreateCone(colors.YColor, s);
    const auto zCone = GraphicsUtility::CreateCone(colors.ZColor, s);
    const auto selectionCone = GraphicsUtility::CreateCone(colors.SelectionColor, s);
    const auto disabledCone = GraphicsUtility::CreateCone(colors.DisabledColor, s);

    Axes = BuildAxes(invertZ);
    ArrowX = Placed("ArrowX", *xCone, at.x);
    ArrowY = Placed("ArrowY", *yCone, at.y);
    ArrowZ = Placed("ArrowZ", *zCone, at.z);
    SelectionArrowX = Placed("SelectionArrowX", *selectionCone, at.x);
    SelectionArrowY = Placed("SelectionArrowY", *selectionCone, at.y);
    SelectionArrowZ = Placed("SelectionArrowZ", *selectionCone, at.z);
    DisabledArrowX = Placed("DisabledArrowX", *disabledCone, at.x);
    DisabledArrowY = Placed("DisabledArrowY", *disabledCone, at.y);
    DisabledArrowZ = Placed("DisabledArrowZ", *disabledCone, at.z);
    // The three coloured heads again, merged into one mesh so that they can be drawn together when
    // none needs a different colour.
    const CombineInstance arrows[] = {{xCone.get(), 0, at.x}, {yCone.get(), 0, at.y}, {zCone.get(), 0, at.z}};
    Arrows = std::make_unique<Mesh>("Arrows");
    CombineMeshes(arrows, *Arrows);
    Arrows->RecalculateNormals();

    Quad = GraphicsUtility::CreateWireQuad(0.2f * s, 0.2f * s);
    Quads = BuildQuads();
    WireQuads = BuildWireQuads();

    SelectionCube = Cube(colors.SelectionColor, s);
    DisabledCube = Cube(colors.DisabledColor, s);
    CubeX = Cube(colors.XColor, s);
    CubeY = Cube(colors.YColor, s);
    CubeZ = Cube(colors.ZColor, s);
    CubeUniform = Cube(colors.AltColor, s);

    WireCircle = GraphicsUtility::CreateWireCircle(1.0f, kCirclePoints);
    WireCircle11 = GraphicsUtility::CreateWireCircle(1.1f, kCirclePoints);

    // The same turn that ArrowPlacements gives the Z arrow, so the gizmo and the handles agree on
    // which way Z points.
    const Quaternion zTurn = Quaternion::AngleAxis(invertZ ? -90.0f : 90.0f, Vector3::Right);
    // Built along forward whatever invertZ says, because DoSceneGizmo turns forward onto the
    // selected direction with LookRotation.
    SceneGizmoSelectedAxis =
        SceneGizmoHalfAxis("SceneGizmoSelectedAxis", colors.SelectionColor, Quaternion::AngleAxis(90, Vector3::Right));
    SceneGizmoXAxis = SceneGizmoAxis("SceneGizmoXAxis", colors.XColor, colors.AltColor,
                                     Quaternion::AngleAxis(-90, Vector3::Forward));
    SceneGizmoYAxis = SceneGizmoAxis("SceneGizmoYAxis", colors.YColor, colors.AltColor, Quaternion::Identity);
    SceneGizmoZAxis = SceneGizmoAxis("SceneGizmoZAxis", colors.ZColor, colors.AltColor, zTurn);
    // One unit wide, because DoSceneGizmo shrinks it with its own cube scale when drawing.
    SceneGizmoCube = GraphicsUtility::CreateCube(colors.AltColor, Vector3::Zero, 1, 1, 1, 1);
    SceneGizmoSelectedCube = GraphicsUtility::CreateCube(colors.SelectionColor, Vector3::Zero, 1, 1, 1, 1);
    SceneGizmoQuad = GraphicsUtility::CreateQuad(1, 1);
}

} // namespace fig::editor
