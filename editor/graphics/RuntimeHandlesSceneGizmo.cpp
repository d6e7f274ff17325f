// The scene-orientation gizmo and the grid and raw-image meshes of RuntimeHandlesComponent.
#include <string>
#include <vector>

#include "editor/graphics/GraphicsUtility.h"
#include "editor/graphics/RuntimeHandlesComponent.h"
#include "editor/graphics/SceneGizmoOrder.h"
#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"

namespace fig::editor {

namespace {

constexpr float kGizmoCubeScale = 0.15f;
constexpr float kLabelScale = 0.125f;
constexpr float kLabelOffsetOrthographic = 0.42f, kLabelOffsetPerspective = 0.4f;
// As a pass index, -1 makes DrawMesh draw all passes of the material.
constexpr int kAllPasses = -1;

} // namespace

// Records the selection highlight, the centre cube, the three axis cones and then the labels. The
// span must hold at least six property blocks: 0 to 2 serve the cones by draw slot, 3 to 5 the
// labels by axis. A zero selection means no highlight, (1, 1, 1) means the cube, and other values
// are taken as an axis direction.
void RuntimeHandlesComponent::DoSceneGizmo(CommandBuffer& commandBuffer,
                                           std::span<MaterialPropertyBlock> propertyBlocks, const Camera& camera,
                                           const Vector3& position, const Quaternion& rotation,
                                           const Vector3& selection, float gizmoScale, const Color& textColor,
                                           float xAlpha, float yAlpha, float zAlpha) {
    // With a screen scale of 2 and a gizmoScale of 0.5, g is 1 and the centre cube is drawn 0.15
    // wide.
    const float g = GetScreenScale(position, camera) * gizmoScale;
    const Vector3 gizmo = Vector3::One * g;
    const float labelOffset = camera.Orthographic() ? kLabelOffsetOrthographic : kLabelOffsetPerspective;
    const Matrix4x4 cube = Matrix4x4::TRS(position, rotation, gizmo * kGizmoCubeScale);

    if (selection != Vector3::Zero) {
        Material* offset = m_materials.m_shapesMaterialZTestOffset.get();
        if (selection == Vector3::One) {
            commandBuffer.DrawMesh(m_meshes.SceneGizmoSelectedCube.get(), cube, offset, 0, kAllPasses);
        } else if ((xAlpha == 0 || xAlpha == 1) && (yAlpha == 0 || yAlpha == 1) && (zAlpha == 0 || zAlpha == 1)) {
            // Reached when the three alphas are all exactly 0 or 1, so the highlight is left out
            // while an axis is fading. LookRotation turns the forward-facing highlight onto the
            // selection within the gizmo's space, and the gizmo's own rotation is applied after
            // it.
            const Matrix4x4 axis =
                Matrix4x4::TRS(position, rotation * Quaternion::LookRotation(selection, Vector3::Up), gizmo);
            commandBuffer.DrawMesh(m_meshes.SceneGizmoSelectedAxis.get(), axis, offset, 0, kAllPasses);
        }
    }

    // This material is a shared member, so its colour is set here instead of relying on what an
    // earlier draw left.
    m_materials.m_shapesMaterialZTest->SetColor(Color::White);
    commandBuffer.DrawMesh(m_meshes.SceneGizmoCube.get(), cube, m_materials.m_shapesMaterialZTest.get(), 0, kAllPasses);

    const Matrix4x4 axes = Matrix4x4::TRS(position, rotation, gizmo);
    Mesh* axisMeshes[] = {m_meshes.SceneGizmoXAxis.get(), m_meshes.SceneGizmoYAxis.get(),
                          m_meshes.SceneGizmoZAxis.get()};
    // Indexed by the material numbers that SceneGizmoOrder hands out. The first two places are
    // null padding, so the order must give the cones numbers from 2 to 4.
    Material* materials[] = {nullptr, nullptr, m_materials.m_shapesMaterialZTest2.get(),
                             m_materials.m_shapesMaterialZTest3.get(), m_materials.m_shapesMaterialZTest4.get()};
    const float alphas[] = {xAlpha, yAlpha, zAlpha};
    const SceneGizmoOrder order = SceneGizmoOrder::For(xAlpha, yAlpha, zAlpha);
    for (int slot = 0; slot < 3; ++slot) {
        // The slot is the place in the drawing order and the axis is what gets drawn there. The
        // property block goes by slot, while the mesh, the alpha and the entry in order.materials
        // go by axis; mixing the two would give a cone another axis's look.
        const int axis = order.axes[size_t(slot)];
        MaterialPropertyBlock& block = propertyBlocks[size_t(slot)];
        ColorBlock(block, Color(1, 1, 1, alphas[axis]));
        commandBuffer.DrawMesh(axisMeshes[axis], axes, materials[order.materials[size_t(axis)]], 0, kAllPasses,
                               &block);
    }

    Material* labels[] = {m_materials.m_xMaterial.get(), m_materials.m_yMaterial.get(), m_materials.m_zMaterial.get()};
    const Vector3 directions[] = {Vector3::Right, Vector3::Up, Forward()};
    for (int axis = 0; axis < 3; ++axis) {
        MaterialPropertyBlock& block = propertyBlocks[size_t(3 + axis)];
        // The label fades with its axis: the alpha comes from the axis, and the alpha in textColor
        // is not used.
        ColorBlock(block, Color(textColor.r, textColor.g, textColor.b, alphas[axis]));
        DragSceneGizmoAxis(commandBuffer, block, labels[axis], camera, position, rotation, directions[axis],
                           gizmoScale, kLabelScale, labelOffset, g);
    }
}

void RuntimeHandlesComponent::DragSceneGizmoAxis(CommandBuffer& commandBuffer,
                                                 const MaterialPropertyBlock& propertyBlock, Material* material,
                                                 const Camera& camera, const Vector3& position,
                                                 const Quaternion& rotation, const Vector3& axis, float gizmoScale,
                                                 float billboardScale, float billboardOffset, float sScale) {
    const Vector3 f = camera.GetSceneObject()->GetTransform()->Forward();
    // Reflecting about a normal of length 0.1 barely changes the view direction: the result is f -
    // 0.02 * d * axis, with d the dot product below. For f equal to the axis, v is 0.98 times the
    // axis.
    Vector3 v = Vector3::Reflect(f, axis * 0.1f);
    // Positive when the axis points away from the viewer. At d = 1 in perspective, v becomes 0.7
    // of the axis and the label lands at 1.7 * 0.4 = 0.68 times sScale; for d of zero or less it
    // stays at 0.4 times sScale.
    const float d = Vector3::Dot(f, axis);
    // Pushes the label along its axis as the axis turns towards or away from the viewer, so that
    // it does not sit on the cube.
    if (d > 0) v = camera.Orthographic() ? v + axis * (d * 0.4f) : axis * (d * 0.7f);
    else v = camera.Orthographic() ? v - axis * (d * 0.1f) : Vector3::Zero;
    const Vector3 p = position + (axis + v) * (billboardOffset * sScale);
    // The screen scale is measured again at the label's own position, because under perspective
    // its depth differs from that of the gizmo's centre.
    const float m = GetScreenScale(p, camera) * gizmoScale;
    commandBuffer.DrawMesh(m_meshes.SceneGizmoQuad.get(), Matrix4x4::TRS(p, rotation, Vector3::One * (m * billboardScale)),
                           material, 0, kAllPasses, &propertyBlock);
}

// Builds a line grid in the XZ plane, centred on the origin. The count is halved with rounding
// down, so 5 gives the same grid as 4, and zero or a negative count gives an empty mesh. With a
// count of 4 and a spacing of 1, n is 2, the lines sit at -2, -1, 0 and 1 in both directions, and
// there are 16 vertices.
std::unique_ptr<Mesh> RuntimeHandlesComponent::CreateGridMesh(const Color& color, float spacing, int linesCount) {
    const int n = linesCount > 0 ? linesCount / 2 : 0;
    std::vector<Vector3> vertices;
    vertices.reserve(size_t(8 * n));
    const float edge = float(n) * spacing;
    for (int i = -n; i < n; ++i) {
        const float at = float(i) * spacing;
        vertices.insert(vertices.end(), {{at, 0, -edge}, {at, 0, edge}, {-edge, 0, at}, {edge, 0, at}});
    }
    std::vector<int> indices(vertices.size());
    // No vertex is shared, so the indices simply count up and each consecutive pair forms one
    // line.
    for (size_t i = 0; i < indices.size(); ++i) indices[i] = int(i);
    auto mesh = std::make_unique<Mesh>("Grid " + Format("{0}", spacing));
    // Chosen from the vertex count before the indices are set, since 16-bit indices cannot address
    // a larger grid. A count of 16384 gives 65536 vertices and switches to 32 bits.
    mesh->SetIndexFormat(vertices.size() > 65535 ? IndexFormat::UInt32 : IndexFormat::UInt16);
    mesh->SetVertices(vertices);
    mesh->SetColors(std::vector<Color>(vertices.size(), color));
    mesh->SetIndices(indices, MeshTopology::Lines, 0);
    return mesh;
}

// A unit quad centred on the origin in the XY plane, with texture coordinates running from (0, 0)
// at the lower left to (1, 1) at the upper right. The two triangles share the diagonal from corner
// 0 to corner 2 and wind the same way, so they face the same side.
std::unique_ptr<Mesh> RuntimeHandlesComponent::CreateRawImageMesh() {
    const Vector3 vertices[] = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const int triangles[] = {0, 1, 2, 0, 2, 3};
    auto mesh = std::make_unique<Mesh>("Quad");
    mesh->SetVertices(vertices);
    mesh->SetUVs(0, uvs);
    mesh->SetTriangles(triangles, 0);
    return mesh;
}

} // namespace fig::editor
