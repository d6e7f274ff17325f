// No collider or object is a terrain, whatever it carries.
#include "platform/physics/Terrain.h"

#include "tests/platform/physics/PhysicsFixture.h"

namespace fig::test {
namespace {

// Runs the two terrain queries over one collider of each of four kinds and over the objects that
// hold them, and expects a no from both.
class TerrainTest : public PhysicsTest {};

TEST_F(TerrainTest, NoColliderOrObjectIsATerrain) {
    const Collider* colliders[] = {Box("Ground", Vector3::Zero, {100, 1, 100}), Make<SphereCollider>("Ball", {}),
                                   Make<MeshCollider>("Mesh", {}), Make<CapsuleCollider>("Capsule", {})};
    for (const Collider* collider : colliders) {
        EXPECT_FALSE(IsTerrainCollider(*collider)) << collider->GetSceneObject()->Name();
        EXPECT_FALSE(HasTerrain(*collider->GetSceneObject())) << collider->GetSceneObject()->Name();
    }
    // The name and the tag both say terrain here, and neither may sway the answer.
    SceneObject* named = SceneObject::Create("Terrain");
    named->SetTag("Terrain");
    EXPECT_FALSE(HasTerrain(*named));
}

} // namespace
} // namespace fig::test
