// The animation components as a scene file sets them: types found by name, an animator's clips
// linked as resources and its state names, the biped IK's targets, weights and bones by field name.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "tests/support/TestAssets.h"
#include "platform/anim/AnimationTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/BipedIK.h"
#include "platform/anim/FullBodyBipedIK.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneFile.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

namespace fs = std::filesystem;

// Clip files stand in for a model's animations: each loads as a one-key clip turning "Arm" 90
// degrees about x.
class AnimationSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        m_root = fs::temp_directory_path() / ("fig-anim-scene-" + std::to_string(::getpid()));
        fs::create_directories(m_root / "resources" / "Poses");
        // The file has to exist for the resource to be found, but the loader below ignores its
        // content.
        std::ofstream(m_root / "resources" / "Poses" / "Wave.clip") << "wave\n";
        Resources::SetAssetRoot(m_root);
        IndexAssets(m_root);
        // SetUp runs for every test, while the registered loader stays for the whole process,
        // since TearDown does not remove it.
        static bool registered = false;
        if (!registered) {
            Resources::RegisterLoader(AnimationClip::StaticType(), {".clip"}, [](std::span<const uint8_t>, std::string_view) {
                // The clip is created without a name, so the state name "Wave" expected below does
                // not come from this loader.
                auto clip = std::make_unique<AnimationClip>();
                clip->AddRotationKey("Arm", 0.0f, Quaternion::Euler(90, 0, 0));
                return std::unique_ptr<Object>(std::move(clip));
            });
            registered = true;
        }
    }

    void TearDown() override {
        // The engine goes first, so the clips are still loaded while it shuts down.
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
        // Comes last, after the resources have let go of the folder.
        fs::remove_all(m_root);
    }

    fs::path m_root;
};

// A "ref" names a component id and not an object id: 12 is the Transform of HandTarget and 23 that
// of Skull, whereas "parent" holds an object id. The same clip is listed twice to give two states,
// one with an empty state name and one called "POSE6".
constexpr const char* kScene = R"({
  "format": "figurine-scene", "version": 1,
  "objects": [
    {"id": 1, "name": "Player", "components": [
      {"id": 2, "type": "Transform"},
      {"id": 3, "type": "Animator", "fields": {
        "Clips": [{"resource": "Poses/Wave"}, {"resource": "Poses/Wave"}], "StateNames": ["", "POSE6"], "Speed": 2}},
      {"id": 4, "type": "BipedIK", "fields": {
        "LeftHand.Target": {"ref": 12}, "LeftHand.PositionWeight": 1, "LeftHand.RotationWeight": 0.25,
        "LookAt.Target": {"ref": 12}, "LookAt.MaxAngle": 45, "Bones.Head": {"ref": 23}}},
      {"id": 5, "type": "FullBodyBipedIK"}]},
    {"id": 20, "name": "Arm", "parent": 1, "components": [{"id": 21, "type": "Transform"}]},
    {"id": 22, "name": "Skull", "parent": 1, "components": [{"id": 23, "type": "Transform"}]},
    {"id": 11, "name": "HandTarget", "components": [{"id": 12, "type": "Transform"}]}
  ]
})";

TEST_F(AnimationSceneTest, ScenesFindTheTypesByNameAndSetTheirFields) {
    // Needed before the scene is built, because the file names its component types only as text.
    RegisterAnimationTypes();
    for (const char* name : {"AnimationClip", "Animator", "BipedIK", "FullBodyBipedIK"})
        EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;

    std::string error;
    const auto file = SceneFile::Parse(kScene, "Player.json", error);
    ASSERT_TRUE(file) << error;
    const std::vector<SceneObject*> roots = file->Build();
    file->Activate(roots);
    // Arm and Skull have a parent and so are no roots, which leaves Player at index 0 and
    // HandTarget at 1.
    SceneObject* player = roots[0];
    Transform* target = roots[1]->GetTransform();

    Animator* animator = player->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    // The first state name is empty, so this state takes its name from the resource "Poses/Wave".
    EXPECT_TRUE(animator->HasState("Wave"));
    EXPECT_TRUE(animator->HasState("POSE6"));
    EXPECT_EQ(animator->Speed(), 2.0f);

    BipedIK* ik = player->GetComponent<BipedIK>();
    ASSERT_NE(ik, nullptr);
    EXPECT_EQ(ik->LeftHand().Target().Get(), target);
    EXPECT_EQ(ik->LeftHand().PositionWeight(), 1.0f);
    EXPECT_EQ(ik->LeftHand().RotationWeight(), 0.25f);
    EXPECT_EQ(ik->LookAt().Target().Get(), target);
    EXPECT_EQ(ik->LookAt().MaxAngle(), 45.0f);
    // The object's name says nothing about a head, so this shows that the bone was set through its
    // field and not found by name.
    EXPECT_EQ(ik->Bone(BipedBone::Head)->GetSceneObject()->Name(), "Skull");
    EXPECT_NE(player->GetComponent<FullBodyBipedIK>(), nullptr);

    animator->Play("POSE6");
    Frames(1);
    // The clip has a single key, so the pose is the full 90 degrees after one frame, whatever the
    // speed of 2 does to the time.
    EXPECT_EQ(player->GetTransform()->Find("Arm")->LocalRotation(), Quaternion::Euler(90, 0, 0));
}

} // namespace
} // namespace fig::test
