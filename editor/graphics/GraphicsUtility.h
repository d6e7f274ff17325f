#pragma once
// GraphicsUtility: the mesh builders of the handle drawing, shared with the rect tool, the sprite
// gizmos and the object registry, and the one-draw helper. Builders return a new mesh owned by the
// caller. Wire shapes (WireQuad, WireCircle, WireArc) are wide-line meshes (WideLines.h): the line
// shaders draw them a fixed number of pixels wide.
#include <memory>
#include <span>

#include "platform/math/Color.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace fig {
class Camera;
class CommandBuffer;
class Material;
class MaterialPropertyBlock;
} // namespace fig

namespace fig::editor {

class GraphicsUtility {
public:
    // Corner codes of a point billboard, in UV channel 0.
    static constexpr Vector2 k_Billboard0{-1, -1}, k_Billboard1{-1, 1}, k_Billboard2{1, -1}, k_Billboard3{1, 1};

    // World size of one handle unit at the point (ScreenScale.h); 0 when the camera has no pixels.
    static float GetScreenScale(const Vector3& position, const Camera& camera);

    // "Cone": 12 segments, height 0.2 * scale with its apex at y = 0.01, base radius height / 2.6.
    static std::unique_ptr<Mesh> CreateCone(const Color& color, float scale);
    // "cube": a box round `center` with extents length, width, height (x, y, z) times scale.
    static std::unique_ptr<Mesh> CreateCube(const Color& color, const Vector3& center, float scale, float cubeLength,
                                            float cubeWidth, float cubeHeight);
    // "quad": the rectangle (-w/2, -h/2, 0) to (w/2, h/2, 0), UVs 0 to 1.
    static std::unique_ptr<Mesh> CreateQuad(float quadWidth, float quadHeight);
    // The same corners joined by four segments: 0-1, 1-2, 2-3, 3-0.
    static std::unique_ptr<Mesh> CreateWireQuad(float width, float height);
    // The circle in the XY plane round the origin, in pointsCount segments.
    static std::unique_ptr<Mesh> CreateWireCircle(float radius, int pointsCount);
    // pointsCount segments through the points offset + r (cos a, sin a, 0), a from fromAngle to toAngle
    // (radians).
    static std::unique_ptr<Mesh> CreateWireArc(const Vector3& offset, float radius, int pointsCount, float fromAngle,
                                               float toAngle);

    // Records one draw of sub-mesh 0 with shader pass 0.
    static void DrawMesh(CommandBuffer& commandBuffer, Mesh* mesh, const Matrix4x4& transform, Material* material,
                         const MaterialPropertyBlock* propertyBlock = nullptr);

    // Rebuilds `target` as one screen-facing square per entry of `indexes`, all four corners at
    // positions[indexes[i]] with the corner codes in UV channel 0 and, when colours are given,
    // colors[indexes[i]]. Quad topology, 32-bit indices from 65,536 vertices. Indexes outside
    // `positions` (or `colors`) throw std::out_of_range and leave the target as it was. Scratch
    // lists are kept between calls, so rebuilds of a size seen before allocate nothing here; main
    // thread only.
    static void CreatePointBillboardMesh(std::span<const Vector3> positions, std::span<const int> indexes,
                                         std::span<const Color> colors, Mesh& target);
    // Replaces the vertices of such a mesh: each position four times, in the order of the index list
    // the mesh was built from. A count that does not match the mesh's squares throws
    // std::invalid_argument.
    static void UpdatePointBillboardMeshVertices(std::span<const Vector3> positions, Mesh& target);
};

} // namespace fig::editor
