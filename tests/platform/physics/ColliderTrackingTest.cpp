// Colliders follow their objects: enabled and active state, creation and destruction, moves,
// rotation and scale of the object or a parent, setting changes, and world bounds.
#include "platform/core/Destroy.h"
#include "platform/core/TypeRegistry.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace fig::test {
namespace {

class ColliderTrackingTest : public PhysicsTest {
protected:
    // The ray starts 10 in front of the point and runs 20 along +z, so it tells whether a collider
    // covers the point's x and y, at nearly any depth within 10 of it. The tests therefore keep
    // their colliders apart in x and y.
    static bool HitsAt(const Vector3& point) {
        RaycastHit hit;
        return Physics::Raycast(Ray(point - Vector3(0, 0, 10), {0, 0, 1}), hit, 20);
    }
};

TEST_F(ColliderTrackingTest, OnlyEnabledCollidersOnActiveObjectsAreHit) {
    SceneObject* parent = SceneObject::Create("Parent");
    BoxCollider* box = Make<BoxCollider>("Box", {}, parent->GetTransform());
    SceneObject* object = box->GetSceneObject();
    ASSERT_TRUE(HitsAt({}));

    box->SetEnabled(false);
    EXPECT_FALSE(HitsAt({}));
    box->SetEnabled(true);
    EXPECT_TRUE(HitsAt({}));

    object->SetActive(false);
    EXPECT_FALSE(HitsAt({}));
    object->SetActive(true);
    EXPECT_TRUE(HitsAt({}));

    parent->SetActive(false);
    EXPECT_FALSE(HitsAt({}));
    // Disabled while the parent is inactive, so that reactivating the parent has to respect the
    // collider's own flag and not simply bring it back.
    box->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_FALSE(HitsAt({})) << "still disabled";
    box->SetEnabled(true);
    EXPECT_TRUE(HitsAt({}));
}

TEST_F(ColliderTrackingTest, ObjectCreatedInactiveIsHitWithItsSettingsOnceActivated) {
    // The object is inactive from the start, so size and position are both set before the collider
    // takes part in queries. Once active it must span x = 17 to 23, which includes 22 but not 24.
    SceneObject* object = SceneObject::Create("Late", false);
    object->AddComponent<BoxCollider>()->SetSize({6, 1, 1});
    object->GetTransform()->SetPosition({20, 0, 0});
    EXPECT_FALSE(HitsAt({22, 0, 0}));
    object->SetActive(true);
    EXPECT_TRUE(HitsAt({22, 0, 0}));
    EXPECT_FALSE(HitsAt({24, 0, 0}));
}

TEST_F(ColliderTrackingTest, DestroyedCollidersAreNoLongerHit) {
    BoxCollider* a = Box("A", {0, 0, 0});
    BoxCollider* b = Box("B", {5, 0, 0});
    BoxCollider* c = Box("C", {10, 0, 0});
    Box("D", {15, 0, 0});
    ASSERT_TRUE(HitsAt({0, 0, 0}) && HitsAt({5, 0, 0}) && HitsAt({10, 0, 0}));

    // Two routes to removal: A loses just its collider component, while B goes with its whole
    // object.
    DestroyImmediate(a);
    DestroyImmediate(b->GetSceneObject());
    EXPECT_FALSE(HitsAt({0, 0, 0}));
    EXPECT_FALSE(HitsAt({5, 0, 0}));

    // A deferred destroy takes effect at the end of the frame.
    Destroy(c->GetSceneObject());
    EXPECT_TRUE(HitsAt({10, 0, 0}));
    // The deferred destroy is carried out within this frame; until then C still counts in queries,
    // as the check before it shows.
    Engine::RunFrame();
    EXPECT_FALSE(HitsAt({10, 0, 0}));
    EXPECT_TRUE(HitsAt({15, 0, 0})) << "the others stay";
}

TEST_F(ColliderTrackingTest, MovesOfTheObjectOrAParentArePickedUpBeforeTheNextQuery) {
    SceneObject* parent = SceneObject::Create("Parent");
    BoxCollider* box = Make<BoxCollider>("Box", {}, parent->GetTransform());
    Box("Still", {0, 30, 0});
    Transform* t = box->GetTransform();
    ASSERT_TRUE(HitsAt({}));

    // The parent is still at the origin, so this also makes the local position (10, 0, 0). Moving
    // the parent to (0, 10, 0) then puts the box at (10, 10, 0), although the box itself was not
    // touched.
    t->SetPosition({10, 0, 0});
    EXPECT_FALSE(HitsAt({}));
    EXPECT_TRUE(HitsAt({10, 0, 0}));

    parent->GetTransform()->SetPosition({0, 10, 0});
    EXPECT_FALSE(HitsAt({10, 0, 0}));
    EXPECT_TRUE(HitsAt({10, 10, 0}));

    // Re-parenting with the world placement kept changes nothing; without, the box moves.
    t->SetParent(nullptr, true);
    EXPECT_TRUE(HitsAt({10, 10, 0}));
    // The local position stays (10, 10, 0) and the parent's (0, 10, 0) is added to it, giving (10,
    // 20, 0).
    t->SetParent(parent->GetTransform(), false);
    EXPECT_TRUE(HitsAt({10, 20, 0}));
    // The box that was not moved must still be found after the others' updates.
    EXPECT_TRUE(HitsAt({0, 30, 0}));
}

TEST_F(ColliderTrackingTest, SmallStepsAddUpToBigMoves) {
    BoxCollider* box = Box("Box", {});
    Box("Other", {0, 5, 0}); // so that the tree has more than one leaf
    // A step is 0.05 while the probes sit 0.01 inside and outside the box's edges at 0.5. Lagging
    // by a single step would already fail, so small moves cannot be put off until they add up.
    for (int step = 1; step <= 100; ++step) {
        const float x = 0.05f * float(step);
        box->GetTransform()->SetPosition({x, 0, 0});
        ASSERT_TRUE(HitsAt({x + 0.49f, 0, 0})) << "step " << step;
        ASSERT_FALSE(HitsAt({x - 0.51f, 0, 0})) << "step " << step;
    }
    // Shrunk to a sliver, it is hit only where it now is.
    box->GetTransform()->SetLocalScale({0.01f, 1, 1});
    // At x = 5 the sliver spans 4.995 to 5.005. The point 4.9 was inside the full-width box, so a
    // hit there would mean the old extent is still in use.
    EXPECT_FALSE(HitsAt({4.9f, 0, 0}));
    EXPECT_TRUE(HitsAt({5.004f, 0, 0}));
}

TEST_F(ColliderTrackingTest, RotationAndScaleChangesReshapeTheCollider) {
    SceneObject* parent = SceneObject::Create("Parent");
    BoxCollider* box = Make<BoxCollider>("Box", {}, parent->GetTransform());
    box->SetSize({4, 1, 1});
    ASSERT_TRUE(HitsAt({1.9f, 0, 0}));
    ASSERT_FALSE(HitsAt({0, 1.9f, 0}));

    // A quarter turn about z swings the long side, which reaches 2 from the centre, from x to y.
    box->GetTransform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_FALSE(HitsAt({1.9f, 0, 0}));
    EXPECT_TRUE(HitsAt({0, 1.9f, 0}));

    // The parent stretches world y, where the long side now lies, so its reach doubles from 2 to
    // 4.
    parent->GetTransform()->SetLocalScale({1, 2, 1});
    EXPECT_TRUE(HitsAt({0, 3.9f, 0}));
    EXPECT_FALSE(HitsAt({0, 4.1f, 0}));

    // The box's own y lies along world x after the turn, so this thins it from 0.5 to 0.25 either
    // side in x and leaves the reach of 4 in y alone.
    box->GetTransform()->SetLocalScale({1, 0.5f, 1});
    EXPECT_TRUE(HitsAt({0, 3.9f, 0})) << "the box's own y is across the parent's stretch";
    EXPECT_FALSE(HitsAt({0.6f, 0, 0}));
}

TEST_F(ColliderTrackingTest, SettingChangesArePickedUpBeforeTheNextQuery) {
    BoxCollider* box = Box("Box", {});
    SphereCollider* sphere = Make<SphereCollider>("Sphere", {20, 0, 0});
    CapsuleCollider* capsule = Make<CapsuleCollider>("Capsule", {40, 0, 0});
    ASSERT_TRUE(HitsAt({}) && HitsAt({20, 0, 0}) && HitsAt({40, 0, 0}));

    // The colliders have been queried once already, so these changes must replace shapes in use.
    // The box ends up 0.25 either side of y = 0, which puts 0.2 inside and 0.3 outside.
    box->SetSize({0.5f, 0.5f, 1});
    box->SetCenter({2, 0, 0});
    // The centre is local to the object: the sphere moves to (20, 3, 0) in the world, and with
    // radius 0.25 it covers y = 3.2.
    sphere->SetCenter({0, 3, 0});
    sphere->SetRadius(0.25f);
    // Laid along x, the capsule spans 37 to 43, so 42.9 hits, while y = 0.7 lies above its radius
    // of 0.5.
    capsule->SetDirection(0);
    capsule->SetHeight(6);
    EXPECT_FALSE(HitsAt({}));
    EXPECT_TRUE(HitsAt({2, 0.2f, 0}));
    EXPECT_FALSE(HitsAt({2, 0.3f, 0}));
    EXPECT_FALSE(HitsAt({20, 0, 0}));
    EXPECT_TRUE(HitsAt({20, 3.2f, 0}));
    EXPECT_TRUE(HitsAt({42.9f, 0, 0}));
    EXPECT_FALSE(HitsAt({40, 0.7f, 0}));
    // A rejected direction must leave the earlier one in place, which the next line checks.
    EXPECT_THROW(capsule->SetDirection(3), std::out_of_range);
    EXPECT_EQ(capsule->Direction(), 0);
}

TEST_F(ColliderTrackingTest, QueriesLeaveTheTransformChangedFlagAlone) {
    BoxCollider* box = Box("Box", {});
    Transform* t = box->GetTransform();
    // The flag belongs to the code that uses the transform. Colliders must notice moves without
    // relying on it or clearing it, so it is checked after a query in both states.
    t->SetHasChanged(false);
    ASSERT_TRUE(HitsAt({}));
    EXPECT_FALSE(t->HasChanged());
    t->SetPosition({5, 0, 0});
    ASSERT_TRUE(HitsAt({5, 0, 0}));
    EXPECT_TRUE(t->HasChanged());
    // Clearing the flag does not make the collider forget where it is.
    t->SetHasChanged(false);
    EXPECT_TRUE(HitsAt({5, 0, 0}));
}

TEST_F(ColliderTrackingTest, BoundsAreTheWorldBoxOfTheShapeAsPlacedNow) {
    BoxCollider* box = Box("Box", {1, 2, 3}, {2, 4, 6});
    // A quarter turn about y swaps the x and z extents, so the size (2, 4, 6) becomes (6, 4, 2).
    box->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    fig::Bounds bounds = box->Bounds();
    ExpectNear(bounds.center, {1, 2, 3});
    ExpectNear(bounds.Size(), {6, 4, 2});

    box->GetTransform()->SetPosition({0, 0, 0});
    // No query runs between the move and this call, so Bounds has to take in the new placement by
    // itself.
    ExpectNear(box->Bounds().center, {0, 0, 0});

    SphereCollider* sphere = Make<SphereCollider>("Sphere", {0, 0, 10});
    // A sphere stays round under uneven scale and takes the largest factor, so a diameter of 1
    // becomes 3 on the three axes.
    sphere->GetTransform()->SetLocalScale({1, 3, 2});
    ExpectNear(sphere->Bounds().Size(), {3, 3, 3});

    CapsuleCollider* capsule = Make<CapsuleCollider>("Capsule", {0, 0, 20});
    // Direction 2 is z: the height of 5 runs along it, and the diameter of 1 gives the other two
    // sides.
    capsule->SetDirection(2);
    capsule->SetHeight(5);
    ExpectNear(capsule->Bounds().Size(), {1, 1, 5});

    box->SetEnabled(false);
    // A disabled collider reports default bounds instead of its last placement.
    EXPECT_EQ(box->Bounds(), fig::Bounds());
}

TEST_F(ColliderTrackingTest, TypesAndTheirSettingsAreFoundByName) {
    // Must come before the lookups, which find types by their registered names.
    Physics::RegisterTypes();
    for (const char* name : {"BoxCollider", "SphereCollider", "CapsuleCollider", "MeshCollider", "Rigidbody"})
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;

    SceneObject* object = SceneObject::Create("Box");
    const TypeInfo& type = *TypeRegistry::Find("BoxCollider");
    Component* box = object->AddComponent(type);
    // Setting a field by name must reshape the collider just as the setter does: a width of 10
    // reaches x = 5, so 4.5 is inside.
    type.FindField("size")->set(*box, Value(Vector3(10, 1, 1)));
    type.FindField("isTrigger")->set(*box, Value(true));
    EXPECT_TRUE(HitsAt({4.5f, 0, 0}));
    // The shape still covers the point, so the miss that follows shows that isTrigger was really
    // set through the field.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_FALSE(HitsAt({4.5f, 0, 0}));

    const TypeInfo& capsule = *TypeRegistry::Find("CapsuleCollider");
    Component* c = object->AddComponent(capsule);
    // The range check on direction has to hold for values set by name too, and report 5 by
    // throwing.
    EXPECT_ANY_THROW(capsule.FindField("direction")->set(*c, Value(int64_t(5))));
    EXPECT_NE(object->AddComponent<Rigidbody>(), nullptr);
    // A refused component comes back as null rather than as an exception, so callers adding a
    // second rigidbody have to check the result.
    EXPECT_EQ(object->AddComponent<Rigidbody>(), nullptr) << "one rigidbody per object";
}

} // namespace
} // namespace fig::test
