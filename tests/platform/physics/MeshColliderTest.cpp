// Mesh colliders: which side of a triangle is hit, concave against convex, meshes under scale,
// rotation and mirroring, mesh updates, and meshes that cannot be used.
#include <array>
#include <cmath>
#include <limits>
#include <memory>

#include "tests/platform/physics/PhysicsFixture.h"

namespace fig::test {
namespace {

using MeshPtr = std::shared_ptr<CollisionMesh>;

// Appends a quad (corners in order round it) wound so that its front side faces along `front`.
void AddQuad(CollisionMesh& mesh, const std::array<Vector3, 4>& corners, const Vector3& front) {
    // Taken before the corners are appended, so that the new indices point at them and not at
    // earlier quads.
    const int32_t base = int32_t(mesh.positions.size());
    mesh.positions.insert(mesh.positions.end(), corners.begin(), corners.end());
    // cross(b - a, c - a) points out of the front of a clockwise triangle.
    const bool flip = Vector3::Dot(Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]), front) < 0;
    // Both orders split the quad along corners 0 and 2; the second swaps the last two indices of
    // each triangle, which reverses the winding. Only the first three corners decide the choice,
    // so the four must be flat and convex.
    const int32_t order[] = {0, 1, 2, 0, 2, 3};
    const int32_t flipped[] = {0, 2, 1, 0, 3, 2};
    for (int32_t i : flip ? flipped : order) mesh.triangles.push_back(base + i);
}

// A closed box with its front sides outward.
void AddBox(CollisionMesh& mesh, const Vector3& center, const Vector3& size) {
    // Each of the six faces appends its own four corners, so a box has 24 positions and 36
    // indices, with no vertex shared between faces.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal, u, v;
            normal[axis] = side;
            // u and v are half extents along the two axes within the face. For size (2, 1, 1) and
            // axis 0 they are (0, 0.5, 0) and (0, 0, 0.5).
            u[(axis + 1) % 3] = size[(axis + 1) % 3] / 2;
            v[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
            const Vector3 face = center + normal * (size[axis] / 2);
            // The corners run round the face in a fixed manner whichever side it is on; AddQuad
            // uses the normal to turn the winding outward.
            AddQuad(mesh, {face - u - v, face + u - v, face + u + v, face - u + v}, normal);
        }
    }
}

// Returns a new mesh on each call, so a test can spoil or move its own copy without touching
// another's.
MeshPtr BoxMesh(const Vector3& center = {}, const Vector3& size = Vector3::One) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->name = "Box";
    AddBox(*mesh, center, size);
    return mesh;
}

class MeshColliderTest : public PhysicsTest {
protected:
    // The collider shares the mesh with a caller that keeps its pointer, which lets tests edit the
    // mesh afterwards. Rotation and scale are left for the caller to set through the transform.
    static MeshCollider* Mesh(const char* name, MeshPtr mesh, bool convex = false, const Vector3& position = {}) {
        MeshCollider* collider = Make<MeshCollider>(name, position);
        collider->SetMesh(std::move(mesh));
        collider->SetConvex(convex);
        return collider;
    }
};

TEST_F(MeshColliderTest, TrianglesAreHitOnTheSideFromWhichTheyLookClockwise) {
    // Seen from the origin (looking along +z, x right, y up): bottom left, top left, bottom right.
    auto mesh = std::make_shared<CollisionMesh>();
    // cross(b - a, c - a) is (0, 2, 0) x (2, 0, 0) = (0, 0, -4), so the front looks towards -z, at
    // the origin.
    mesh->positions = {{-1, -1, 2}, {-1, 1, 2}, {1, -1, 2}};
    mesh->triangles = {0, 1, 2};
    Mesh("Triangle", mesh);

    // The rays meet the plane z = 2 at the same point from opposite sides, after 2 and 3 units.
    const Ray front({-0.5f, -0.5f, 0}, {0, 0, 1}), back({-0.5f, -0.5f, 5}, {0, 0, -1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(front, hit));
    EXPECT_FLOAT_EQ(hit.distance, 2);
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_FALSE(Physics::Raycast(back, hit));

    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast(back, hit));
    EXPECT_FLOAT_EQ(hit.distance, 3);
    ExpectNear(hit.normal, {0, 0, 1}); // facing the ray
}

TEST_F(MeshColliderTest, ConcaveMeshesAreHitOnTheirTrianglesConvexOnesOnTheirHull) {
    // The boxes cover x from -2.5 to -1.5 and from 1.5 to 2.5, leaving x = 0 free.
    auto twoBoxes = BoxMesh({-2, 0, 0});
    AddBox(*twoBoxes, {2, 0, 0}, Vector3::One);
    MeshCollider* collider = Mesh("TwoBoxes", twoBoxes);
    const Ray gap({0, 0, -10}, {0, 0, 1}), box({2, 0.2f, -10}, {0, 0, 1});

    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(gap, hit));
    ASSERT_TRUE(Physics::Raycast(box, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    ExpectNear(hit.normal, {0, 0, -1});

    // The mesh stays the same; only the flag changes. The hull joins the two front faces at z =
    // -0.5, so the ray through the gap now stops after 9.5 as well.
    collider->SetConvex(true);
    ASSERT_TRUE(Physics::Raycast(gap, hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    ExpectNear(hit.normal, {0, 0, -1});
    // The hull's top spans the gap at the boxes' height.
    ASSERT_TRUE(Physics::Raycast(Ray({0, 10, 0}, {0, -1, 0}), hit));
    EXPECT_FLOAT_EQ(hit.distance, 9.5f);
    ExpectNear(hit.normal, {0, 1, 0});
}

TEST_F(MeshColliderTest, ARayFromInsideMissesUnlessBackfacesAreHit) {
    // The walls stand one unit from the centre and face outward, so a ray starting inside sees
    // only their backs.
    MeshCollider* collider = Mesh("Box", BoxMesh({}, {2, 2, 2}));
    const Ray out({0, 0, 0}, {1, 0, 0});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(out, hit));

    Physics::SetQueriesHitBackfaces(true);
    ASSERT_TRUE(Physics::Raycast(out, hit));
    EXPECT_FLOAT_EQ(hit.distance, 1);
    // The reported normal is turned against the ray; the wall's own outward normal is (1, 0, 0).
    ExpectNear(hit.normal, {-1, 0, 0});

    collider->SetConvex(true);
    // The backface setting is still on here, so it has no bearing on a convex collider.
    EXPECT_FALSE(Physics::Raycast(out, hit)) << "a convex collider is solid";
}

TEST_F(MeshColliderTest, MeshesFollowScaleRotationAndMirroring) {
    // A quad in the plane x + y = 0, front towards +x +y.
    auto slope = std::make_shared<CollisionMesh>();
    AddQuad(*slope, {Vector3(-1, 1, -1), Vector3(1, -1, -1), Vector3(1, -1, 1), Vector3(-1, 1, 1)}, {1, 1, 0});
    // Doubling y turns the plane x + y = 0 into x + y / 2 = 0. Its normal is (1, 0.5, 0) divided
    // by its length, the root of 1.25, or about (0.894, 0.447, 0). Scaling the old normal like a
    // position would tilt it the wrong way, towards (1, 2, 0).
    const float s = 1 / std::sqrt(1.25f);

    struct Case {
        const char* name;
        MeshPtr mesh;
        bool convex;
        Vector3 position, euler, scale;
        Ray ray;
        float distance;
        Vector3 normal;
    };
    // Stretching by 4 puts the box's side at x = -2, so a ray from -5 travels 3. Mirroring moves a
    // box from x 0..1 to -1..0 and reverses how its triangles wind; rays from both ends, with
    // distances 4 and 5, show that the outer sides still count as fronts. The quarter turn takes
    // the centre from z = 2 to x = 2; moved by 1, its near face lies at 2.5, which is 7.5 from the
    // ray's start.
    const Case cases[] = {
        {"stretched", BoxMesh(), false, {}, {}, {4, 1, 1}, Ray({-5, 0, 0}, {1, 0, 0}), 3, {-1, 0, 0}},
        {"stretched convex", BoxMesh(), true, {}, {}, {4, 1, 1}, Ray({-5, 0, 0}, {1, 0, 0}), 3, {-1, 0, 0}},
        {"mirrored", BoxMesh({0.5f, 0, 0}), false, {}, {}, {-1, 1, 1}, Ray({-5, 0, 0}, {1, 0, 0}), 4, {-1, 0, 0}},
        {"mirrored, far side", BoxMesh({0.5f, 0, 0}), false, {}, {}, {-1, 1, 1}, Ray({5, 0, 0}, {-1, 0, 0}), 5,
         {1, 0, 0}},
        {"turned and moved", BoxMesh({0, 0, 2}), false, {1, 0, 0}, {0, 90, 0}, Vector3::One,
         Ray({-5, 0, 0}, {1, 0, 0}), 7.5f, {-1, 0, 0}},
        {"normal under uneven scale", slope, false, {}, {}, {1, 2, 1}, Ray({5, 0, 0}, {-1, 0, 0}), 5,
         {s, 0.5f * s, 0}},
        {"convex normal under uneven scale", BoxMesh(), true, {}, {0, 0, 45}, {1, 1, 1},
         Ray({0, 5, 0}, {0, -1, 0}), 5 - std::sqrt(0.5f), {0.7071068f, 0.7071068f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's collider, which could otherwise be hit first. The meshes
        // belong to the table and survive.
        Engine::Reset();
        MeshCollider* collider = Mesh("Mesh", c.mesh, c.convex, c.position);
        collider->GetTransform()->SetLocalEulerAngles(c.euler);
        collider->GetTransform()->SetLocalScale(c.scale);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(c.ray, hit));
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        ExpectNear(hit.normal, c.normal);
    }
}

TEST_F(MeshColliderTest, ARayThroughSharedCornersAndEdgesHitsTheColliderOnce) {
    // Four triangles round a centre vertex.
    auto fan = std::make_shared<CollisionMesh>();
    fan->positions = {{0, 0, 2}, {-1, -1, 2}, {-1, 1, 2}, {1, 1, 2}, {1, -1, 2}};
    fan->triangles = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1};
    // With backfaces counted, no triangle is passed over for its winding, so a single hit cannot
    // come from the others being ignored.
    Physics::SetQueriesHitBackfaces(true);
    Mesh("Fan", fan);
    // The first ray meets the vertex shared by four triangles, the second an edge shared by two,
    // and the third the inside of one triangle for comparison.
    for (const Vector3& through : {Vector3(0, 0, 0), Vector3(0.5f, 0.5f, 0), Vector3(0, -0.5f, 0)}) {
        SCOPED_TRACE(testing::Message() << through);
        const std::vector<RaycastHit> hits = Physics::RaycastAll(Ray(through, {0, 0, 1}));
        ASSERT_EQ(hits.size(), 1u);
        EXPECT_FLOAT_EQ(hits[0].distance, 2);
    }
}

TEST_F(MeshColliderTest, ChangedMeshesAreRebuiltBeforeTheNextQuery) {
    auto mesh = BoxMesh({0, 0, 2});
    MeshCollider* collider = Mesh("Mesh", mesh);
    const Ray ray({0, 0, -10}, {0, 0, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 11.5f);

    for (Vector3& p : mesh->positions) p.z += 1;
    // Writing to the positions directly involves no call on the collider; the raised version marks
    // the edit. The near face moves from z = 1.5 to 2.5, so the distance grows from 11.5 to 12.5.
    ++mesh->version;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 12.5f);
    // The bounds have to follow the edit along with the triangles.
    ExpectNear(collider->Bounds().center, {0, 0, 3});

    collider->SetMesh(BoxMesh({0, 0, -2}));
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_FLOAT_EQ(hit.distance, 7.5f);
    collider->SetMesh(nullptr);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
    EXPECT_EQ(LogCount(LogType::Warning), 0u) << "no mesh is no fault";
}

TEST_F(MeshColliderTest, UnusableMeshesWarnOnceAndAreNeverHit) {
    struct Case {
        // Names the case and, except for the negative index, is a phrase that the warning must
        // contain.
        const char* problem;
        // Damages one aspect of an otherwise valid box, so that the warning can only be about
        // that.
        void (*spoil)(CollisionMesh&);
        bool convex;
    };
    // The box has 24 positions and 36 indices: 99 and -1 both fall outside 0..23, and removing one
    // index leaves 35. Five copies of one point cannot span a hull. The flag chooses whether the
    // triangles or the hull are put to the test.
    const Case cases[] = {
        {"is not readable", [](CollisionMesh& m) { m.readable = false; }, false},
        {"has no vertices", [](CollisionMesh& m) { m.positions.clear(); }, true},
        {"has no triangles", [](CollisionMesh& m) { m.triangles.clear(); }, false},
        {"index out of range", [](CollisionMesh& m) { m.triangles[4] = 99; }, false},
        {"negative index", [](CollisionMesh& m) { m.triangles[4] = -1; }, false},
        {"not a multiple of 3", [](CollisionMesh& m) { m.triangles.pop_back(); }, false},
        {"not finite", [](CollisionMesh& m) { m.positions[3].y = std::numeric_limits<float>::quiet_NaN(); }, true},
        {"has no volume", [](CollisionMesh& m) { m.positions.assign(5, Vector3(1, 2, 3)); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.problem);
        Engine::Reset();
        m_log.clear();
        auto mesh = BoxMesh();
        mesh->name = "Spoilt";
        c.spoil(*mesh);
        MeshCollider* collider = Mesh("Holder", mesh, c.convex);
        RaycastHit hit;
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
        EXPECT_EQ(collider->Bounds(), fig::Bounds());
        // Switching the collider off and on again must not repeat a warning about the same
        // unchanged mesh.
        collider->SetEnabled(false);
        collider->SetEnabled(true);
        EXPECT_FALSE(Physics::Raycast(Ray({0, 0, -5}, {0, 0, 1}), hit));
        EXPECT_EQ(LogCount(LogType::Warning), 1u);
        EXPECT_TRUE(Logged(LogType::Warning, "MeshCollider on 'Holder': mesh 'Spoilt'"));
        // Both kinds of bad index share one message, while the trace labels stay different.
        EXPECT_TRUE(Logged(LogType::Warning, c.problem == std::string("negative index") ? "index out of range" : c.problem));
    }
}

TEST_F(MeshColliderTest, AFlattenedMeshIsNeverHit) {
    MeshCollider* collider = Mesh("Mesh", BoxMesh());
    // A y scale of 0 presses the top and bottom together at y = 0, right across the ray's path,
    // yet this must be a miss.
    collider->GetTransform()->SetLocalScale({1, 0, 1});
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
    // Restoring the scale is enough to make the collider work again; the mesh is not set a second
    // time.
    collider->GetTransform()->SetLocalScale({1, 1, 1});
    EXPECT_TRUE(Physics::Raycast(Ray({0, 5, 0}, {0, -1, 0}), hit));
}

TEST_F(MeshColliderTest, BoundsFollowTheScaledAndTurnedMesh) {
    // The mesh covers x from 0 to 2, or 0 to 4 once scaled. The quarter turn about y takes +x to
    // -z, so it ends up at z from -4 to 0 round the object's place at y = 5: centre (0, 5, -2),
    // size (1, 1, 4).
    MeshCollider* collider = Mesh("Mesh", BoxMesh({1, 0, 0}, {2, 1, 1}), false, {0, 5, 0});
    collider->GetTransform()->SetLocalScale({2, 1, 1});
    collider->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    const fig::Bounds bounds = collider->Bounds();
    ExpectNear(bounds.center, {0, 5, -2});
    ExpectNear(bounds.Size(), {1, 1, 4});
}

} // namespace
} // namespace fig::test
