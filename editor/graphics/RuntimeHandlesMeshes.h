#pragma once
// RuntimeHandlesMeshes: the prebuilt meshes every handle and the scene gizmo draw, built for one
// colour set, handle scale S and direction of the Z axis (forward, or backward when inverted).
// Arrow heads are cones placed at the tip of their axis (S along it); cubes are 0.1 wide; the wire
// shapes are wide-line meshes. Drawing only records these shared meshes, never new ones.
#include <memory>

#include "editor/graphics/UlmColors.h"
#include "platform/math/Vector3.h"
#include "platform/render/Mesh.h"

namespace fig::editor {

struct RuntimeHandlesMeshes {
    std::unique_ptr<Mesh> Axes, Arrows, ArrowY, ArrowX, ArrowZ, SelectionArrowY, SelectionArrowX, SelectionArrowZ,
        DisabledArrowY, DisabledArrowX, DisabledArrowZ, Quads, WireQuads, Quad, SelectionCube, DisabledCube, CubeX, CubeY,
        CubeZ, CubeUniform, WireCircle, WireCircle11, SceneGizmoSelectedAxis, SceneGizmoXAxis, SceneGizmoYAxis,
        SceneGizmoZAxis, SceneGizmoCube, SceneGizmoSelectedCube, SceneGizmoQuad;

    // Replaces every mesh. `invertZAxis` builds the Z shapes along the backward direction.
    void Build(const UlmColors& colors, float handleScale, bool invertZAxis);
    // Destroys every mesh.
    void Clear() { *this = RuntimeHandlesMeshes(); }
};

} // namespace fig::editor
