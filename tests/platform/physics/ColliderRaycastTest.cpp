// Collider::Raycast: one chosen collider of each kind is hit exactly where Physics::Raycast would hit
// it alone, through whatever lies in front, whatever its layer or trigger setting; rays and colliders
// that cannot hit give a reset miss.
#include <limits>
#include <memory>

#include "tests/platform/physics/PhysicsFixture.h"

namespace fig::test {
namespace {

// The wall fills z = 1.75 to 2.25, nearer than the targets to a ray that starts at z = 0 and runs
// along +z. A hit at a target's own distance therefore shows that the wall was not considered.
class ColliderRaycastTest : public PhysicsTest {
protected:
    // A wall in front of every target, on the default layer, so that Physics::Raycast would hit it.
    void SetUp() override {
        PhysicsTest::SetUp();
        Box("Wall", {0, 0, 2}, {20, 20, 0.5f});
    }
};

// A square at z = 5 facing -z, two triangles.
std::shared_ptr<CollisionMesh> Square() {
    // The vertices lie at local z = 0, and the object that carries the mesh puts them at z = 5.
    // The winding sets the facing: the first triangle's edges give (0, 2, 0) x (2, 2, 0) = (0, 0,
    // -4), which points along -z.
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->name = "Square";
    mesh->positions = {{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST_F(ColliderRaycastTest, EachShapeIsHitAloneWithThePhysicsHitFields) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below must capture nothing and return exactly
        // Collider*, hence their casts.
        Collider* (*make)();
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // Distances are in world units, not multiples of the direction vector. The box's near face is
    // at 5 - 1 = 4, and the row with direction (0, 0, 3) still expects 4 rather than 4 / 3.
    const Case cases[] = {
        {"box", [] { return static_cast<Collider*>(Box("Target", {0, 0, 5}, {2, 2, 2})); },
         Ray({0, 0, 0}, {0, 0, 1}), 4, {0, 0, -1}},
        {"box, direction not unit length", [] { return static_cast<Collider*>(Box("Target", {0, 0, 5}, {2, 2, 2})); },
         Ray({0.5f, 0, 0}, {0, 0, 3}), 4, {0, 0, -1}},
        {"sphere",
         [] {
             // The ray shares the centre's y of 1, so it meets the sphere head-on at 6 - 1 = 5
             // with a normal straight back.
             auto* sphere = Make<SphereCollider>("Target", {0, 1, 6});
             sphere->SetRadius(1);
             return static_cast<Collider*>(sphere);
         },
         Ray({0, 1, 0}, {0, 0, 1}), 5, {0, 0, -1}},
        {"capsule along x, side on",
         [] {
             // Height 6 along x spans -3 to 3, so with a radius of 0.5 the straight part ends at x
             // = 2.5. The ray at x = 2 meets that part and not a rounded cap, at 8 - 0.5 = 7.5.
             auto* capsule = Make<CapsuleCollider>("Target", {0, 0, 8});
             capsule->SetDirection(0);
             capsule->SetHeight(6);
             return static_cast<Collider*>(capsule);
         },
         Ray({2, 0, 0}, {0, 0, 1}), 7.5f, {0, 0, -1}},
        {"mesh",
         [] {
             // The ray at (0.5, 0.5) lands on the diagonal the two triangles share, so a hit on an
             // edge has to count.
             auto* mesh = Make<MeshCollider>("Target", {0, 0, 5});
             mesh->SetMesh(Square());
             return static_cast<Collider*>(mesh);
         },
         Ray({0.5f, 0.5f, 0}, {0, 0, 1}), 5, {0, 0, -1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Collider* target = c.make();
        SceneObject* behind = SceneObject::Create("Body");
        // Parenting with the world placement kept leaves the expected distances valid. The
        // rigidbody sits on the parent, so the hit has to find it above the collider's own object.
        target->GetTransform()->SetParent(behind->GetTransform(), true);
        Rigidbody* body = behind->AddComponent<Rigidbody>();

        RaycastHit hit;
        ASSERT_TRUE(target->Raycast(c.ray, hit, 100));
        EXPECT_EQ(hit.collider.Get(), target);
        EXPECT_EQ(hit.rigidbody.Get(), body);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // The direction is normalised first because the distance is in world units; the row with
        // length 3 would otherwise give a point three times too far.
        ExpectNear(hit.point, c.ray.origin + c.ray.direction.Normalized() * c.distance);
        ExpectNear(hit.normal, c.normal);
        EXPECT_EQ(NearestName(c.ray), "Wall"); // the scene query still stops at the wall
        DestroyImmediate(behind);
    }
}

TEST_F(ColliderRaycastTest, LayersAndTheTriggerSettingAreIgnored) {
    BoxCollider* target = Box("Target", {0, 0, 5}, {2, 2, 2});
    target->GetSceneObject()->SetLayer(2); // "Ignore Raycast"
    target->SetIsTrigger(true);
    // With this off a scene query skips triggers, so a hit below shows that the setting does not
    // reach Collider::Raycast.
    Physics::SetQueriesHitTriggers(false);
    RaycastHit hit;
    EXPECT_TRUE(target->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    EXPECT_NEAR(hit.distance, 4, 1e-4f);
}

TEST_F(ColliderRaycastTest, FollowsAMoveMadeSinceTheLastQuery) {
    BoxCollider* target = Box("Target", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    // This first hit matters: it has the collider's placement read once, so the later checks would
    // catch an outdated copy. The near face then goes from 9 - 1 = 8 to 9 - 2 = 7 as the size
    // doubles.
    ASSERT_TRUE(target->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    target->GetTransform()->SetPosition({0, 0, 9});
    ASSERT_TRUE(target->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    EXPECT_NEAR(hit.distance, 8, 1e-4f);
    target->SetSize({4, 4, 4}); // a settings change too
    ASSERT_TRUE(target->Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit, 100));
    EXPECT_NEAR(hit.distance, 7, 1e-4f);
}

TEST_F(ColliderRaycastTest, MissesResetTheHit) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Ray ahead({0, 0, 0}, {0, 0, 1});
    struct Case {
        const char* name;
        void (*spoil)(BoxCollider&);
        Ray ray;
        float maxDistance;
        bool hits;
    };
    // The box's near face is at z = 4 and the limit is inclusive, so a maxDistance of 4 hits, the
    // one row that does, and 3.999 misses. A ray that starts inside the box counts as a miss.
    const Case cases[] = {
        {"exactly at maxDistance", [](BoxCollider&) {}, ahead, 4, true},
        {"just short of it", [](BoxCollider&) {}, ahead, 3.999f, false},
        {"zero maxDistance", [](BoxCollider&) {}, ahead, 0, false},
        {"negative maxDistance", [](BoxCollider&) {}, ahead, -1, false},
        {"NaN maxDistance", [](BoxCollider&) {}, ahead, nan, false},
        {"pointing away", [](BoxCollider&) {}, Ray({0, 0, 0}, {0, 0, -1}), 100, false},
        {"beside it", [](BoxCollider&) {}, Ray({3, 0, 0}, {0, 0, 1}), 100, false},
        {"origin inside", [](BoxCollider&) {}, Ray({0, 0, 5}, {0, 0, 1}), 100, false},
        {"zero direction", [](BoxCollider&) {}, Ray({0, 0, 0}, {0, 0, 0}), 100, false},
        {"NaN origin", [](BoxCollider&) {}, Ray({nan, 0, 0}, {0, 0, 1}), 100, false},
        {"disabled", [](BoxCollider& box) { box.SetEnabled(false); }, ahead, 100, false},
        {"object inactive", [](BoxCollider& box) { box.GetSceneObject()->SetActive(false); }, ahead, 100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BoxCollider* target = Box("Target", {0, 0, 5}, {2, 2, 2});
        c.spoil(*target);
        RaycastHit hit;
        // Filled with values a miss must clear; a default RaycastHit would pass the checks below
        // even if Raycast left it untouched.
        hit.distance = 42;
        hit.collider = target;
        EXPECT_EQ(target->Raycast(c.ray, hit, c.maxDistance), c.hits);
        if (!c.hits) {
            EXPECT_EQ(hit.distance, 0.0f);
            EXPECT_FALSE(hit.collider);
        }
        // A spoiled box may be disabled or inactive, so the next row starts with a new one.
        DestroyImmediate(target->GetSceneObject());
    }
}

} // namespace
} // namespace fig::test
