#pragma once
// HandleModelParts: the building blocks the handle models are made of: parts (child objects with a
// disabled mesh renderer, so that only a renderer cache draws them), their material, colouring by
// state, and the meshes the models are built from (a unit cube, a square frame, a unit quad, rings).
//
// Model materials use "Corvix/Tolvek/Shape": "_Color" times the vertex colour (every mesh here is
// white), with "_ZTest" and "_ZWrite" taken from the material.
#include <memory>
#include <string>

#include "platform/math/Color32.h"
#include "platform/math/Vector3.h"

namespace fig {
class BoxCollider;
class Material;
class Mesh;
class Renderer;
class Transform;
} // namespace fig

namespace fig::editor {

class LockObject;
class UlmColors;

namespace HandleModelParts {

// A child of `parent` named `name`, on the parent's layer, with the mesh and one material per
// sub-mesh (`materials` points at as many as the mesh has sub-meshes). Its renderer starts disabled.
Renderer* Add(Transform& parent, std::string name, Mesh& mesh, Material* const* materials);
// An empty child of `parent` on the parent's layer.
Transform* AddGroup(Transform& parent, std::string name);
// The inactive "Colliders" child of a model, and a trigger box collider on it.
Transform* AddColliders(Transform& model);
BoxCollider* AddTriggerBox(Transform& colliders);

std::unique_ptr<Material> MakeMaterial();
// Writes the main colour and "_ZWrite" (1 or 0).
void Paint(Material& material, Color32 color, bool zWrite = true);
// The axis colour, or the disabled one when locked; a fully transparent disabled colour turns depth
// writes off.
void PaintAxis(Material& material, Color32 axisColor, bool locked, const UlmColors& colors);
// Shows or hides a part for the renderer cache: a hidden part is forced off, so the cache leaves it out.
void Show(Renderer& renderer, bool visible);

// The unit cube round the origin.
std::unique_ptr<Mesh> CreateCube();
// The unit square round the origin in the XY plane, both faces.
std::unique_ptr<Mesh> CreateQuad();
// The outline of the unit square round the origin in the XY plane, `border` wide, both faces.
std::unique_ptr<Mesh> CreateFrame(float border);
// A tube of radius `tube` round the unit circle whose plane is normal to `axis` (0 X, 1 Y, 2 Z),
// appended as sub-mesh `subMesh` of `mesh`, both faces.
void AppendRing(Mesh& mesh, int axis, float tube, int subMesh);
// A disc of radius 1 in the XY plane appended as sub-mesh `subMesh`, both faces.
void AppendDisc(Mesh& mesh, int subMesh);

// Moves each vertex of `source`'s sub-mesh onto a tube of thickness `thickness` round the unit
// circle normal to `axis`, writing `target` (a copy of source with the same layout): a point v goes
// to p + normalise(v - p) * thickness / max(0.01, radius) with p the projection of v onto the
// circle. `radius` is the scale the holder is drawn at.
void ReshapeRing(const Mesh& source, Mesh& target, int subMesh, int axis, float thickness, float radius);
// Puts each vertex of the sub-mesh on its direction from the centre at `length`.
void ReshapeDisc(const Mesh& source, Mesh& target, int subMesh, float length);

} // namespace HandleModelParts
} // namespace fig::editor
