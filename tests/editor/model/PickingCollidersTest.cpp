/*
 * Checks that the picking functions give an ExposeToEditor object the mesh collider its settings
 * call for, that rays hit it, and that removal takes it away again. Tests build their object with
 * Make, pass it to AddPickingColliders and then read the Colliders list, the components on the
 * scene object, or raycast results. The fixture owns one triangle mesh, which objects with a
 * MeshFilter share, so writing to it changes what their colliders are expected to show.
 */
#include <gtest/gtest.h>

#include <vector>

#include "editor/model/ExposeToEditor.h"
#include "editor/model/PickingColliders.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::editor {
namespace {

class PickingCollidersTest : public ::fig::test::EngineTest {
protected:
    // A mesh collider on the render mesh itself, or on a box built from the custom bounds.
    enum class Expect { None, RenderMesh, BoxMesh };

    // The object is created inactive and activated last, so its parent, mesh and settings are in
    // place before it first becomes active. With rigidParent the Rigidbody sits on the parent and
    // not on the object itself, which makes the lookup go up the hierarchy.
    ExposeToEditor* Make(BoundsType type, bool withMesh, bool addColliders, bool rigidParent) {
        SceneObject* object = SceneObject::Create("O", false);
        if (rigidParent) {
            SceneObject* parent = SceneObject::Create("P");
            parent->AddComponent<Rigidbody>();
            object->GetTransform()->SetParent(parent->GetTransform(), false);
        }
        if (withMesh) object->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
        auto* exposed = object->AddComponent<ExposeToEditor>();
        exposed->BoundsType = type;
        exposed->AddColliders = addColliders;
        // Centre (0, 1, 0) and size 2 per axis: the box spans -1 to 1 on x and z, and 0 to 2 on y.
        exposed->CustomBounds = Bounds({0, 1, 0}, {2, 2, 2});
        object->SetActive(true);
        return exposed;
    }

    void SetUp() override {
        EngineTest::SetUp();
        const std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 0, 0}};
        const std::vector<int> triangles{0, 1, 2};
        mesh.SetVertices(vertices);
        mesh.SetTriangles(triangles, 0);
    }

    Mesh mesh{"Tri"};
};

TEST_F(PickingCollidersTest, AddsByBoundsTypeAndRemovesOnlyItsOwn) {
    struct Case {
        BoundsType type;
        bool withMesh, addColliders, rigidParent;
        Expect expect;
    };
    // Columns run in the order of Case: type, withMesh, addColliders, rigidParent, expect. Custom
    // needs no render mesh, while Mesh without one yields nothing. The last two rows repeat the
    // first but switch off AddColliders or add the Rigidbody parent, and each of these alone
    // suppresses the collider.
    const Case cases[] = {
        {BoundsType::Any, true, true, false, Expect::RenderMesh},
        {BoundsType::Mesh, true, true, false, Expect::RenderMesh},
        {BoundsType::Mesh, false, true, false, Expect::None},
        {BoundsType::Custom, false, true, false, Expect::BoxMesh},
        {BoundsType::None, true, true, false, Expect::None},
        {BoundsType::RectTransform, true, true, false, Expect::None},
        {BoundsType::Any, true, false, false, Expect::None},
        {BoundsType::Any, true, true, true, Expect::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(&c - cases));
        ExposeToEditor* exposed = Make(c.type, c.withMesh, c.addColliders, c.rigidParent);
        SceneObject* object = exposed->GetSceneObject();
        AddPickingColliders(*exposed);
        // Adding twice must still leave one collider, both in the Colliders list and on the
        // object.
        AddPickingColliders(*exposed);
        auto* meshCollider = object->GetComponent<MeshCollider>();
        EXPECT_EQ(exposed->Colliders.size(), c.expect == Expect::None ? 0u : 1u);
        EXPECT_EQ(meshCollider != nullptr, c.expect != Expect::None);
        EXPECT_EQ(object->GetComponents<MeshCollider>().size(), c.expect == Expect::None ? 0u : 1u);
        if (meshCollider) {
            EXPECT_FALSE(meshCollider->Convex());
            // A box has 6 faces of 2 triangles with 3 indices each, hence 36.
            if (c.expect == Expect::RenderMesh) EXPECT_EQ(meshCollider->SharedMesh().Get(), &mesh);
            else EXPECT_EQ(meshCollider->GetMesh()->triangles.size(), 36u);
        }
        RemovePickingColliders(*exposed);
        EXPECT_EQ(object->GetComponent<MeshCollider>(), nullptr);
        EXPECT_TRUE(exposed->Colliders.empty());
    }
}

TEST_F(PickingCollidersTest, CustomBoxIsHitFromEverySide) {
    ExposeToEditor* exposed = Make(BoundsType::Custom, false, true, false);
    AddPickingColliders(*exposed);
    const Vector3 centre(0, 1, 0);
    for (const Vector3& direction : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0), Vector3(0, -1, 0),
                                     Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
        // The weights 1, 2 and 4 give each direction its own trace value: 1, -1, 2, -2, 4, -4.
        SCOPED_TRACE(direction.x + 2 * direction.y + 4 * direction.z);
        RaycastHit hit;
        // The ray starts 5 units from the centre and the face lies 1 unit from it, so the hit is
        // at 4. For direction (0, 1, 0) the origin is (0, -4, 0) and the bottom face is at y = 0.
        ASSERT_TRUE(Physics::Raycast(Ray(centre - direction * 5.0f, direction), hit));
        EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
    }
}

TEST_F(PickingCollidersTest, MeshColliderFollowsItsRenderMesh) {
    ExposeToEditor* exposed = Make(BoundsType::Mesh, true, true, false);
    AddPickingColliders(*exposed);
    // Shoots from both sides, so the answer does not depend on which way the triangle faces.
    const auto hitAt = [](float x) {
        RaycastHit hit;
        const bool front = Physics::Raycast(Ray({x, 0.2f, -5}, {0, 0, 1}), hit);
        const bool back = Physics::Raycast(Ray({x, 0.2f, 5}, {0, 0, -1}), hit);
        return front || back;
    };
    // The point (0.2, 0.2) lies inside the triangle, since 0.2 + 0.2 is below 1; x = 3.2 is far
    // outside.
    EXPECT_TRUE(hitAt(0.2f));
    EXPECT_FALSE(hitAt(3.2f));

    // Moves the triangle by 3 along x with the same indices. AddPickingColliders is not called
    // again, so the existing collider has to pick up the new vertices.
    mesh.SetVertices(std::vector<Vector3>{{3, 0, 0}, {3, 1, 0}, {4, 0, 0}});
    EXPECT_FALSE(hitAt(0.2f));
    EXPECT_TRUE(hitAt(3.2f));
}

} // namespace
} // namespace fig::editor
