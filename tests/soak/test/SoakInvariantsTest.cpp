// The invariant checks on the pose scene: a sound scene passes, and each kind of non-finite
// transform value is named.
#include "tests/soak/SoakInvariants.h"

#include "app/PoseApp.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace fig::soak {
namespace {

// Loads the pose scene anew for each test. The asset root is set through a static call and
// outlives the fixture, so TearDown clears it again.
class SoakInvariantsTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPoseApp();
        Resources::SetAssetRoot("assets");
        // A fatal failure here leaves SetUp at once, and GoogleTest then skips the test body.
        ASSERT_TRUE(SceneManager::LoadScene("tests/e2e/assets/scenes/PoseTest.json"));
        Frames(2);
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
    }
};

TEST_F(SoakInvariantsTest, SoundSceneHoldsAndEveryNonFiniteTransformValueIsNamed) {
    // The untouched scene must report nothing, or the exact comparisons in the loop could fail
    // because of some other object.
    EXPECT_EQ(CheckInvariants(Scene::Active()), std::vector<std::string>{});
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    const struct {
        const char* name;
        void (*spoil)(Transform&);
    } cases[] = {
        {"position", [](Transform& t) { t.SetLocalPosition(Vector3(0, nan, 0)); }},
        {"rotation", [](Transform& t) { t.SetLocalRotation(Quaternion(nan, 0, 0, 1)); }},
        {"scale", [](Transform& t) { t.SetLocalScale(Vector3(1, 1, inf)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* object = Scene::Active().RootObjects().front();
        const Vector3 position = object->GetTransform()->LocalPosition();
        const Quaternion rotation = object->GetTransform()->LocalRotation();
        const Vector3 scale = object->GetTransform()->LocalScale();
        c.spoil(*object->GetTransform());
        // Exact equality also proves that the children of the spoiled root are not reported: the
        // check reads local values, which a parent's NaN does not change.
        EXPECT_EQ(CheckInvariants(Scene::Active()),
                  std::vector<std::string>{"transform of " + object->Name() + " is not finite"});
        // Restoring keeps the cases independent. The message is the same for all three parts, so a
        // NaN left in the position would let the rotation and scale cases pass even if those parts
        // were not checked.
        object->GetTransform()->SetLocalPosition(position);
        object->GetTransform()->SetLocalRotation(rotation);
        object->GetTransform()->SetLocalScale(scale);
    }
}

} // namespace
} // namespace fig::soak
