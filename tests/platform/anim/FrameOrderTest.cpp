// Where animation and IK sit in the frame: the animator writes after Update and before LateUpdate,
// IK solves after LateUpdate on the pose animated in that frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/BipedIK.h"
#include "tests/platform/anim/MannequinRig.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

// Runs the given functions in its Update and LateUpdate.
class Probe : public Behaviour {
    FIG_OBJECT(Probe, Behaviour)
public:
    std::function<void()> update;
    std::function<void()> lateUpdate;

    void Update() override {
        // Calling an empty std::function throws, so a test may set just the callback it needs.
        if (update) update();
    }
    void LateUpdate() override {
        if (lateUpdate) lateUpdate();
    }
};

// The body is empty because the callbacks are set from test code and there are no fields to
// register.
FIG_DEFINE_TYPE(Probe, builder) {}

class FrameOrderTest : public EngineTest {};

TEST_F(FrameOrderTest, LateUpdateSeesThePoseAnimatedThisFrameAndUpdateTheLastOne) {
    SceneObject* rig = SceneObject::Create("Rig");
    Transform* arm = SceneObject::Create("Arm")->GetTransform();
    arm->SetParent(rig->GetTransform(), false);
    AnimationClip a("a");
    a.AddRotationKey("Arm", 0.0f, Quaternion::Identity);
    AnimationClip b("b");
    b.AddRotationKey("Arm", 0.0f, Quaternion::Euler(90, 0, 0));
    Animator* animator = rig->AddComponent<Animator>();
    animator->AddState("A", &a);
    animator->AddState("B", &b);
    // Gives the arm pose A before the probe exists, so the probe's first Update has an earlier
    // frame's pose to see.
    Frames(1);

    std::vector<Quaternion> seen;
    Probe* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
    // Records first and then asks for B. The pose changes only when the animator writes, between
    // the two callbacks, so a single frame yields A here and B in LateUpdate.
    probe->update = [&] {
        seen.push_back(arm->LocalRotation());
        animator->Play("B");
    };
    probe->lateUpdate = [&] { seen.push_back(arm->LocalRotation()); };
    Frames(1);
    // One entry from each callback; the test stops here otherwise, as the lines below index both.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], Quaternion::Identity);
    EXPECT_EQ(seen[1], Quaternion::Euler(90, 0, 0));
}

TEST_F(FrameOrderTest, IKSolvesAfterLateUpdateOnTopOfTheAnimatedPose) {
    const MannequinRig rig = MakeMannequinRig();
    AnimationClip rest("POSE0");
    for (const MannequinJoint& joint : kMannequinJoints) rest.AddRotationKey(joint.name, 0.0f, Quaternion::Identity);
    rig.root->AddComponent<Animator>()->AddState("POSE0", &rest);
    BipedIK* ik = rig.root->AddComponent<BipedIK>();
    Transform* target = SceneObject::Create("Target")->GetTransform();
    ik->LeftHand().SetTarget(target);
    ik->LeftHand().SetPositionWeight(1.0f);

    Transform* hand = rig.Bone("LeftHand");
    // Index 8 is the left hand.
    const Vector3 restHand = kMannequinJoints[8].position;
    const Vector3 goals[] = {{-0.45f, 1.2f, 0.25f}, {-0.3f, 1.0f, 0.2f}, {-0.5f, 1.3f, -0.1f}};
    int frame = 0;
    std::vector<Vector3> seenInLateUpdate;
    Probe* probe = SceneObject::Create("Probe")->AddComponent<Probe>();
    // Runs before the solve: the hand should be back in its rest pose although the previous
    // frame's solve left it at a goal. Moving the target this late means that a solver running
    // before LateUpdate would be one goal behind.
    probe->lateUpdate = [&] {
        seenInLateUpdate.push_back(hand->Position());
        target->SetPosition(goals[frame]);
    };
    // The counter is declared outside the loop because the probe's callback reads it by reference
    // to pick the current goal.
    for (; frame < 3; ++frame) {
        Engine::RunFrame();
        EXPECT_LT(Vector3::Distance(hand->Position(), goals[frame]), 1e-3f) << "frame " << frame;
    }
    for (const Vector3& seen : seenInLateUpdate) EXPECT_LT(Vector3::Distance(seen, restHand), 1e-5f);
}

} // namespace
} // namespace fig::test
