/*
 * Builds small meshes in code and gives them to the MeshFilter on the same object. The Make
 * functions fill a MeshData, the flat shapes through AddFace and the sphere as a grid of rings,
 * and ToMesh passes the lists to a new Mesh. Rebuild is where the component's mesh is replaced:
 * Awake runs it first, and SetShape runs it again once a mesh exists. The component owns the mesh,
 * while the filter gets a plain pointer to it.
 */
#include "platform/render/PrimitiveMesh.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/render/MeshFilter.h"

namespace fig {

FIG_DEFINE_TYPE(PrimitiveMesh, t) {
    t.DisallowMultiple().Requires<MeshFilter>().Property("shape", &PrimitiveMesh::Shape, &PrimitiveMesh::SetShape);
}

namespace {

struct MeshData {
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    // A face spanned from `corner` by `right` and `up`, seen from the side its normal points to.
    // Front faces wind clockwise as seen by the viewer.
    void AddFace(const Vector3& corner, const Vector3& right, const Vector3& up) {
        // Indices count from the vertices already present, so a second face has base 4 and gets 4,
        // 5, 6 and 4, 6, 7. Faces share no vertices, which lets each keep its own flat normal: a
        // cube has 24 vertices and 36 indices.
        const int base = int(vertices.size());
        const Vector3 normal = Vector3::Cross(up, right).Normalized();
        vertices.insert(vertices.end(), {corner, corner + up, corner + right + up, corner + right});
        normals.insert(normals.end(), 4, normal);
        uvs.insert(uvs.end(), {{0, 0}, {0, 1}, {1, 1}, {1, 0}});
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }

    std::unique_ptr<Mesh> ToMesh(const char* name) const {
        auto mesh = std::make_unique<Mesh>(name);
        mesh->SetHideFlags(HideFlags::HideAndDontSave);
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUVs(0, uvs);
        mesh->SetTriangles(triangles, 0);
        return mesh;
    }
};

std::unique_ptr<Mesh> MakeCube() {
    MeshData data;
    const float h = 0.5f;
    data.AddFace({-h, -h, -h}, {1, 0, 0}, {0, 1, 0});  // -z
    data.AddFace({h, -h, h}, {-1, 0, 0}, {0, 1, 0});   // +z
    data.AddFace({h, -h, -h}, {0, 0, 1}, {0, 1, 0});   // +x
    data.AddFace({-h, -h, h}, {0, 0, -1}, {0, 1, 0});  // -x
    data.AddFace({-h, h, -h}, {1, 0, 0}, {0, 0, 1});   // +y
    data.AddFace({-h, -h, h}, {1, 0, 0}, {0, 0, -1});  // -y
    return data.ToMesh("Cube");
}

std::unique_ptr<Mesh> MakePlane() {
    MeshData data;
    data.AddFace({-5, 0, -5}, {10, 0, 0}, {0, 0, 10});
    return data.ToMesh("Plane");
}

std::unique_ptr<Mesh> MakeQuad() {
    MeshData data;
    data.AddFace({-0.5f, -0.5f, 0}, {1, 0, 0}, {0, 1, 0});
    return data.ToMesh("Quad");
}

// Rings from the south pole up, starting at -z; each ring repeats its first vertex so the UVs wrap.
std::unique_ptr<Mesh> MakeSphere() {
    constexpr int kRound = 24, kUp = 16;
    constexpr float kPi = std::numbers::pi_v<float>;
    MeshData data;
    for (int ring = 0; ring <= kUp; ++ring) {
        // At ring 8 and step 6, v is 0.5 and u is 0.25, so the normal points to +x.
        const float v = float(ring) / kUp, polar = kPi * v;
        for (int step = 0; step <= kRound; ++step) {
            const float u = float(step) / kRound, azimuth = 2.0f * kPi * u;
            const Vector3 normal(std::sin(polar) * std::sin(azimuth), -std::cos(polar),
                                 -std::sin(polar) * std::cos(azimuth));
            data.vertices.push_back(normal * 0.5f);
            data.normals.push_back(normal);
            data.uvs.emplace_back(u, v);
        }
    }
    for (int ring = 0; ring < kUp; ++ring)
        for (int step = 0; step < kRound; ++step) {
            // A ring holds 25 vertices, so ring 1 and step 2 give a = 27 and b = 52, with
            // triangles 27, 52, 53 and 27, 53, 28. In the rings touching a pole one of the two has
            // practically no area, because the pole's ring shrinks to a point.
            const int a = ring * (kRound + 1) + step, b = a + kRound + 1;
            data.triangles.insert(data.triangles.end(), {a, b, b + 1, a, b + 1, a + 1});
        }
    return data.ToMesh("Sphere");
}

void CheckShape(PrimitiveShape shape) {
    switch (shape) {
    case PrimitiveShape::Sphere:
    case PrimitiveShape::Cube:
    case PrimitiveShape::Plane:
    case PrimitiveShape::Quad: return;
    }
    // Reached by an integer cast to the enum that names no shape, such as 1.
    throw std::invalid_argument("no primitive shape " + std::to_string(int(shape)) +
                                " (Sphere 0, Cube 3, Plane 4, Quad 5)");
}

} // namespace

std::unique_ptr<Mesh> PrimitiveMesh::Build(PrimitiveShape shape) {
    CheckShape(shape);
    switch (shape) {
    case PrimitiveShape::Sphere: return MakeSphere();
    case PrimitiveShape::Cube: return MakeCube();
    case PrimitiveShape::Plane: return MakePlane();
    case PrimitiveShape::Quad: break;
    }
    return MakeQuad();
}

void PrimitiveMesh::SetShape(PrimitiveShape shape) {
    // Checked before the assignment, so a refused value leaves the old shape in place. Before the
    // first Rebuild there is no mesh, and the shape is only stored.
    CheckShape(shape);
    m_shape = shape;
    if (m_mesh) Rebuild();
}

void PrimitiveMesh::Rebuild() {
    std::unique_ptr<Mesh> mesh = Build(m_shape);
    // The filter moves to the new mesh before the assignment below destroys the old one; the other
    // order would leave it pointing at a deleted mesh.
    if (MeshFilter* filter = GetComponent<MeshFilter>()) filter->SetSharedMesh(mesh.get());
    m_mesh = std::move(mesh);
}

} // namespace fig
