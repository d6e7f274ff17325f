// Animator: switching states (Play, CrossFade at once and over time, unknown names), which bones and
// channels it writes, looping, clamping and speed, binding by name and rebinding, the fields scene
// files set, and which animators the engine evaluates.
#include "platform/anim/Animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Destroy.h"
#include "platform/core/Transform.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

// Compares the components with plain float equality and no tolerance, so even a rounding error
// from rewriting a rotation counts as a change. NaN is never equal.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// Angle of the arm's local rotation about x, in degrees (the clips below only turn it about x).
float AngleAboutX(const Transform& bone) {
    const Vector3 up = bone.LocalRotation() * Vector3::Up;
    // The sign is kept, so a turn of -30 degrees reads as -30 and not as 30.
    return Vector3::SignedAngle(Vector3::Up, up, Vector3::Right);
}

// A rig "Rig" > "Hips" > "Arm" > "Hand" with an animator on "Rig", and clips that turn the arm.
class AnimatorTest : public EngineTest {
protected:
    // Clips find bones by these object names. Each bone gets an offset of its own, so a test can
    // tell whether a channel that should be left alone was overwritten.
    void SetUp() override {
        EngineTest::SetUp();
        m_rig = SceneObject::Create("Rig");
        m_hips = Child(m_rig->GetTransform(), "Hips", {0, 1, 0});
        m_arm = Child(m_hips, "Arm", {0.2f, 0.4f, 0});
        m_hand = Child(m_arm, "Hand", {0.3f, 0, 0});
        m_animator = m_rig->AddComponent<Animator>();
    }

    static Transform* Child(Transform* parent, const char* name, const Vector3& position) {
        Transform* child = SceneObject::Create(name)->GetTransform();
        child->SetParent(parent, false);
        // Set after parenting, because a local position is relative to the parent.
        child->SetLocalPosition(position);
        return child;
    }

    // A clip of one key turning "Arm" by `degrees` about x.
    AnimationClip* Pose(const std::string& name, float degrees) {
        AnimationClip* clip = NewClip(name);
        // With a single key at time 0 the pose is the same at any playback time, so tests using it
        // do not depend on how many frames have run.
        clip->AddRotationKey("Arm", 0.0f, Quaternion::Euler(degrees, 0, 0));
        return clip;
    }

    // A clip turning "Arm" from 0 to 90 degrees about x over one second.
    AnimationClip* Swing(const std::string& name, bool looping) {
        AnimationClip* clip = NewClip(name);
        // The arm turns at 90 degrees per second, 1.8 degrees per 20 ms frame, so its angle can be
        // read as playback time.
        clip->AddRotationKey("Arm", 0.0f, Quaternion::Identity);
        clip->AddRotationKey("Arm", 1.0f, Quaternion::Euler(90, 0, 0));
        clip->SetLooping(looping);
        return clip;
    }

    AnimationClip* NewClip(const std::string& name) {
        // The fixture owns the clips and animators get raw pointers. These stay valid while the
        // vector grows, because only the unique_ptrs move.
        m_clips.push_back(std::make_unique<AnimationClip>(name));
        return m_clips.back().get();
    }

    SceneObject* m_rig = nullptr;
    Transform* m_hips = nullptr;
    Transform* m_arm = nullptr;
    Transform* m_hand = nullptr;
    Animator* m_animator = nullptr;
    std::vector<std::unique_ptr<AnimationClip>> m_clips;
};

// ---- Switching ----------------------------------------------------------------------------------

TEST_F(AnimatorTest, TheFirstStatePlaysUntilPlayOrCrossFadeZeroSwitchAtOnce) {
    m_animator->AddState("A", Pose("a", 0));
    m_animator->AddState("B", Pose("b", 90));
    m_animator->AddState("C", Pose("c", -30));
    // A pose that none of the clips has, so reading 0 after the first frame proves that state A
    // was written.
    m_arm->SetLocalRotation(Quaternion::Euler(10, 0, 0));
    // Adding states selects none; the first one becomes current when the animator is first
    // evaluated.
    EXPECT_EQ(m_animator->CurrentState(), "");

    Frames(1);
    EXPECT_EQ(m_animator->CurrentState(), "A");
    EXPECT_NEAR(AngleAboutX(*m_arm), 0.0f, 1e-3f);

    m_animator->Play("B");
    // The state changes inside the call, but the bones follow only in the next frame.
    EXPECT_EQ(m_animator->CurrentState(), "B");
    Frames(1);
    EXPECT_NEAR(AngleAboutX(*m_arm), 90.0f, 1e-3f);

    m_animator->CrossFade("C", 0.0f);
    // A fade of zero length is a plain switch and must not leave a transition open.
    EXPECT_FALSE(m_animator->IsInTransition());
    Frames(1);
    EXPECT_EQ(m_animator->CurrentState(), "C");
    EXPECT_NEAR(AngleAboutX(*m_arm), -30.0f, 1e-3f);
}

TEST_F(AnimatorTest, CrossFadeBlendsLinearlyInTimeFromTheCurrentPose) {
    AnimationClip* b = Pose("b", 90);
    // State A has no key for Hand, so the fade has to blend this channel from where the bone is.
    b->AddPositionKey("Hand", 0.0f, {0.5f, 0, 0});
    m_animator->AddState("A", Pose("a", 0));
    m_animator->AddState("B", b);
    Frames(1);

    m_animator->CrossFade("B", 1.0f);
    // The target counts as the current state from the start of the fade.
    EXPECT_EQ(m_animator->CurrentState(), "B");
    EXPECT_TRUE(m_animator->IsInTransition());
    Frames(10); // 0.2 s
    // 0.2 s of a 1 s fade is a fifth of the way from 0 to 90 degrees.
    EXPECT_NEAR(AngleAboutX(*m_arm), 18.0f, 1e-2f);
    Frames(15); // halfway
    EXPECT_NEAR(AngleAboutX(*m_arm), 45.0f, 1e-2f);
    // Halfway from the rig's own 0.3 to the clip's 0.5.
    EXPECT_NEAR(m_hand->LocalPosition().x, 0.4f, 1e-5f);
    EXPECT_TRUE(m_animator->IsInTransition());
    Frames(25);
    EXPECT_NEAR(AngleAboutX(*m_arm), 90.0f, 1e-3f);
    // After 50 frames the fade is over and the clip's value is written unblended, so exact
    // equality is expected.
    EXPECT_EQ(m_hand->LocalPosition(), Vector3(0.5f, 0, 0));
    EXPECT_FALSE(m_animator->IsInTransition());
}

TEST_F(AnimatorTest, AFadeInterruptedByAnotherStartsFromTheBlendedPose) {
    m_animator->AddState("A", Pose("a", 0));
    m_animator->AddState("B", Pose("b", 90));
    Frames(1);
    m_animator->CrossFade("B", 1.0f);
    Frames(25);
    ASSERT_NEAR(AngleAboutX(*m_arm), 45.0f, 1e-2f);

    m_animator->CrossFade("A", 0.5f);
    Frames(12); // 0.24 s of 0.5 s: from 45 towards 0
    // 0.24 / 0.5 is 0.48, which leaves 45 * 0.52 = 23.4 degrees. Starting from B's full pose
    // instead of the blended one would give 46.8.
    EXPECT_NEAR(AngleAboutX(*m_arm), 45.0f * (1.0f - 0.48f), 1e-2f);
}

TEST_F(AnimatorTest, AnUnknownStateIsNamedInAWarningAndLeavesThePose) {
    m_animator->AddState("A", Pose("a", 0));
    m_animator->AddState("B", Pose("b", 90));
    m_animator->Play("B");
    Frames(2);
    // Taken after state B has been written, for an exact comparison at the end.
    const Quaternion before = m_arm->LocalRotation();

    m_animator->Play("POSE9");
    EXPECT_TRUE(Logged(LogType::Warning, "POSE9"));
    m_animator->CrossFade("Nowhere", 0.3f);
    EXPECT_TRUE(Logged(LogType::Warning, "Nowhere"));
    // One warning per unknown name, given at the call and not repeated in every frame.
    EXPECT_EQ(LogCount(LogType::Warning), 2u);

    EXPECT_EQ(m_animator->CurrentState(), "B");
    EXPECT_FALSE(m_animator->IsInTransition());
    EXPECT_FALSE(m_animator->HasState("POSE9"));
    Frames(3);
    // B goes on playing, and writing the same pose again must give exactly the same rotation.
    EXPECT_TRUE(SameBits(m_arm->LocalRotation(), before));
}

// ---- What is written ----------------------------------------------------------------------------

TEST_F(AnimatorTest, BonesAndChannelsTheClipDoesNotAnimateAreLeftAlone) {
    m_animator->AddState("A", Pose("a", 30));
    m_animator->AddState("B", Pose("b", 60));
    const Quaternion handRotation = Quaternion::Euler(5, 6, 7);
    // Rotation and scale are set away from their defaults, so a bone reset to defaults would be
    // noticed.
    m_hand->SetLocalRotation(handRotation);
    m_arm->SetLocalScale({2, 2, 2});
    Frames(1);
    m_animator->CrossFade("B", 0.2f);
    // The fade takes 10 frames and 10 more follow, so writes both during and after the blend are
    // covered.
    Frames(20);

    EXPECT_NEAR(AngleAboutX(*m_arm), 60.0f, 1e-3f);
    EXPECT_EQ(m_arm->LocalPosition(), Vector3(0.2f, 0.4f, 0));
    EXPECT_EQ(m_arm->LocalScale(), Vector3(2, 2, 2));
    EXPECT_TRUE(SameBits(m_hand->LocalRotation(), handRotation));
    EXPECT_EQ(m_hand->LocalPosition(), Vector3(0.3f, 0, 0));
    EXPECT_EQ(m_hips->LocalPosition(), Vector3(0, 1, 0));
}

struct TimingCase {
    // Whether the clip repeats or stops at its ends.
    bool looping;
    float speed;
    int frames; // of 20 ms
    // Clip time is frames * 0.02 * speed, wrapped or clamped to the clip's 1 s, and each second
    // turns 90 degrees.
    float expectedDegrees;
};

TEST_F(AnimatorTest, LoopingWrapsClampedHoldsAndSpeedScalesTime) {
    // 75 frames are 1.5 s: looping wraps to 0.5 s and 45 degrees, clamped holds 90. At speed 2, 30
    // frames make 1.2 s, which wraps to 0.2 s and 18 degrees. At speed -1, 25 frames make -0.5 s,
    // which wraps to 0.5 s or is held at 0.
    const TimingCase cases[] = {
        {true, 1.0f, 25, 45.0f},  {false, 1.0f, 25, 45.0f}, {true, 1.0f, 75, 45.0f},  {false, 1.0f, 75, 90.0f},
        {true, 2.0f, 30, 18.0f},  {false, 2.0f, 30, 90.0f}, {true, -1.0f, 25, 45.0f}, {false, -1.0f, 25, 0.0f},
        {true, 0.0f, 25, 0.0f},
    };
    for (const TimingCase& c : cases) {
        // A new rig for each case, so that playback starts from time zero.
        Animator* animator = SceneObject::Create("Rig")->AddComponent<Animator>();
        Transform* arm = Child(animator->GetTransform(), "Arm", Vector3::Zero);
        animator->AddState("Swing", Swing("swing", c.looping));
        animator->SetSpeed(c.speed);
        Frames(c.frames);
        EXPECT_NEAR(AngleAboutX(*arm), c.expectedDegrees, 0.01f)
            << (c.looping ? "looping" : "clamped") << " at speed " << c.speed << " after " << c.frames << " frames";
        // Removes the rig at once, so animators of earlier cases do not run in later ones.
        DestroyImmediate(animator->GetSceneObject());
    }
}

// ---- Binding ------------------------------------------------------------------------------------

TEST_F(AnimatorTest, BonesAreFoundByNameUnderTheAnimatorOnly) {
    // Carries the same name as the rig's bone but stands at the top of the scene, where a search
    // through the whole scene would find it.
    Transform* outsider = SceneObject::Create("Arm")->GetTransform();
    m_animator->AddState("A", Pose("a", 40));
    Frames(1);
    EXPECT_NEAR(AngleAboutX(*m_arm), 40.0f, 1e-3f);
    EXPECT_TRUE(SameBits(outsider->LocalRotation(), Quaternion::Identity));
}

TEST_F(AnimatorTest, BindingsFollowNewStatesNewTracksAndRebind) {
    AnimationClip* a = Pose("a", 40);
    m_animator->AddState("A", a);
    Frames(1);

    // A clip that gains a track while playing binds the new bone.
    a->AddRotationKey("Hand", 0.0f, Quaternion::Euler(0, 0, 25));
    // The key was added through the clip pointer without telling the animator, which has to notice
    // the new track by itself.
    Frames(1);
    EXPECT_EQ(m_hand->LocalRotation(), Quaternion::Euler(0, 0, 25));

    // A state added later, animating a bone no state animated before.
    AnimationClip* b = NewClip("b");
    b->AddPositionKey("Hips", 0.0f, {0, 2, 0});
    m_animator->AddState("B", b);
    m_animator->Play("B");
    Frames(1);
    EXPECT_EQ(m_hips->LocalPosition(), Vector3(0, 2, 0));

    // After renaming, Rebind finds the bone that now carries the name.
    m_hips->GetSceneObject()->SetName("OldHips");
    // The old bone was renamed first, so exactly one object is called "Hips" when Rebind looks it
    // up.
    m_arm->GetSceneObject()->SetName("Hips");
    m_animator->Rebind();
    Frames(1);
    // State B is still playing, and its position for "Hips" now goes to the former arm.
    EXPECT_EQ(m_arm->LocalPosition(), Vector3(0, 2, 0));

    // A bound bone that is destroyed is skipped.
    DestroyImmediate(m_arm->GetSceneObject());
    // State A was bound to the bone just destroyed. The frame has to pass without touching it, and
    // m_arm must not be used from here on.
    m_animator->Play("A");
    Frames(1);
    EXPECT_EQ(m_animator->CurrentState(), "A");
}

TEST_F(AnimatorTest, AddStateReplacesTheClipOfAStateOfTheSameName) {
    m_animator->AddState("A", Pose("a", 10));
    m_animator->AddState("A", Pose("other", 70));
    // The second clip took the place of the first instead of adding a state.
    EXPECT_EQ(m_animator->Clips().size(), 1u);
    Frames(1);
    EXPECT_NEAR(AngleAboutX(*m_arm), 70.0f, 1e-3f);
    EXPECT_THROW(m_animator->AddState("", Pose("c", 0)), std::invalid_argument);
    EXPECT_THROW(m_animator->AddState("C", nullptr), std::invalid_argument);
    // NaN would spread into the playback time and from there into every sampled pose.
    EXPECT_THROW(m_animator->SetSpeed(std::numeric_limits<float>::quiet_NaN()), std::invalid_argument);
}

// ---- Fields -------------------------------------------------------------------------------------

TEST_F(AnimatorTest, SceneFieldsListClipsAndNamesAndPlayIsCallableByName) {
    AnimationClip* pose0 = Pose("POSE0", 0);
    AnimationClip* pose1 = Pose("POSE1", 50);
    // Has the same name as the first clip but another angle, so the pose shows which of the two
    // was picked.
    AnimationClip* again = Pose("POSE0", 80);
    const TypeInfo& type = Animator::StaticType();
    // The list holds a null at index 1 and a second "POSE0" at index 3. Without state names, each
    // state is called after its clip.
    type.FindField("Clips")->set(*m_animator, Value(Value::List{Value(Ref<Object>(pose0)), Value(Ref<Object>()),
                                                                  Value(Ref<Object>(pose1)), Value(Ref<Object>(again))}));
    EXPECT_TRUE(m_animator->HasState("POSE0"));
    EXPECT_TRUE(m_animator->HasState("POSE1"));

    // Names go to clips by index: the empty one leaves POSE0 its own name, "Unused" meets the null
    // clip, and "Wave" renames POSE1. The fourth clip has no entry in the list.
    type.FindField("StateNames")->set(*m_animator, Value(Value::List{Value(""), Value("Unused"), Value("Wave")}));
    EXPECT_TRUE(m_animator->HasState("POSE0"));
    EXPECT_TRUE(m_animator->HasState("Wave"));
    // The state name replaces the clip's name and is not a second way to reach it.
    EXPECT_FALSE(m_animator->HasState("POSE1"));
    EXPECT_FALSE(m_animator->HasState("Unused")); // its clip is null

    type.FindField("Speed")->set(*m_animator, Value(0.5f));
    EXPECT_EQ(m_animator->Speed(), 0.5f);

    Frames(1);
    EXPECT_NEAR(AngleAboutX(*m_arm), 0.0f, 1e-3f); // the first POSE0 counts
    // Calls Play by its text name, as a scene binding would, and reports that something received
    // it.
    EXPECT_TRUE(m_rig->SendMessage("Play", Value("Wave")));
    Frames(1);
    EXPECT_NEAR(AngleAboutX(*m_arm), 50.0f, 1e-3f);
}

// ---- Which animators run ------------------------------------------------------------------------

TEST_F(AnimatorTest, OnlyEnabledAnimatorsActiveInTheHierarchyAreEvaluated) {
    m_animator->AddState("A", Swing("swing", true));
    Animator* second = SceneObject::Create("Second")->AddComponent<Animator>();
    Transform* secondArm = Child(second->GetTransform(), "Arm", Vector3::Zero);
    second->AddState("A", Swing("swing", true));

    Frames(5); // 0.1 s: 9 degrees each
    EXPECT_NEAR(AngleAboutX(*m_arm), 9.0f, 1e-2f);
    EXPECT_NEAR(AngleAboutX(*secondArm), 9.0f, 1e-2f);

    // One animator is stopped through the component, the other through its object; either must be
    // enough.
    m_animator->SetEnabled(false);
    second->GetSceneObject()->SetActive(false);
    Frames(5);
    EXPECT_NEAR(AngleAboutX(*m_arm), 9.0f, 1e-2f);
    EXPECT_NEAR(AngleAboutX(*secondArm), 9.0f, 1e-2f);

    m_animator->SetEnabled(true);
    second->GetSceneObject()->SetActive(true);
    Frames(5);
    // 9 + 9 degrees: playback goes on from where it stopped. Had time run on during the five idle
    // frames, the arm would be at 27.
    EXPECT_NEAR(AngleAboutX(*m_arm), 18.0f, 1e-2f);
    EXPECT_NEAR(AngleAboutX(*secondArm), 18.0f, 1e-2f);

    Destroy(second->GetSceneObject());
    Frames(2);
    // Two more frames add 3.6 degrees to 18, so the remaining animator keeps running after the
    // other one is destroyed.
    EXPECT_NEAR(AngleAboutX(*m_arm), 21.6f, 1e-2f);
}

TEST_F(AnimatorTest, AnimatorsStillRunAfterAnEngineReset) {
    m_animator->AddState("A", Pose("a", 30));
    Frames(1);
    // The fixture's pointers to the rig belong to the engine state before this call and are not
    // used afterwards.
    Engine::Reset();
    // Set again after the reset, so that the frames below advance by the same step as before.
    Time::SetFixedStep(Step);
    Animator* animator = SceneObject::Create("Rig")->AddComponent<Animator>();
    Transform* arm = Child(animator->GetTransform(), "Arm", Vector3::Zero);
    animator->AddState("A", Pose("a", 60));
    Frames(1);
    // The new animator is evaluated, so running animators does not depend on something set up only
    // once before the reset.
    EXPECT_NEAR(AngleAboutX(*arm), 60.0f, 1e-3f);
}

} // namespace
} // namespace fig::test
