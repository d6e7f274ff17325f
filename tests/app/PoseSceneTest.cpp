// The pose scene as the e2e scene file sets it up: the mannequin from the model resource, the
// controller's buttons found by name, poses, outfits, the editing mode, reset and IK.
#include <gtest/gtest.h>

#include <string>

#include "app/GameManager.h"
#include "app/PoseApp.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

// Loads the pose scene for each test, works it through its buttons and reads the outcome from the
// animator, the solver weights, the materials and the transforms. SetUp finds the manager and
// takes the IK component from its model controller, and both pointers belong to the scene loaded
// for that test. Button effects are checked straight after the press, while animator states and
// solved hand positions are read after at least one frame.
class PoseSceneTest : public EngineTest {
protected:
    // A fatal assertion here makes the framework skip the test body, so tests can use m_manager
    // without checking it again. TearDown still runs in that case.
    void SetUp() override {
        EngineTest::SetUp();
        RegisterPoseApp();
        Resources::SetAssetRoot("assets");
        ASSERT_TRUE(SceneManager::LoadScene("tests/e2e/assets/scenes/PoseTest.json"));
        m_manager = Scene::Active().FindObjectOfType<GameManager>(true);
        ASSERT_NE(m_manager, nullptr);
        Frames(1);
        m_ik = m_manager->modelController->ik.Get();
    }
    // The asset root is process-wide, so it is emptied again here, after the engine has been torn
    // down and the resources unloaded.
    void TearDown() override {
        EngineTest::TearDown();
        Resources::UnloadAll();
        Resources::SetAssetRoot({});
    }

    // Splits at the first slash: "Canvas/Buttons/EditButton" looks for a root named "Canvas", then
    // asks it for "Buttons/EditButton". The first root with a matching name decides the result,
    // and null comes back when no root matches.
    static Transform* Find(const std::string& rootAndPath) {
        const size_t slash = rootAndPath.find('/');
        for (SceneObject* root : Scene::Active().RootObjects()) {
            // Without a slash, npos makes substr return the whole string, so a bare root name such
            // as "LeftHandTarget" works too.
            if (root->Name() != rootAndPath.substr(0, slash)) continue;
            if (slash == std::string::npos) return root->GetTransform();
            return root->GetTransform()->Find(rootAndPath.substr(slash + 1));
        }
        return nullptr;
    }
    // A missing object records a failure and leaves this helper, but the calling test carries on
    // with its next line.
    static void Press(const std::string& path) {
        Transform* object = Find(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Button>()->Press();
    }
    // The nine weights the controller sets, in its order.
    std::vector<float> Weights() const {
        std::vector<float> out;
        for (LimbSolver* limb : {&m_ik->LeftHand(), &m_ik->RightHand(), &m_ik->LeftFoot(), &m_ik->RightFoot()}) {
            out.push_back(limb->PositionWeight());
            out.push_back(limb->RotationWeight());
        }
        out.push_back(m_ik->LookAt().PositionWeight());
        return out;
    }
    static std::string MaterialOf(const std::string& group) {
        const Material* material = Find("Mannequin/" + group)->GetComponent<SkinnedMeshRenderer>()->SharedMaterial();
        return material ? material->Name() : "(none)";
    }
    // One hidden target is enough to make this false, and an empty list would give true.
    bool TargetsActive() const {
        bool all = true;
        for (const Ref<SceneObject>& target : m_manager->ikTargets) all = all && target->ActiveSelf();
        return all;
    }

    GameManager* m_manager = nullptr;
    BipedIK* m_ik = nullptr;
};

// Four limbs with two weights each plus the look-at weight make 4 * 2 + 1 = 9. The length has to
// match Weights(), because vector equality compares sizes as well.
const std::vector<float> kOn(9, 1.0f), kOff(9, 0.0f);

TEST_F(PoseSceneTest, StartsViewingWithTargetsHiddenAndPoseButtonsSwitchStateAndDropIK) {
    EXPECT_FALSE(TargetsActive());
    EXPECT_FALSE(Find("Canvas/HideButton")->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(m_manager->modelController->TouchRotate);

    // Entering and leaving the editing mode leaves the weights at one, so the pose button pressed
    // next has something to switch off.
    Press("Canvas/Buttons/EditButton");
    Press("Canvas/StopEditorButton");
    ASSERT_EQ(Weights(), kOn);
    Press("Canvas/SubButtons/姿势/6");
    Frames(1);
    EXPECT_EQ(m_manager->animator->CurrentState(), "POSE6");
    EXPECT_EQ(Weights(), kOff);

    // While editing (the pose buttons are hidden then, so by code): IK stays off until entering again.
    Press("Canvas/Buttons/EditButton");
    m_manager->OnSubButtonClicked("姿势", "1");
    Frames(1);
    EXPECT_EQ(m_manager->animator->CurrentState(), "POSE1");
    EXPECT_EQ(Weights(), kOff);
}

TEST_F(PoseSceneTest, OutfitButtonsRematerialOnlyTheirGroup) {
    struct Case {
        const char* group;
        const char* button;
        const char* expected;
    };
    // The expected material name is the group, a space and the button's name.
    for (const Case& c : {Case{"上衣", "绿", "上衣 绿"}, Case{"鞋子", "黑", "鞋子 黑"}, Case{"下装", "默认", "下装 默认"}}) {
        SCOPED_TRACE(c.expected);
        Press(std::string("Canvas/SubButtons/") + c.group + "/" + c.button);
        EXPECT_EQ(MaterialOf(c.group), c.expected);
    }
    // This group had no button pressed, and the next one was changed first, so both show that
    // presses on other groups left them alone.
    EXPECT_EQ(MaterialOf("头部"), "头部 默认");
    EXPECT_EQ(MaterialOf("上衣"), "上衣 绿");

    m_manager->OnSubButtonClicked("上衣", "紫"); // no such material: the group is left with none
    EXPECT_EQ(MaterialOf("上衣"), "(none)");
    EXPECT_EQ(MaterialOf("下装"), "下装 默认");
}

TEST_F(PoseSceneTest, EditingModeShowsTargetsAndLeavingKeepsTheEditedPose) {
    // Starting from pose 2 makes the POSE0 expected below a real change of state caused by
    // entering the mode.
    Press("Canvas/SubButtons/姿势/2");
    Press("Canvas/Buttons/EditButton");
    EXPECT_EQ(Weights(), kOn);
    EXPECT_TRUE(TargetsActive());
    EXPECT_FALSE(m_manager->modelController->TouchRotate);
    EXPECT_FALSE(Find("Canvas/SubButtons")->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(Find("Canvas/StopEditorButton")->GetSceneObject()->ActiveSelf());
    Frames(1);
    EXPECT_EQ(m_manager->animator->CurrentState(), "POSE0");

    Press("Canvas/StopEditorButton");
    // The weights stay at one after leaving, unlike after a pose button, so the solvers go on
    // holding the limbs at the targets.
    EXPECT_EQ(Weights(), kOn);
    EXPECT_FALSE(TargetsActive());
    EXPECT_TRUE(m_manager->modelController->TouchRotate);
    EXPECT_TRUE(Find("Canvas/SubButtons")->GetSceneObject()->ActiveSelf());
}

TEST_F(PoseSceneTest, ResetPutsTargetsBackWhereTheSceneStartedNotWhereEditingBegan) {
    Transform* target = Find("LeftHandTarget");
    const Vector3 start = target->LocalPosition();
    // The two offsets differ so that the result tells the cases apart: a reset to where editing
    // began would give start + (0, 0.3, 0), not start.
    target->SetLocalPosition(start + Vector3(0, 0.3f, 0)); // moved before entering
    Press("Canvas/Buttons/EditButton");
    target->SetLocalPosition(start + Vector3(0.1f, 0, 0));
    // Turns the model away from identity, so the rotation check below depends on the reset.
    Press("Canvas/RightButton");
    Press("Canvas/RestButton");
    EXPECT_EQ(target->LocalPosition(), start);
    EXPECT_EQ(Find("Mannequin")->Rotation(), Quaternion::Identity);
}

TEST_F(PoseSceneTest, AMovedTargetPullsTheHandAndRotateButtonsTurnTheModelTenDegrees) {
    Press("Canvas/Buttons/EditButton");
    Transform* target = Find("LeftHandTarget");
    Transform* hand = Find("Mannequin/Hips/Spine/Chest/LeftShoulder/LeftUpperArm/LeftLowerArm/LeftHand");
    // The goal lies about 0.29 from the target's old place, against a tolerance of 0.01, so a hand
    // resting at the old place would fail.
    const Vector3 goal = target->Position() + Vector3(0.1f, 0.25f, 0.1f);
    target->SetPosition(goal);
    Frames(2);
    EXPECT_LT(Vector3::Distance(hand->Position(), goal), 0.01f);

    Press("Canvas/StopEditorButton");
    Press("Canvas/Buttons/EditButton");
    Press("Canvas/LeftButton");
    EXPECT_NEAR(Find("Mannequin")->EulerAngles().y, 10.0f, 1e-3f);
    // From 10 degrees, two right turns give 10 - 10 - 10 = -10, which the Euler angle reports as
    // 350.
    Press("Canvas/RightButton");
    Press("Canvas/RightButton");
    EXPECT_NEAR(Find("Mannequin")->EulerAngles().y, 350.0f, 1e-3f);
}

} // namespace
} // namespace fig::test
