// Built-in shapes: their extent, outward normals and front faces (clockwise as seen from outside, so
// that back-face culling keeps them), and the component handing them to the MeshFilter.
#include "tests/platform/render/RenderFixture.h"

#include "platform/core/SceneObject.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMesh.h"
#include "platform/render/ShaderMaterial.h"

namespace fig::test {
namespace {

// Pairs a shape with the half-size its bounds must have, for a table that one test walks, building
// each mesh directly and checking bounds, array lengths and the winding of each triangle. The
// other test goes through the scene instead: the component builds the mesh, a MeshFilter shows it,
// and a rendered frame and a change of shape are checked.
struct ShapeCase {
    PrimitiveShape shape;
    Vector3 extents;
};

class PrimitiveMeshTest : public RenderTest {};

TEST_F(PrimitiveMeshTest, ShapesHaveTheirSizeOutwardNormalsAndFrontFacesOutside) {
    const ShapeCase cases[] = {{PrimitiveShape::Sphere, {0.5f, 0.5f, 0.5f}},
                               {PrimitiveShape::Cube, {0.5f, 0.5f, 0.5f}},
                               {PrimitiveShape::Plane, {5, 0, 5}},
                               {PrimitiveShape::Quad, {0.5f, 0.5f, 0}}};
    for (const ShapeCase& c : cases) {
        SCOPED_TRACE(int(c.shape));
        const std::unique_ptr<Mesh> mesh = PrimitiveMesh::Build(c.shape);
        // Both limits are on squared lengths, so 1e-8 allows an error of 1e-4 units.
        EXPECT_LT((mesh->GetBounds().center - Vector3::Zero).SqrMagnitude(), 1e-8f);
        EXPECT_LT((mesh->GetBounds().extents - c.extents).SqrMagnitude(), 1e-8f);
        ASSERT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        ASSERT_EQ(mesh->UVs(0).size(), mesh->Vertices().size());

        const std::vector<int> triangles = mesh->GetTriangles(0);
        ASSERT_FALSE(triangles.empty());
        for (size_t i = 0; i < triangles.size(); i += 3) {
            const Vector3 a = mesh->Vertices()[size_t(triangles[i])], b = mesh->Vertices()[size_t(triangles[i + 1])],
                          c2 = mesh->Vertices()[size_t(triangles[i + 2])];
            // The three normals are summed, not averaged, since only the sign of the dot product
            // below matters.
            const Vector3 normal = mesh->Normals()[size_t(triangles[i])] + mesh->Normals()[size_t(triangles[i + 1])] +
                                   mesh->Normals()[size_t(triangles[i + 2])];
            // Degenerate triangles at the sphere's poles have no winding.
            const Vector3 winding = Vector3::Cross(b - a, c2 - a);
            // The cross product is twice the triangle's area in length, so this skips areas below
            // about 5e-7.
            if (winding.SqrMagnitude() < 1e-12f) continue;
            ASSERT_GT(Vector3::Dot(winding, normal), 0.0f) << "triangle " << i / 3;
        }
    }
    const std::unique_ptr<Mesh> sphere = PrimitiveMesh::Build(PrimitiveShape::Sphere);
    // The sphere is centred on the origin, so the direction to a vertex is also its outward
    // normal.
    for (size_t i = 0; i < sphere->Vertices().size(); ++i)
        ASSERT_NEAR(Vector3::Dot(sphere->Normals()[i], sphere->Vertices()[i].Normalized()), 1.0f, 1e-5f);
}

TEST_F(PrimitiveMeshTest, ComponentFillsTheMeshFilterAndReplacesItsShape) {
    MakeCamera()->SetBackgroundColor(Color::Blue);
    SceneObject* object = SceneObject::Create("Shape");
    object->AddComponent<MeshRenderer>();
    auto* primitive = object->AddComponent<PrimitiveMesh>();
    object->AddComponent<ShaderMaterial>()->SetShaderName("Unlit/Color");
    object->GetComponent<ShaderMaterial>()->SetColor(Color::Red);

    // The test adds no MeshFilter itself, so finding one here shows that the object got it along
    // with its other components.
    auto* filter = object->GetComponent<MeshFilter>();
    ASSERT_NE(filter, nullptr);
    ASSERT_EQ(filter->SharedMesh().Get(), primitive->GetMesh());
    // Six faces with four corners each: corners are not shared between faces, so each face can
    // have its own flat normals.
    EXPECT_EQ(primitive->GetMesh()->VertexCount(), 24); // a cube by default
    RenderFrame();
    // The view is 2 units high, so a cube of side 1 covers about pixels 16 to 47: the centre is
    // red and (2, 2) stays background.
    EXPECT_TRUE(Near(ScreenPixel(32, 32), Color32(255, 0, 0, 255)));
    EXPECT_TRUE(Near(ScreenPixel(2, 2), Color32(0, 0, 255, 255)));

    // This reference does not keep the mesh alive. It tests false once SetShape has destroyed the
    // cube it replaces.
    const Ref<Mesh> cube = filter->SharedMesh();
    primitive->SetShape(PrimitiveShape::Quad);
    EXPECT_FALSE(cube);
    EXPECT_EQ(filter->SharedMesh()->VertexCount(), 4);

    // The value 1 is not an accepted shape, and the refusal must leave the current one in place.
    EXPECT_THROW(primitive->SetShape(PrimitiveShape(1)), std::invalid_argument);
    EXPECT_EQ(primitive->Shape(), PrimitiveShape::Quad);
}

} // namespace
} // namespace fig::test
