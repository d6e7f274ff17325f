/*
 * Builds the meshes, scene objects and materials that a handle model is put together from. Shapes
 * are generated as vertex and index lists and go through Append, which places them behind the
 * mesh's existing vertices and gives the sub-mesh both windings. Add then hangs a finished mesh
 * under a parent with one material per sub-mesh. Later changes work in place: painting alters a
 * material, and reshaping rewrites a target mesh's vertices from an unchanged source with the same
 * vertex layout.
 */
#include "editor/graphics/HandleModelParts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "editor/graphics/UlmColors.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace fig::editor::HandleModelParts {

namespace {

constexpr int kRingSegments = 48;
constexpr int kTubeSegments = 8;
constexpr int kDiscSegments = 48;

// Appends the triangles of `indices` as sub-mesh `subMesh` with both windings, so that the part is
// seen, and its colliders are hit, from either side.
void SetTwoSided(Mesh& mesh, std::vector<int> triangles, int subMesh) {
    // The count is taken before the list grows, otherwise the loop would also walk the triangles
    // it adds. The triangle (0, 1, 2) gains the partner (0, 2, 1).
    const size_t count = triangles.size();
    for (size_t i = 0; i < count; i += 3)
        triangles.insert(triangles.end(), {triangles[i], triangles[i + 2], triangles[i + 1]});
    // Only grows the count, so filling a lower sub-mesh does not drop higher ones.
    if (mesh.SubMeshCount() <= subMesh) mesh.SetSubMeshCount(subMesh + 1);
    mesh.SetTriangles(triangles, subMesh);
}

// Local indices start at 0 for each shape and are shifted past the vertices already present: in a
// mesh with 4 vertices, the triangle (0, 1, 2) becomes (4, 5, 6).
void Append(Mesh& mesh, const std::vector<Vector3>& vertices, const std::vector<int>& localTriangles, int subMesh) {
    std::vector<Vector3> all = mesh.Vertices();
    const int first = int(all.size());
    all.insert(all.end(), vertices.begin(), vertices.end());
    std::vector<int> triangles;
    triangles.reserve(localTriangles.size());
    for (int index : localTriangles) triangles.push_back(first + index);
    // Earlier sub-meshes keep their indices: SetVertices keeps the sub-meshes.
    mesh.SetVertices(all);
    // Rebuilt for the whole mesh so that there is one colour per vertex after the vertex count has
    // changed. Colours set earlier are replaced by white.
    mesh.SetColors(std::vector<Color>(all.size(), Color::White));
    SetTwoSided(mesh, std::move(triangles), subMesh);
}

// The unit vector in the ring's plane at angle a: the plane is normal to `axis`.
Vector3 OnCircle(int axis, float a) {
    const float c = std::cos(a), s = std::sin(a);
    if (axis == 0) return Vector3(0, c, s);
    if (axis == 1) return Vector3(c, 0, s);
    return Vector3(c, s, 0);
}

Vector3 Normal(int axis) {
    return axis == 0 ? Vector3::Right : axis == 1 ? Vector3::Up : Vector3::Forward;
}

// Drops the component along the axis and rescales the rest to length 1, giving the nearest point
// on the unit circle. v is a copy, so the caller's vector is untouched.
Vector3 OntoCircle(Vector3 v, int axis) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = 0;
    return v.Normalized();
}

} // namespace

// materials must point to at least as many entries as the mesh has sub-meshes, and to one entry
// even when it has none. The mesh is passed on by address, not copied here.
Renderer* Add(Transform& parent, std::string name, Mesh& mesh, Material* const* materials) {
    SceneObject* object = SceneObject::Create(std::move(name));
    object->SetLayer(parent.GetSceneObject()->Layer());
    object->GetTransform()->SetParent(&parent, false);
    object->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
    auto* renderer = object->AddComponent<MeshRenderer>();
    std::vector<Ref<Material>> list;
    for (int i = 0; i < std::max(1, mesh.SubMeshCount()); ++i) list.emplace_back(materials[i]);
    renderer->SetSharedMaterials(std::move(list));
    // The part starts disabled, and Show does not touch this flag, so the caller has to enable the
    // renderer before Show can make a difference.
    renderer->SetEnabled(false);
    return renderer;
}

Transform* AddGroup(Transform& parent, std::string name) {
    SceneObject* object = SceneObject::Create(std::move(name));
    object->SetLayer(parent.GetSceneObject()->Layer());
    object->GetTransform()->SetParent(&parent, false);
    return object->GetTransform();
}

Transform* AddColliders(Transform& model) {
    Transform* colliders = AddGroup(model, "Colliders");
    // The group starts inactive; whoever needs its colliders has to activate it.
    colliders->GetSceneObject()->SetActive(false);
    return colliders;
}

// Adds the box to the group's own object rather than to a child, so repeated calls put several
// boxes on the same object.
BoxCollider* AddTriggerBox(Transform& colliders) {
    auto* box = colliders.GetSceneObject()->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    return box;
}

std::unique_ptr<Material> MakeMaterial() {
    auto material = std::make_unique<Material>(Shader::Find("Corvix/Tolvek/Shape"));
    material->SetFloat("_ZTest", 4);
    material->SetFloat("_ZWrite", 1);
    return material;
}

// Changes the material itself, so the parts that share it change together.
void Paint(Material& material, Color32 color, bool zWrite) {
    material.SetColor(Color(color));
    material.SetFloat("_ZWrite", zWrite ? 1.0f : 0.0f);
}

void PaintAxis(Material& material, Color32 axisColor, bool locked, const UlmColors& colors) {
    if (!locked) return Paint(material, axisColor, true);
    // A disabled colour with zero alpha also turns depth writing off, so that a part meant to be
    // invisible does not hide what is drawn behind it.
    Paint(material, colors.DisabledColor, colors.DisabledColor.a != 0);
}

void Show(Renderer& renderer, bool visible) {
    renderer.SetForceRenderingOff(!visible);
}

std::unique_ptr<Mesh> CreateCube() {
    auto mesh = std::make_unique<Mesh>("cube");
    std::vector<Vector3> vertices;
    // The bits of i choose the signs of x, y and z, so corner 5 (binary 101) is (0.5, -0.5, 0.5).
    // The face list below depends on this numbering.
    for (int i = 0; i < 8; ++i)
        vertices.emplace_back((i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f);
    const std::vector<int> faces = {0, 2, 3, 0, 3, 1, 4, 5, 7, 4, 7, 6, 0, 1, 5, 0, 5, 4,
                                    2, 6, 7, 2, 7, 3, 0, 4, 6, 0, 6, 2, 1, 3, 7, 1, 7, 5};
    Append(*mesh, vertices, faces, 0);
    return mesh;
}

std::unique_ptr<Mesh> CreateQuad() {
    auto mesh = std::make_unique<Mesh>("quad");
    Append(*mesh, {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}}, {0, 1, 2, 0, 2, 3}, 0);
    return mesh;
}

// border is measured inwards from the edge of a unit square: 0.1 puts the inner corners at 0.4. It
// should lie between 0 and 0.5, since at 0 the frame has no area and at 0.5 the inner corners meet
// in the centre.
std::unique_ptr<Mesh> CreateFrame(float border) {
    auto mesh = std::make_unique<Mesh>("frame");
    const float o = 0.5f, i = 0.5f - border;
    const std::vector<Vector3> vertices = {{-o, -o, 0}, {-o, o, 0}, {o, o, 0}, {o, -o, 0},
                                           {-i, -i, 0}, {-i, i, 0}, {i, i, 0}, {i, -i, 0}};
    std::vector<int> triangles;
    for (int side = 0; side < 4; ++side) {
        const int next = (side + 1) % 4;
        // Outer corner n pairs with inner corner 4 + n. The last side wraps round to corner 0 and
        // gives (3, 0, 4) and (3, 4, 7).
        triangles.insert(triangles.end(), {side, next, 4 + next, side, 4 + next, 4 + side});
    }
    Append(*mesh, vertices, triangles, 0);
    return mesh;
}

// Sweeps a small circle of radius tube round the unit circle, making 48 * 8 = 384 vertices. Vertex
// j of step i has index i * 8 + j, and both directions wrap, so the last step joins the first
// without duplicate vertices.
void AppendRing(Mesh& mesh, int axis, float tube, int subMesh) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    const Vector3 normal = Normal(axis);
    for (int i = 0; i < kRingSegments; ++i) {
        const Vector3 p = OnCircle(axis, 2 * Mathf::PI * float(i) / kRingSegments);
        for (int j = 0; j < kTubeSegments; ++j) {
            const float b = 2 * Mathf::PI * float(j) / kTubeSegments;
            vertices.push_back(p + (p * std::cos(b) + normal * std::sin(b)) * tube);
            const int ni = (i + 1) % kRingSegments, nj = (j + 1) % kTubeSegments;
            const int a0 = i * kTubeSegments + j, a1 = i * kTubeSegments + nj;
            const int b0 = ni * kTubeSegments + j, b1 = ni * kTubeSegments + nj;
            triangles.insert(triangles.end(), {a0, b0, b1, a0, b1, a1});
        }
    }
    Append(mesh, vertices, triangles, subMesh);
}

void AppendDisc(Mesh& mesh, int subMesh) {
    std::vector<Vector3> vertices = {Vector3::Zero};
    std::vector<int> triangles;
    for (int i = 0; i < kDiscSegments; ++i) {
        vertices.push_back(OnCircle(2, 2 * Mathf::PI * float(i) / kDiscSegments));
        // Vertex 0 is the centre and the rim starts at 1, so the last triangle of the fan is (0,
        // 48, 1).
        triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % kDiscSegments});
    }
    Append(mesh, vertices, triangles, subMesh);
}

// Indices from source are used directly in target, so both meshes need the same vertex order.
// Positions are computed from source each time, so repeated calls do not accumulate and an index
// met twice gets the same value. The tube in source must be thicker than zero, as v - p supplies
// the direction to offset along.
void ReshapeRing(const Mesh& source, Mesh& target, int subMesh, int axis, float thickness, float radius) {
    std::vector<Vector3> vertices = target.Vertices();
    const std::vector<Vector3>& from = source.Vertices();
    // Expresses thickness relative to the ring's radius: 0.02 at radius 0.5 gives 0.04, which is
    // 0.02 again once the unit ring is scaled by 0.5. The lower bound avoids dividing by zero and
    // caps the offset at 100 times thickness.
    const float offset = thickness / std::max(0.01f, radius);
    for (int index : source.GetIndices(subMesh)) {
        const Vector3 v = from[size_t(index)];
        const Vector3 p = OntoCircle(v, axis);
        vertices[size_t(index)] = p + (v - p).Normalized() * offset;
    }
    target.SetVertices(vertices);
}

void ReshapeDisc(const Mesh& source, Mesh& target, int subMesh, float length) {
    std::vector<Vector3> vertices = target.Vertices();
    const std::vector<Vector3>& from = source.Vertices();
    // Rim vertices move to distance length from the centre. The centre vertex is itself the zero
    // vector, so this step relies on Normalized returning zero for it.
    for (int index : source.GetIndices(subMesh)) vertices[size_t(index)] = from[size_t(index)].Normalized() * length;
    target.SetVertices(vertices);
}

} // namespace fig::editor::HandleModelParts
