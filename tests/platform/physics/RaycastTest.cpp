// Physics::Raycast and RaycastAll against placed colliders: where each shape is hit, rays that hit
// nothing, layer masks, ordering, triggers and rigidbodies.
#include <cmath>
#include <limits>

#include "platform/core/Destroy.h"
#include "tests/platform/physics/PhysicsFixture.h"

namespace fig::test {
namespace {

// Casts rays through small scenes and checks what the public queries report: hit or miss,
// distance, point, normal, collider, rigidbody and order. The table of shapes goes through Place,
// which builds an object under a scaled parent, after which a callback adds the collider and one
// loop checks the result. The other tests set up boxes with the fixture's helpers and compare
// names or whole hits. The scene and the query settings are shared engine state, so the table loop
// resets the engine before each case and the fixture restores the settings around each test.
class RaycastTest : public PhysicsTest {};

// Position and euler angles are applied in world space, scale relative to the parent.
struct Placement {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 scale;
    Vector3 parentScale; // of a parent at the origin
};

struct PlacedCase {
    Placement placement;
    // Adds and sets up the collider once the object is in place. A plain function pointer is
    // enough, since the lambdas capture nothing.
    void (*configure)(SceneObject&);
    Ray ray;
    float distance;
    Vector3 normal;
};

// Builds the parent first, then hangs the object under it. Only the object is returned; the parent
// stays in the scene until the engine is reset.
SceneObject* Place(const Placement& p) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetLocalScale(p.parentScale);
    SceneObject* object = SceneObject::Create(p.name);
    object->GetTransform()->SetParent(parent->GetTransform(), false);
    // Set as a world position after parenting, so a stretched parent changes the shape's size but
    // not where the object stands.
    object->GetTransform()->SetPosition(p.position);
    object->GetTransform()->SetRotation(Quaternion::Euler(p.euler));
    object->GetTransform()->SetLocalScale(p.scale);
    return object;
}

const Vector3 One = Vector3::One;

TEST_F(RaycastTest, EachShapeIsHitWhereItsPlacementPutsIt) {
    // Expected distances follow from the near surface. A box centre of 1 under scale 2 lies at z =
    // 2 with half depth 1, so a ray from -5 travels 6. The sphere of radius 0.5 takes the largest
    // scale, 4, giving radius 2 and distance 3. The capsule scaled by (2, 1, 3) takes the larger
    // sideways scale: radius 1.5 leaves no straight part, and a ray from y = 5 travels 3.5.
    const PlacedCase cases[] = {
        {{"box", {0, 0, 5}, {}, One, One},
         [](SceneObject& o) { o.AddComponent<BoxCollider>()->SetSize({2, 2, 2}); },
         Ray({0, 0, 0}, {0, 0, 1}), 4, {0, 0, -1}},
        {{"box turned on z", {}, {0, 0, 90}, One, One},
         [](SceneObject& o) { o.AddComponent<BoxCollider>()->SetSize({4, 1, 1}); },
         Ray({0, 5, 0}, {0, -1, 0}), 3, {0, 1, 0}},
        {{"box centre scaled with the object", {}, {}, {2, 2, 2}, One},
         [](SceneObject& o) { o.AddComponent<BoxCollider>()->SetCenter({0, 0, 1}); },
         Ray({0, 0, -5}, {0, 0, 1}), 6, {0, 0, -1}},
        {{"box under a stretched parent", {}, {}, One, {1, 3, 1}},
         [](SceneObject& o) { o.AddComponent<BoxCollider>(); },
         Ray({0, 5, 0}, {0, -1, 0}), 3.5f, {0, 1, 0}},
        {{"box mirrored", {}, {}, {-2, 1, 1}, One},
         [](SceneObject& o) { o.AddComponent<BoxCollider>(); },
         Ray({-5, 0, 0}, {1, 0, 0}), 4, {-1, 0, 0}},
        {{"sphere off the origin", {3, 0, 10}, {}, One, One},
         [](SceneObject& o) { o.AddComponent<SphereCollider>()->SetRadius(1); },
         Ray({3, 0, 0}, {0, 0, 1}), 9, {0, 0, -1}},
        {{"sphere takes the largest scale", {}, {}, {1, 4, 2}, One},
         [](SceneObject& o) { o.AddComponent<SphereCollider>(); },
         Ray({-5, 0, 0}, {1, 0, 0}), 3, {-1, 0, 0}},
        {{"capsule along x, turned onto z", {}, {0, 90, 0}, One, One},
         [](SceneObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             // Axis 0 is x; the object's quarter turn about y then lays the capsule along z. Its
             // height of 4 includes the caps, so the near end is at z = -2.
             c->SetDirection(0);
             c->SetHeight(4);
         },
         Ray({0, 0, -10}, {0, 0, 1}), 8, {0, 0, -1}},
        {{"capsule scaled into a sphere", {}, {}, {2, 1, 3}, One},
         [](SceneObject& o) { o.AddComponent<CapsuleCollider>(); },
         Ray({0, 5, 0}, {0, -1, 0}), 3.5f, {0, 1, 0}},
        {{"capsule along z, side on", {0, 0, 3}, {}, One, One},
         [](SceneObject& o) {
             auto* c = o.AddComponent<CapsuleCollider>();
             c->SetDirection(2);
             // The capsule covers z from 0 to 6 and its straight part 0.5 to 5.5, so the ray at z
             // = 5 meets the side and not a cap.
             c->SetHeight(6);
         },
         Ray({0, -5, 5}, {0, 1, 0}), 4.5f, {0, -1, 0}},
    };
    for (const PlacedCase& c : cases) {
        SCOPED_TRACE(c.placement.name);
        Engine::Reset();
        SceneObject* object = Place(c.placement);
        c.configure(*object);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        // The hit must name the collider's own object and not the parent above it.
        EXPECT_EQ(hit.collider->GetSceneObject(), object);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        // Ties the point to the distance, so the two cannot drift apart under scale or rotation.
        ExpectNear(hit.point, c.ray.GetPoint(c.distance));
        ExpectNear(hit.normal, c.normal);
    }
}

TEST_F(RaycastTest, RaysThatHitNothing) {
    // The box covers z from 4 to 6 and reaches 1 unit to each side, so a limit of 3.9 falls just
    // short and a ray at x = 2 passes by.
    Box("Box", {0, 0, 5}, {2, 2, 2});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Miss {
        const char* name;
        Ray ray;
        float maxDistance;
    };
    Ray zero;
    Ray nanOrigin({0, 0, 0}, {0, 0, 1});
    // Written into the finished ray, so only the origin is spoilt and the direction stays valid.
    nanOrigin.origin.x = nan;
    const Miss misses[] = {
        {"pointing away", Ray({0, 0, 0}, {0, 0, -1}), Mathf::Infinity},
        {"passing beside", Ray({2, 0, 0}, {0, 0, 1}), Mathf::Infinity},
        {"too short", Ray({0, 0, 0}, {0, 0, 1}), 3.9f},
        {"negative maxDistance", Ray({0, 0, 0}, {0, 0, 1}), -1},
        {"NaN maxDistance", Ray({0, 0, 0}, {0, 0, 1}), nan},
        {"zero direction", zero, Mathf::Infinity},
        {"NaN origin", nanOrigin, Mathf::Infinity},
        {"origin inside the box", Ray({0, 0, 5}, {0, 0, 1}), Mathf::Infinity},
    };
    for (const Miss& m : misses) {
        SCOPED_TRACE(m.name);
        RaycastHit hit;
        // A stale value, so that the check for 0 below proves that a miss clears the caller's hit.
        hit.distance = 7;
        EXPECT_FALSE(Physics::Raycast(m.ray, hit, m.maxDistance));
        EXPECT_EQ(hit.distance, 0) << "a miss resets the hit";
        EXPECT_TRUE(hit.collider.IsNull());
        // Both queries must agree on what counts as a miss.
        EXPECT_TRUE(Physics::RaycastAll(m.ray, m.maxDistance).empty());
    }
}

TEST_F(RaycastTest, DirectionNeedNotBeUnitLength) {
    Box("Box", {0, 0, 5}, {2, 2, 2});
    Ray ray({0, 0, 0}, {0, 0, 1});
    // Assigned after construction to get a direction of length 10. Distance and limit are still
    // world units: the box is hit at 4, within 4.5, where counting in lengths of the direction
    // would give 0.4.
    ray.direction = {0, 0, 10};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit, 4.5f));
    EXPECT_FLOAT_EQ(hit.distance, 4);
    ExpectNear(hit.point, {0, 0, 4});
}

TEST_F(RaycastTest, LayerMasksChooseWhichObjectsAreHit) {
    BoxCollider* near = Box("Near", {0, 0, 5});
    BoxCollider* far = Box("Far", {0, 0, 10});
    far->GetSceneObject()->SetLayer(8);
    const Ray ray({0, 0, 0}, {0, 0, 1});

    EXPECT_EQ(NearestName(ray), "Near");
    // A mask has one bit per layer, so bit 8 alone picks the far box even though the near one
    // stands in front.
    EXPECT_EQ(NearestName(ray, Mathf::Infinity, 1u << 8), "Far");
    // With no bit set, no layer can match.
    EXPECT_EQ(NearestName(ray, Mathf::Infinity, 0), "");

    // Layer 2 is left out by the default mask only.
    near->GetSceneObject()->SetLayer(2);
    EXPECT_EQ(NearestName(ray), "Far");
    EXPECT_EQ(NearestName(ray, Mathf::Infinity, Physics::AllLayers), "Near");
    EXPECT_EQ(AllNames(ray), std::vector<std::string>{"Far"});
    EXPECT_EQ(AllNames(ray, Mathf::Infinity, Physics::AllLayers), (std::vector<std::string>{"Near", "Far"}));
}

TEST_F(RaycastTest, NearestHitAndAllHitsNearestFirst) {
    // Created out of order so that neither creation nor tree order gives the answer.
    Box("C", {0, 0, 15});
    Box("A", {0, 0, 5});
    // Covers x from 2.5 to 3.5, so the ray misses it although its depth lies between those of the
    // others.
    Box("Beside", {3, 0, 10});
    Box("B", {0, 0, 10});
    const Ray ray({0, 0, 0}, {0, 0, 1});

    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.collider->GetSceneObject()->Name(), "A");
    EXPECT_FLOAT_EQ(hit.distance, 4.5f);

    const std::vector<RaycastHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_FLOAT_EQ(hits[0].distance, 4.5f);
    EXPECT_FLOAT_EQ(hits[1].distance, 9.5f);
    EXPECT_FLOAT_EQ(hits[2].distance, 14.5f);
    EXPECT_EQ(AllNames(ray), (std::vector<std::string>{"A", "B", "C"}));
    // The boxes are entered at 4.5, 9.5 and 14.5, so a limit of 10 leaves out the last.
    EXPECT_EQ(AllNames(ray, 10), (std::vector<std::string>{"A", "B"}));
    // Each collider once, at the point where the ray enters it.
    EXPECT_EQ(AllNames(Ray({0, 0, 5}, {0, 0, 1})), (std::vector<std::string>{"B", "C"}));
}

TEST_F(RaycastTest, OverlappingCollidersAtTheSameDistanceComeInCreationOrder) {
    // Three identical boxes give equal distances, so only the tie rule can decide the order, for
    // the single hit as well as for the list.
    Box("First", {0, 0, 5});
    Box("Second", {0, 0, 5});
    Box("Third", {0, 0, 5});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(NearestName(ray), "First");
    EXPECT_EQ(AllNames(ray), (std::vector<std::string>{"First", "Second", "Third"}));
}

TEST_F(RaycastTest, TriggersAreHitOnlyWhileQueriesHitTriggers) {
    // The trigger stands in front, so it hides the solid box from the nearest-hit query until
    // triggers are left out.
    Box("Trigger", {0, 0, 5})->SetIsTrigger(true);
    Box("Solid", {0, 0, 10});
    const Ray ray({0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(NearestName(ray), "Trigger");
    EXPECT_EQ(AllNames(ray), (std::vector<std::string>{"Trigger", "Solid"}));

    // No need to undo this here; the fixture restores the setting after the test.
    Physics::SetQueriesHitTriggers(false);
    EXPECT_EQ(NearestName(ray), "Solid");
    EXPECT_EQ(AllNames(ray), std::vector<std::string>{"Solid"});
}

TEST_F(RaycastTest, HitsReportTheNearestRigidbodyAndItsTransform) {
    // Two nested bodies and four colliders at depths 5, 10, 15 and 20, so the index of a hit tells
    // which collider it belongs to.
    SceneObject* body = SceneObject::Create("Body");
    body->AddComponent<Rigidbody>();
    SceneObject* inner = SceneObject::Create("Inner");
    inner->GetTransform()->SetParent(body->GetTransform());
    Rigidbody* innerBody = inner->AddComponent<Rigidbody>();
    // Has bodies on its parent and grandparent; the closer one, on the parent, must win.
    BoxCollider* deep = Make<BoxCollider>("Deep", {0, 0, 5}, inner->GetTransform());
    BoxCollider* loose = Box("Loose", {0, 0, 10});
    BoxCollider* own = Make<BoxCollider>("Own", {0, 0, 15}, body->GetTransform());
    // Sits on the body's own object and is moved to depth 20 by its centre, so the search for a
    // body has to begin at the collider's own object.
    body->AddComponent<BoxCollider>()->SetCenter({0, 0, 20});

    const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].collider.Get(), deep);
    EXPECT_EQ(hits[0].rigidbody.Get(), innerBody);
    // With a rigidbody the hit gives the body's transform, not the collider's; without one, as for
    // the loose box, it falls back to the collider's.
    EXPECT_EQ(hits[0].GetTransform(), inner->GetTransform());
    EXPECT_EQ(hits[1].collider.Get(), loose);
    EXPECT_TRUE(hits[1].rigidbody.IsNull());
    EXPECT_EQ(hits[1].GetTransform(), loose->GetTransform());
    EXPECT_EQ(hits[2].collider.Get(), own);
    EXPECT_EQ(hits[2].rigidbody.Get(), body->GetComponent<Rigidbody>());
    EXPECT_EQ(hits[3].rigidbody.Get(), body->GetComponent<Rigidbody>());
    EXPECT_EQ(hits[3].GetTransform(), body->GetTransform());
    EXPECT_EQ(deep->AttachedRigidbody(), innerBody);
}

TEST_F(RaycastTest, KeptHitsReadNullOnceTheirObjectsAreGone) {
    SceneObject* object = Box("Box", {0, 0, 5})->GetSceneObject();
    object->AddComponent<Rigidbody>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}), hit));
    // The hit is kept across the destruction. Its references must then read as null, and asking
    // for the transform must give null and not an old pointer.
    DestroyImmediate(object);
    EXPECT_TRUE(hit.collider.IsNull());
    EXPECT_TRUE(hit.rigidbody.IsNull());
    EXPECT_EQ(hit.GetTransform(), nullptr);
}

} // namespace
} // namespace fig::test
