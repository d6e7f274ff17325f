// Mesh colliders built from render meshes: which mesh is used, which sub-meshes count, rebuilding
// when the mesh changes, and render meshes that cannot be used.
#include "platform/render/Mesh.h"

#include "platform/render/MeshFilter.h"
#include "tests/platform/physics/PhysicsFixture.h"

#include <algorithm>
#include <memory>
#include <span>

namespace fig::test {
namespace {

// A square facing -z (clockwise seen from the origin) at depth z, from (-1, -1) to (1, 1).
const Vector3 kSquareAt1[] = {{-1, -1, 1}, {-1, 1, 1}, {1, 1, 1}, {1, -1, 1}};
// The corners run in the same order as in the nearer square, so both face -z. A ray that starts at
// z = -5 meets the first at distance 6 and this one at 7, which is how the tests tell which mesh
// was used.
const Vector3 kSquareAt2[] = {{-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}};
const int kQuad[] = {0, 1, 2, 3};
// The two triangles share the diagonal from corner 0 to corner 2: the first covers the upper left
// half, the second the lower right.
const int kTriangles[] = {0, 1, 2, 0, 2, 3};
const int kLines[] = {0, 2, 1, 3};

// The caller owns the mesh. Colliders and filters are only given a Ref to it, so it must outlive
// its use unless a test destroys it on purpose.
std::unique_ptr<Mesh> Square(const char* name, std::span<const Vector3> corners) {
    auto mesh = std::make_unique<Mesh>(name);
    mesh->SetVertices(corners);
    mesh->SetTriangles(kTriangles, 0);
    return mesh;
}

class MeshColliderRenderMeshTest : public PhysicsTest {
protected:
    // At x = 0.2, y = 0.3 the ray lies above the diagonal, so it passes through the first triangle
    // and stays clear of the shared edge.
    const Ray forward{{0.2f, 0.3f, -5}, {0, 0, 1}};

    // Distance to the nearest hit along `forward`, or -1 for a miss.
    float Distance() const {
        RaycastHit hit;
        return Physics::Raycast(forward, hit) ? hit.distance : -1.0f;
    }
};

TEST_F(MeshColliderRenderMeshTest, TakesTheSharedMeshElseTheMeshFiltersMesh) {
    auto near = Square("Near", kSquareAt1);
    auto far = Square("Far", kSquareAt2);
    SceneObject* object = SceneObject::Create("Holder");
    auto* collider = object->AddComponent<MeshCollider>();
    EXPECT_EQ(Distance(), -1.0f) << "no mesh anywhere";

    // The collider has no mesh of its own yet, so the one on its object's filter counts, although
    // the filter was added later.
    object->AddComponent<MeshFilter>()->SetSharedMesh(Ref<Mesh>(near.get()));
    EXPECT_FLOAT_EQ(Distance(), 6);
    collider->SetSharedMesh(Ref<Mesh>(far.get()));
    EXPECT_FLOAT_EQ(Distance(), 7);
    collider->SetSharedMesh({});
    EXPECT_FLOAT_EQ(Distance(), 6) << "back to the filter's mesh";

    object->GetComponent<MeshFilter>()->SetSharedMesh(Ref<Mesh>(far.get()));
    EXPECT_FLOAT_EQ(Distance(), 7) << "the filter's new mesh is picked up";
    // The collider's own mesh was cleared above, so the filter holds the Ref in use when the mesh
    // dies.
    far.reset();
    EXPECT_EQ(Distance(), -1.0f) << "a destroyed mesh is never hit";
    // Neither a missing nor a destroyed mesh counts as a fault worth a warning.
    EXPECT_EQ(LogCount(LogType::Warning), 0u);
}

TEST_F(MeshColliderRenderMeshTest, UsesTriangleAndQuadSubMeshesOnly) {
    // Lines and points at depth 1 in front of a quad at depth 2.
    Vector3 corners[8];
    std::copy(std::begin(kSquareAt1), std::end(kSquareAt1), corners);
    // Vertices 0 to 3 are the near square and 4 to 7 the far one. Taking the lines or points for
    // surfaces could only give a hit at depth 1, distance 6.
    std::copy(std::begin(kSquareAt2), std::end(kSquareAt2), corners + 4);
    Mesh mesh("Mixed");
    mesh.SetVertices(corners);
    mesh.SetSubMeshCount(3);
    mesh.SetIndices(kLines, MeshTopology::Lines, 0);
    mesh.SetIndices(kQuad, MeshTopology::Points, 1);
    const int farQuad[] = {4, 5, 6, 7};
    mesh.SetIndices(farQuad, MeshTopology::Quads, 2);
    Make<MeshCollider>("Holder", {})->SetSharedMesh(Ref<Mesh>(&mesh));
    EXPECT_FLOAT_EQ(Distance(), 7);
}

TEST_F(MeshColliderRenderMeshTest, RebuildsWhenTheMeshChanges) {
    auto mesh = Square("Moving", kSquareAt1);
    auto* collider = Make<MeshCollider>("Holder", {});
    collider->SetSharedMesh(Ref<Mesh>(mesh.get()));
    EXPECT_FLOAT_EQ(Distance(), 6);
    // Comparing this with the mesh returned after another ray shows whether the built data was
    // reused.
    const auto built = collider->GetMesh();
    EXPECT_FLOAT_EQ(Distance(), 6);
    EXPECT_EQ(collider->GetMesh(), built) << "an unchanged mesh is not rebuilt";

    // The collider is not told of this edit or the later ones; the next ray has to notice them.
    mesh->SetVertices(kSquareAt2);
    EXPECT_FLOAT_EQ(Distance(), 7);
    // Starting at the fourth index leaves 0, 2, 3. The ray goes through the half that was dropped.
    mesh->SetTriangles(std::span<const int>(kTriangles + 3, 3), 0); // the lower right half only
    EXPECT_EQ(Distance(), -1.0f);
    mesh->Clear();
    EXPECT_EQ(Distance(), -1.0f);
}

TEST_F(MeshColliderRenderMeshTest, AnUnusableMeshWarnsOncePerChangeAndIsNeverHit) {
    struct Case {
        // Serves both as trace label and as the ending of the expected warning.
        const char* problem;
        void (*make)(Mesh&);
    };
    const Case cases[] = {
        {"has no vertices", [](Mesh&) {}},
        {"has no triangles",
         [](Mesh& m) {
             m.SetVertices(kSquareAt1);
             m.SetIndices(kLines, MeshTopology::Lines, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        Engine::Reset();
        // The warning counts below are per case, so the log must start empty.
        m_log.clear();
        Mesh mesh("Spoilt");
        c.make(mesh);
        Make<MeshCollider>("Holder", {})->SetSharedMesh(Ref<Mesh>(&mesh));
        EXPECT_EQ(Distance(), -1.0f);
        // A second ray without a change in between must not warn again.
        EXPECT_EQ(Distance(), -1.0f);
        EXPECT_EQ(LogCount(LogType::Warning), 1u);
        EXPECT_TRUE(
            Logged(LogType::Warning, "MeshCollider on 'Holder': mesh 'Spoilt' " + std::string(c.problem)));
        // An empty colour list leaves the mesh just as unusable, but it counts as a change and so
        // earns a second warning.
        mesh.SetColors(std::span<const Color>());
        EXPECT_EQ(Distance(), -1.0f);
        EXPECT_EQ(LogCount(LogType::Warning), 2u) << "a changed mesh is checked again";
    }
}

} // namespace
} // namespace fig::test
