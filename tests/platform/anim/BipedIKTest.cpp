// BipedIK on the mannequin's skeleton: reaching targets, straightening towards targets out of reach
// without flipping, the natural bend sides, weights and their clamping, the target's rotation and
// its captured offset, the look-at, no build-up over frames, bones found by name or set, and the
// nine weights the pose app sets.
#include "platform/anim/BipedIK.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/Animator.h"
#include "platform/anim/FullBodyBipedIK.h"
#include "platform/core/Destroy.h"
#include "tests/platform/anim/MannequinRig.h"
#include "tests/platform/core/EngineFixture.h"

namespace fig::test {
namespace {

// Positions are in metres, so this is how far an end may rest from its goal and still count as
// having reached it.
constexpr float kMillimetre = 1e-3f;

// Compares the components as they stand: q and -q count as different although they are the same
// rotation, and a NaN never matches. Tests use it where a pose has to come back untouched rather
// than merely close.
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// One row per limb, so that a single test body can run on arms and legs alike. The three bone
// names are looked up in the rig, left picks the mirroring done by Sided, and arm picks the
// offsets and the expected bend side.
struct Limb {
    const char* solver;
    // Pointer to the BipedIK accessor; the fixture's Solver calls it on the current component, so
    // the table stays valid when SetUp builds a new one.
    LimbSolver& (BipedIK::*get)();
    const char* upper;
    const char* lower;
    const char* end;
    bool left;
    bool arm;
};

// The order is relied on: tests take rows 0, 1 and 2 by index for the left hand, right hand and
// left foot, and the last test pairs its list of moves with the rows by position.
const Limb kLimbs[] = {
    {"LeftHand", &BipedIK::LeftHand, "LeftUpperArm", "LeftLowerArm", "LeftHand", true, true},
    {"RightHand", &BipedIK::RightHand, "RightUpperArm", "RightLowerArm", "RightHand", false, true},
    {"LeftFoot", &BipedIK::LeftFoot, "LeftUpperLeg", "LeftLowerLeg", "LeftFoot", true, false},
    {"RightFoot", &BipedIK::RightFoot, "RightUpperLeg", "RightLowerLeg", "RightFoot", false, false},
};

// An offset written for the figure's left side, mirrored for the right (the left is at -x).
Vector3 Sided(const Limb& limb, const Vector3& leftOffset) {
    // For example (-0.2, 0.3, 0.1), outwards for the left arm, becomes (0.2, 0.3, 0.1), outwards
    // for the right one.
    return limb.left ? leftOffset : Vector3(-leftOffset.x, leftOffset.y, leftOffset.z);
}

// The mannequin with a BipedIK on its root, and target objects.
class BipedIKTest : public EngineTest {
protected:
    void SetUp() override {
        // The engine has to be up before scene objects are made, and the rig before the component
        // that goes on its root.
        EngineTest::SetUp();
        m_rig = MakeMannequinRig();
        m_ik = m_rig.root->AddComponent<BipedIK>();
    }

    Transform* Bone(const char* name) const { return m_rig.Bone(name); }
    LimbSolver& Solver(const Limb& limb) const { return (m_ik->*limb.get)(); }

    static Transform* MakeTarget(const Vector3& position, const Quaternion& rotation = Quaternion::Identity) {
        Transform* target = SceneObject::Create("Target")->GetTransform();
        target->SetPositionAndRotation(position, rotation);
        return target;
    }

    // The sum of the two bone lengths, which is the distance from the upper joint to the end when
    // the limb is straight. It can be measured in whatever pose the limb has, because solving
    // keeps the bone lengths.
    float Reach(const Limb& limb) const {
        return Vector3::Distance(Bone(limb.upper)->Position(), Bone(limb.lower)->Position()) +
               Vector3::Distance(Bone(limb.lower)->Position(), Bone(limb.end)->Position());
    }

    // Aims the limb at a new target with the given weights.
    Transform* Aim(const Limb& limb, const Vector3& position, float positionWeight = 1.0f, float rotationWeight = 0.0f) {
        // Each call makes a new object, so the solver sees a new target and captures its rotation
        // offset again. Callers that want to keep the offset move the returned target instead of
        // calling this twice.
        Transform* target = MakeTarget(position);
        LimbSolver& solver = Solver(limb);
        solver.SetTarget(target);
        solver.SetPositionWeight(positionWeight);
        solver.SetRotationWeight(rotationWeight);
        return target;
    }

    // The order is that of the rig's bones, which matches kMannequinJoints, so an index into the
    // result also gives the joint's name there.
    std::vector<Quaternion> LocalRotations() const {
        std::vector<Quaternion> out;
        for (const Transform* bone : m_rig.bones) out.push_back(bone->LocalRotation());
        return out;
    }

    // Side of the limb's middle joint off the line from its upper joint to its end.
    Vector3 MidOffset(const Limb& limb) const {
        const Vector3 root = Bone(limb.upper)->Position();
        const Vector3 line = (Bone(limb.end)->Position() - root).Normalized();
        const Vector3 mid = Bone(limb.lower)->Position() - root;
        // Taking away the part along the line leaves the part at right angles to it. With the
        // upper joint at the origin, the end at (0, -0.5, 0) and the middle at (0, -0.3, -0.1),
        // the line is (0, -1, 0), the dot product 0.3 and the result (0, 0, -0.1). Its length
        // shows how far the limb is bent, and it shrinks to zero as the limb straightens.
        return mid - line * Vector3::Dot(mid, line);
    }

    MannequinRig m_rig;
    BipedIK* m_ik = nullptr;
};

// ---- Reaching -----------------------------------------------------------------------------------

TEST_F(BipedIKTest, ReachableTargetsAreMetWithinAMillimetreAndBonesKeepTheirLengths) {
    // Offsets from the limb's upper joint, for the left side.
    const Vector3 armOffsets[] = {{0, -0.2f, 0.4f}, {-0.2f, 0.3f, 0.1f}, {0.25f, -0.2f, 0.25f}, {-0.1f, -0.35f, -0.2f}};
    // The offsets have to stay shorter than the limb, or the end could not meet them: the longest
    // for the arm is about 0.45 m, the longest for the leg about 0.74 m.
    const Vector3 legOffsets[] = {{0, -0.5f, 0.4f}, {-0.25f, -0.7f, 0}, {0, -0.3f, 0.3f}, {0, -0.6f, -0.3f}};
    for (const Limb& limb : kLimbs) {
        for (const Vector3& offset : limb.arm ? armOffsets : legOffsets) {
            SCOPED_TRACE(std::string(limb.solver));
            // Measured afresh before each solve, so the checks below compare the lengths just
            // before and just after one frame, and a solver that stretched a bone to reach its
            // goal would fail.
            const float upperLength = Vector3::Distance(Bone(limb.upper)->Position(), Bone(limb.lower)->Position());
            const float lowerLength = Vector3::Distance(Bone(limb.lower)->Position(), Bone(limb.end)->Position());
            const Vector3 goal = Bone(limb.upper)->Position() + Sided(limb, offset);
            Aim(limb, goal);
            Frames(1);
            EXPECT_LT(Vector3::Distance(Bone(limb.end)->Position(), goal), kMillimetre) << offset;
            EXPECT_NEAR(Vector3::Distance(Bone(limb.upper)->Position(), Bone(limb.lower)->Position()), upperLength, 1e-5f);
            EXPECT_NEAR(Vector3::Distance(Bone(limb.lower)->Position(), Bone(limb.end)->Position()), lowerLength, 1e-5f);
        }
    }
}

TEST_F(BipedIKTest, TargetsOutOfReachStraightenTheLimbTowardsThemWithoutFlipping) {
    const std::vector<Vector3> armDirections = {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}, {-0.5f, -0.5f, 0.7f}};
    const std::vector<Vector3> legDirections = {{0, -1, 0.3f}, {-0.4f, -1, 0}, {0, -0.2f, 1}};
    for (const Limb& limb : kLimbs) {
        const std::vector<Vector3>& directions = limb.arm ? armDirections : legDirections;
        for (const Vector3& leftDirection : directions) {
            SCOPED_TRACE(std::string(limb.solver));
            const Vector3 direction = Sided(limb, leftDirection).Normalized();
            const Vector3 root = Bone(limb.upper)->Position();
            const float reach = Reach(limb);
            // At 80 percent of the reach the limb must bend clearly, which gives a side to compare
            // the later frames with.
            Transform* target = Aim(limb, root + direction * reach * 0.8f);
            Frames(1);
            const Vector3 side = MidOffset(limb).Normalized();
            // Stops the test if the limb is nearly straight, since the normalized side would then
            // be mostly rounding noise and the checks below would mean nothing.
            ASSERT_GT(MidOffset(limb).Magnitude(), 0.05f);

            // Out and back in again: the middle joint approaches the line from its side, never crosses.
            for (int step = -20; step <= 40; ++step) {
                // The scale climbs from 0.80 at step -20 to 1.20 at step 20, then falls from 1.19
                // at step 21 to 1.00 at step 40. The limb thus passes full stretch slowly in one
                // direction and comes back to it in the other.
                const float scale = 1.0f + 0.01f * float(step < 21 ? step : 40 - step);
                target->SetPosition(root + direction * reach * scale);
                Frames(1);
                // When the limb is straight the offset is almost zero and its sign is left to
                // rounding, hence the small negative allowance. A real flip would give a clearly
                // negative value.
                EXPECT_GT(Vector3::Dot(MidOffset(limb), side), -1e-5f) << direction << " at " << scale;
            }
            for (float scale : {1.2f, 2.0f, 10.0f}) {
                target->SetPosition(root + direction * reach * scale);
                Frames(1);
                // The end is expected at full reach on the line to the target, not at the target.
                // At scale 10 it has to stop at the same point as at 1.2.
                EXPECT_LT(Vector3::Distance(Bone(limb.end)->Position(), root + direction * reach), 1e-4f) << scale;
                EXPECT_LT(MidOffset(limb).Magnitude(), 1e-4f) << scale;
            }
            // Releases the limb so that it does not stay stretched while the next limb is tested.
            // Between two directions of the same limb this has no effect, as Aim sets the weight
            // to 1 again before a frame runs.
            Solver(limb).SetPositionWeight(0.0f);
        }
    }
}

TEST_F(BipedIKTest, ElbowsBendBackAndKneesForwardAlsoFromStraightLimbsAndATurnedCharacter) {
    // The limbs made straight: each middle joint moved onto its upper-end line.
    const auto straighten = [this](const Limb& limb) {
        const Vector3 root = Bone(limb.upper)->Position();
        const Vector3 end = Bone(limb.end)->Position();
        const Vector3 mid = Bone(limb.lower)->Position();
        const Vector3 line = (end - root).Normalized();
        Bone(limb.lower)->SetPosition(root + line * Vector3::Dot(mid - root, line));
        // Moving the lower joint carries the end along, so the end goes back to the place saved
        // above. The bones change length in this: an end 0.5 m away with the middle projected at
        // 0.3 m leaves bones of 0.3 m and 0.2 m, and a limb whose own pose no longer shows a bend
        // side.
        Bone(limb.end)->SetPosition(end);
    };
    struct Case {
        bool straight;
        float turn; // degrees about the vertical
    };
    for (const Case c : {Case{false, 0}, Case{true, 0}, Case{false, 90}, Case{true, -135}}) {
        // Each case needs a fresh rig, because straightening changes the bone lengths for good.
        // The test framework's own final TearDown then pairs with the last SetUp made here.
        TearDown();
        SetUp();
        // The turn comes before the bones are straightened and the targets placed, since both work
        // with world positions.
        m_rig.root->GetTransform()->SetRotation(Quaternion::Euler(0, c.turn, 0));
        if (c.straight) {
            for (const Limb& limb : kLimbs) straighten(limb);
        }
        // The character's own backward direction, so the sign tests below mean the same at each
        // turn.
        const Vector3 back = m_rig.root->GetTransform()->Rotation() * Vector3::Back;
        for (const Limb& limb : kLimbs) {
            const Vector3 root = Bone(limb.upper)->Position();
            // At 70 percent of the present distance even a limb that starts straight has to bend.
            // The four limbs are aimed first and then solved together in one frame.
            Aim(limb, root + (Bone(limb.end)->Position() - root) * 0.7f);
        }
        Frames(1);
        for (const Limb& limb : kLimbs) {
            const float backwards = Vector3::Dot(MidOffset(limb), back);
            const std::string where = std::string(limb.solver) + (c.straight ? " straight" : " bent") + " turned " +
                                      std::to_string(c.turn);
            if (limb.arm) {
                EXPECT_GT(backwards, 0.05f) << where;
            } else {
                EXPECT_LT(backwards, -0.05f) << where;
            }
        }
    }
}

TEST_F(BipedIKTest, ABendGoalPullsTheMiddleJointTowardsIt) {
    const Limb& arm = kLimbs[0];
    const Vector3 root = Bone(arm.upper)->Position();
    Aim(arm, root + (Bone(arm.end)->Position() - root) * 0.7f);
    // Half a metre to the left of the elbow's rest position, read before the solve moves the
    // elbow.
    const Vector3 goal = Bone(arm.lower)->Position() + Vector3::Left * 0.5f;
    m_ik->LeftHand().SetBendGoal(MakeTarget(goal));
    Frames(1);
    // The elbow turns about the shoulder-hand line to the goal's side of it.
    const Vector3 line = (Bone(arm.end)->Position() - root).Normalized();
    // With the hand fixed at its target the elbow can only circle the shoulder-hand line, so just
    // the part of the goal's direction at right angles to that line can be met. The limit of 0.999
    // below allows about 2.5 degrees.
    const Vector3 toGoal = Vector3::ProjectOnPlane(goal - root, line).Normalized();
    EXPECT_GT(Vector3::Dot(MidOffset(arm).Normalized(), toGoal), 0.999f);
    EXPECT_GT(Vector3::Dot(toGoal, Vector3::Left), 0.7f); // well off the rest plane's backward side
}

// ---- Weights ------------------------------------------------------------------------------------

TEST_F(BipedIKTest, PositionWeightMovesTheEndFromTheAnimatedPoseToTheTarget) {
    const Limb& arm = kLimbs[0];
    const std::vector<Quaternion> rest = LocalRotations();
    const Vector3 start = Bone(arm.end)->Position();
    const Vector3 goal = start + Vector3(0, 0.15f, 0.25f);
    Transform* target = Aim(arm, goal, 0.0f);
    // The last 0 follows a fully weighted frame, so it checks that the solver lets go of the limb
    // again and not merely that it never touched it.
    for (float weight : {0.0f, 0.5f, 1.0f, 0.0f}) {
        m_ik->LeftHand().SetPositionWeight(weight);
        Frames(1);
        // The blend is measured from the unposed hand whatever the previous frame's weight was: at
        // 0.5 the hand belongs at start + (0, 0.075, 0.125).
        EXPECT_LT(Vector3::Distance(Bone(arm.end)->Position(), Vector3::Lerp(start, goal, weight)), kMillimetre)
            << weight;
    }
    // Back at weight 0 every bone has its pose from before, to the bit.
    const std::vector<Quaternion> after = LocalRotations();
    for (size_t i = 0; i < rest.size(); ++i) EXPECT_TRUE(SameBits(after[i], rest[i])) << kMannequinJoints[i].name;
    (void)target;
}

TEST_F(BipedIKTest, PartialWeightsDoNotBuildUpOverFrames) {
    const Limb& arm = kLimbs[0];
    const Vector3 start = Bone(arm.end)->Position();
    const Vector3 goal = start + Vector3(0.1f, 0.2f, 0.2f);
    // Half weights would expose a solver that starts from its own last result. The goal is 0.3 m
    // away, so the hand should stay 0.15 m from it; with build-up it would be 0.075 m away after
    // the second frame and almost there after ten more.
    Aim(arm, goal, 0.5f, 0.5f);
    m_ik->LookAt().SetTarget(MakeTarget({1, 2, 1}));
    m_ik->LookAt().SetPositionWeight(0.5f);
    Frames(1);
    const std::vector<Quaternion> first = LocalRotations();
    Frames(10);
    const std::vector<Quaternion> later = LocalRotations();
    for (size_t i = 0; i < first.size(); ++i) EXPECT_TRUE(later[i] == first[i]) << kMannequinJoints[i].name;
    EXPECT_LT(Vector3::Distance(Bone(arm.end)->Position(), Vector3::Lerp(start, goal, 0.5f)), kMillimetre);
}

TEST_F(BipedIKTest, RotationWeightTurnsTheEndTowardsTheTargetsRotation) {
    const Limb& arm = kLimbs[0];
    Transform* target = Aim(arm, Bone(arm.end)->Position(), 1.0f, 1.0f);
    Frames(1); // captures the offset: the target's axes are the hand's
    const Quaternion turn = Quaternion::Euler(20, 70, -30);
    target->SetRotation(turn);
    for (float weight : {0.0f, 0.5f, 1.0f}) {
        m_ik->LeftHand().SetRotationWeight(weight);
        Frames(1);
        // The hand rests at the identity and the captured offset is the identity too, so the
        // expected rotation is simply the given share of the turn. The target's position stays
        // put, and only the rotation weight varies.
        const Quaternion expected = Quaternion::Slerp(Quaternion::Identity, turn, weight);
        EXPECT_LT(Quaternion::Angle(Bone(arm.end)->Rotation(), expected), 0.05f) << weight;
    }
}

TEST_F(BipedIKTest, ATargetPlacedAtTheHandWithItsOwnRotationDoesNotTwistIt) {
    const Limb& arm = kLimbs[1];
    const Quaternion own = Quaternion::Euler(30, 60, 10);
    Transform* target = MakeTarget(Bone(arm.end)->Position(), own);
    m_ik->RightHand().SetTarget(target);
    m_ik->RightHand().SetPositionWeight(1.0f);
    m_ik->RightHand().SetRotationWeight(1.0f);
    Frames(1);
    // The target's own rotation is cancelled by the offset captured in this first frame, which
    // leaves the hand as it was.
    EXPECT_LT(Quaternion::Angle(Bone(arm.end)->Rotation(), Quaternion::Identity), 0.01f);
    EXPECT_LT(Vector3::Distance(Bone(arm.end)->Position(), target->Position()), kMillimetre);

    // Turning the target turns the hand with it.
    const Quaternion turn = Quaternion::AngleAxis(40, Vector3::Forward);
    // The turn is applied in world space, in front of the target's own rotation. The hand follows
    // as turn * own * inverse(own), which is just the turn.
    target->SetRotation(turn * own);
    Frames(1);
    EXPECT_LT(Quaternion::Angle(Bone(arm.end)->Rotation(), turn), 0.01f);

    // A new target is captured afresh.
    m_ik->RightHand().SetTarget(MakeTarget(Bone(arm.end)->Position(), Quaternion::Euler(-50, 5, 80)));
    Frames(1);
    // The hand was turned by 40 degrees when the new target was set, yet the identity is expected:
    // the new offset is taken from the unposed hand, not from the last solved one.
    EXPECT_LT(Quaternion::Angle(Bone(arm.end)->Rotation(), Quaternion::Identity), 0.01f);
}

TEST_F(BipedIKTest, WeightsAreClampedAndNaNIsRefused) {
    struct Case {
        float given;
        float kept;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // One value below the range, one inside it and one above: -1 is kept as 0, 0.25 as given and 3
    // as 1.
    for (const Case c : {Case{-1.0f, 0.0f}, Case{0.25f, 0.25f}, Case{3.0f, 1.0f}}) {
        for (const Limb& limb : kLimbs) {
            LimbSolver& solver = Solver(limb);
            solver.SetPositionWeight(c.given);
            solver.SetRotationWeight(c.given);
            EXPECT_EQ(solver.PositionWeight(), c.kept);
            EXPECT_EQ(solver.RotationWeight(), c.kept);
            EXPECT_THROW(solver.SetPositionWeight(nan), std::invalid_argument);
            // The refused call must leave the earlier weight in place.
            EXPECT_EQ(solver.PositionWeight(), c.kept);
        }
        m_ik->LookAt().SetPositionWeight(c.given);
        EXPECT_EQ(m_ik->LookAt().PositionWeight(), c.kept);
    }
    EXPECT_THROW(m_ik->LookAt().SetPositionWeight(nan), std::invalid_argument);
    m_ik->LookAt().SetMaxAngle(500.0f);
    EXPECT_EQ(m_ik->LookAt().MaxAngle(), 180.0f);

    // Scene files set the same weights through the fields.
    const TypeInfo& type = BipedIK::StaticType();
    // Setting a field by its dotted name has to go through the same clamping as the setter, so 7
    // is read back as 1.
    type.FindField("RightFoot.RotationWeight")->set(*m_ik, Value(7.0f));
    EXPECT_EQ(m_ik->RightFoot().RotationWeight(), 1.0f);
    type.FindField("LookAt.PositionWeight")->set(*m_ik, Value(-2.0f));
    EXPECT_EQ(m_ik->LookAt().PositionWeight(), 0.0f);
}

// ---- Look-at ------------------------------------------------------------------------------------

TEST_F(BipedIKTest, LookAtTurnsTheHeadTowardsTheTargetWithinItsLimitAndWeight) {
    struct Case {
        Vector3 direction; // from the head
        float weight;
        float maxAngle;
        float expectedTurn; // degrees off the rest forward
        bool facesTarget;
    };
    const float sixty = 60.0f * Mathf::Deg2Rad;
    // In order: a target about 20 degrees off, well within the limit; one straight behind, cut
    // from 180 to 70 degrees; one at 60 degrees cut to 30 by the limit; the same one cut to 30 by
    // half weight; and weight 0, which must not turn the head. Only the first ends up facing its
    // target. For the one behind, either way round is equally short, so only the size of the turn
    // is checked.
    const Case cases[] = {
        {{-0.3f, 0.2f, 1.0f}, 1.0f, 70.0f, Vector3::Angle(Vector3::Forward, {-0.3f, 0.2f, 1.0f}), true},
        {{0, 0, -1}, 1.0f, 70.0f, 70.0f, false},
        {{std::sin(sixty), 0, std::cos(sixty)}, 1.0f, 30.0f, 30.0f, false},
        {{std::sin(sixty), 0, std::cos(sixty)}, 0.5f, 70.0f, 30.0f, false},
        {{std::sin(sixty), 0, std::cos(sixty)}, 0.0f, 70.0f, 0.0f, false},
    };
    Transform* head = Bone("Head");
    Transform* target = MakeTarget(Vector3::Zero);
    m_ik->LookAt().SetTarget(target);
    for (const Case& c : cases) {
        target->SetPosition(head->Position() + c.direction * 2.0f);
        m_ik->LookAt().SetPositionWeight(c.weight);
        m_ik->LookAt().SetMaxAngle(c.maxAngle);
        Frames(1);
        EXPECT_NEAR(Vector3::Angle(Vector3::Forward, head->Forward()), c.expectedTurn, 0.05f) << c.direction;
        if (c.facesTarget) {
            EXPECT_LT(Vector3::Angle(head->Forward(), c.direction), 0.05f);
        }
        if (c.weight == 0.0f) {
            EXPECT_TRUE(SameBits(head->LocalRotation(), Quaternion::Identity));
        }
    }
}

// ---- Bones --------------------------------------------------------------------------------------

TEST_F(BipedIKTest, MissingBonesAreNamedOnceAndOnlyTheirSolverSkips) {
    // Renamed before the first frame, so the search by name has not run yet and fails for this one
    // bone.
    Bone("LeftHand")->GetSceneObject()->SetName("LeftPalm");
    const std::vector<Quaternion> rest = LocalRotations();
    const Vector3 leftGoal = Bone("LeftUpperArm")->Position() + Vector3(0, -0.2f, 0.4f);
    const Vector3 rightGoal = Bone("RightUpperArm")->Position() + Vector3(0, -0.2f, 0.4f);
    Aim(kLimbs[0], leftGoal);
    Aim(kLimbs[1], rightGoal);
    Frames(3);
    // Three frames have run, so a count of 1 shows that the warning is not repeated each frame.
    EXPECT_EQ(LogCount(LogType::Warning), 1u);
    EXPECT_TRUE(Logged(LogType::Warning, "LeftHand"));
    EXPECT_LT(Vector3::Distance(Bone("RightHand")->Position(), rightGoal), kMillimetre);
    // Index 6 is the left upper arm. Its solver has a target and full weight, but without a hand
    // bone it must not move the arm at all.
    EXPECT_TRUE(SameBits(Bone("LeftUpperArm")->LocalRotation(), rest[6]));

    // A bone destroyed after it was found stops its solver only.
    const Vector3 footGoal = Bone("LeftUpperLeg")->Position() + Vector3(0, -0.5f, 0.4f);
    Aim(kLimbs[2], footGoal);
    // The right arm is still aimed at full weight here, so its solver has to cope with the loss
    // while the left foot is solved in the same frames.
    DestroyImmediate(Bone("RightLowerArm")->GetSceneObject());
    Frames(2);
    EXPECT_LT(Vector3::Distance(Bone("LeftFoot")->Position(), footGoal), kMillimetre);
}

TEST_F(BipedIKTest, BonesSetByHandAreUsedInsteadOfNames) {
    const char* names[] = {"L_Upper", "L_Lower", "L_Hand"};
    const BipedBone parts[] = {BipedBone::LeftUpperArm, BipedBone::LeftLowerArm, BipedBone::LeftHand};
    Transform* bones[] = {Bone("LeftUpperArm"), Bone("LeftLowerArm"), Bone("LeftHand")};
    for (int i = 0; i < 3; ++i) {
        // With the names changed, a search by name would find none of the three, so reaching the
        // goal without a warning shows that the bones set here are the ones in use.
        bones[i]->GetSceneObject()->SetName(names[i]);
        m_ik->SetBone(parts[i], bones[i]);
    }
    EXPECT_EQ(m_ik->Bone(BipedBone::LeftHand).Get(), bones[2]);
    const Vector3 goal = bones[0]->Position() + Vector3(0, -0.2f, 0.4f);
    Aim(kLimbs[0], goal);
    Frames(1);
    EXPECT_EQ(LogCount(LogType::Warning), 0u);
    EXPECT_LT(Vector3::Distance(bones[2]->Position(), goal), kMillimetre);
}

// ---- The pose app's nine weights ----------------------------------------------------------------

// What the app's model controller does when it switches IK on and off.
void SetAppWeights(BipedIK& ik, float weight) {
    ik.LeftHand().SetPositionWeight(weight);
    ik.LeftHand().SetRotationWeight(weight);
    ik.RightHand().SetPositionWeight(weight);
    ik.RightHand().SetRotationWeight(weight);
    ik.LeftFoot().SetPositionWeight(weight);
    ik.LeftFoot().SetRotationWeight(weight);
    ik.RightFoot().SetPositionWeight(weight);
    ik.RightFoot().SetRotationWeight(weight);
    // The look-at has one weight and each of the four limbs has two, which makes nine.
    ik.LookAt().SetPositionWeight(weight);
}

TEST_F(BipedIKTest, TheAppsNineWeightsSwitchAllFiveSolversOnAndBackToTheAnimatedPose) {
    // Nothing below sets this component up; it is there so that the results are checked with both
    // IK components on the same root.
    m_rig.root->AddComponent<FullBodyBipedIK>();
    AnimationClip pose0("POSE0");
    AnimationClip pose1("POSE1");
    for (const MannequinJoint& joint : kMannequinJoints) {
        // A single key at time 0 makes each clip a still pose, so the expected rotations do not
        // depend on how much time a frame takes.
        pose0.AddRotationKey(joint.name, 0.0f, Quaternion::Identity);
        pose1.AddRotationKey(joint.name, 0.0f, Quaternion::Euler(4, -3, 2));
    }
    pose0.AddPositionKey("Hips", 0.0f, kMannequinJoints[0].position);
    pose1.AddPositionKey("Hips", 0.0f, kMannequinJoints[0].position + Vector3(0, -0.05f, 0));
    Animator* animator = m_rig.root->AddComponent<Animator>();
    animator->AddState("POSE0", &pose0);
    animator->AddState("POSE1", &pose1);

    // Targets placed at the ends in the rest pose, with rotations of their own, then moved.
    const Quaternion own = Quaternion::Euler(10, 20, 30);
    std::vector<Transform*> targets;
    for (const Limb& limb : kLimbs) {
        targets.push_back(MakeTarget(Bone(limb.end)->Position(), own));
        Solver(limb).SetTarget(targets.back());
    }
    // About 30 degrees off the head's forward direction. The angle limit is left at its default,
    // which has to allow that much for the check further down to hold.
    Transform* look = MakeTarget(Bone("Head")->Position() + Vector3(0.5f, 0.3f, 1.0f));
    m_ik->LookAt().SetTarget(look);
    Frames(1);

    SetAppWeights(*m_ik, 1.0f);
    animator->CrossFade("POSE0", 0.0f);
    const Vector3 moves[] = {{0.05f, 0.25f, 0.2f}, {-0.1f, 0.1f, 0.25f}, {0, 0.15f, 0.2f}, {0.02f, 0.05f, -0.15f}};
    // Only the positions change. The rotations stay as they were at the start, so the hands and
    // feet are expected to keep the pose's identity rotation.
    for (size_t i = 0; i < targets.size(); ++i) targets[i]->SetPosition(targets[i]->Position() + moves[i]);
    Frames(1);
    for (size_t i = 0; i < targets.size(); ++i) {
        EXPECT_LT(Vector3::Distance(Bone(kLimbs[i].end)->Position(), targets[i]->Position()), kMillimetre)
            << kLimbs[i].solver;
        EXPECT_LT(Quaternion::Angle(Bone(kLimbs[i].end)->Rotation(), Quaternion::Identity), 0.01f) << kLimbs[i].solver;
    }
    const Vector3 toLook = look->Position() - Bone("Head")->Position();
    EXPECT_LT(Vector3::Angle(Bone("Head")->Forward(), toLook), 0.05f);

    // A pose button: weights to 0, then the pose at once. The next frame shows the pose exactly.
    SetAppWeights(*m_ik, 0.0f);
    // A fade time of 0 leaves no blending with POSE0, which would otherwise show up in the
    // comparison after a single frame.
    animator->CrossFade("POSE1", 0.0f);
    Frames(1);
    // The limb bones and the head are where leftovers of the last solve would show, and the clip
    // gives them the same rotation as the other joints.
    for (const MannequinJoint& joint : kMannequinJoints)
        EXPECT_TRUE(m_rig.Bone(joint.name)->LocalRotation() == Quaternion::Euler(4, -3, 2)) << joint.name;
    EXPECT_EQ(Bone("Hips")->LocalPosition(), kMannequinJoints[0].position + Vector3(0, -0.05f, 0));
}

} // namespace
} // namespace fig::test
