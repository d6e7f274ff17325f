/*
 * Drives four limb solvers and a look-at solver from one component. Enabling adds the component to
 * a shared phase list that calls Solve, and disabling removes it. The first Solve, and the first
 * one after SetBone, resolves all bones by override or name and hands them to the solvers; the
 * solvers then run on the current pose. Scene properties reach the solvers' own setters, so their
 * clamping and checks apply to loaded values too.
 */
#include "platform/anim/BipedIK.h"

#include <string>

#include "platform/anim/BoneMap.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace fig {

namespace {

// Signs follow Cross(end - upper, lower - upper). A left arm along -x with its elbow back has end
// (-1, 0, 0) and lower (-0.5, 0, -0.1) from the shoulder, which gives (0, -0.1, 0), so Down. The
// right arm mirrors x and flips the sign. A leg with end (0, -1, 0) and knee (0, -0.5, 0.1) gives
// (-0.1, 0, 0), so Left.
constexpr Vector3 kLeftArmBendNormal = Vector3::Down;
constexpr Vector3 kRightArmBendNormal = Vector3::Up;
constexpr Vector3 kLegBendNormal = Vector3::Left;

} // namespace

FIG_DEFINE_TYPE(BipedIK, builder) {
    builder.DisallowMultiple();
    // A pointer to member lets one set of accessors serve all four limbs. The accessors capture it
    // by value because the parameter ends when this lambda returns.
    const auto limb = [&builder](const std::string& name, LimbSolver BipedIK::*member) {
        builder
            .Property(
                name + ".Target", [member](const BipedIK& ik) { return (ik.*member).Target(); },
                [member](BipedIK& ik, Ref<Transform> target) { (ik.*member).SetTarget(target); })
            .Property(
                name + ".PositionWeight", [member](const BipedIK& ik) { return (ik.*member).PositionWeight(); },
                [member](BipedIK& ik, float weight) { (ik.*member).SetPositionWeight(weight); })
            .Property(
                name + ".RotationWeight", [member](const BipedIK& ik) { return (ik.*member).RotationWeight(); },
                [member](BipedIK& ik, float weight) { (ik.*member).SetRotationWeight(weight); })
            .Property(
                name + ".BendGoal", [member](const BipedIK& ik) { return (ik.*member).BendGoal(); },
                [member](BipedIK& ik, Ref<Transform> goal) { (ik.*member).SetBendGoal(goal); })
            .Property(
                name + ".BendNormal", [member](const BipedIK& ik) { return (ik.*member).BendNormal(); },
                [member](BipedIK& ik, const Vector3& normal) { (ik.*member).SetBendNormal(normal); });
    };
    limb("LeftHand", &BipedIK::m_leftHand);
    limb("RightHand", &BipedIK::m_rightHand);
    limb("LeftFoot", &BipedIK::m_leftFoot);
    limb("RightFoot", &BipedIK::m_rightFoot);

    builder
        .Property(
            "LookAt.Target", [](const BipedIK& ik) { return ik.m_lookAt.Target(); },
            [](BipedIK& ik, Ref<Transform> target) { ik.m_lookAt.SetTarget(target); })
        .Property(
            "LookAt.PositionWeight", [](const BipedIK& ik) { return ik.m_lookAt.PositionWeight(); },
            [](BipedIK& ik, float weight) { ik.m_lookAt.SetPositionWeight(weight); })
        .Property(
            "LookAt.MaxAngle", [](const BipedIK& ik) { return ik.m_lookAt.MaxAngle(); },
            [](BipedIK& ik, float degrees) { ik.m_lookAt.SetMaxAngle(degrees); })
        .Property(
            "LookAt.ForwardAxis", [](const BipedIK& ik) { return ik.m_lookAt.ForwardAxis(); },
            [](BipedIK& ik, const Vector3& axis) { ik.m_lookAt.SetForwardAxis(axis); });

    // The cast needs the enumerators to run from 0 without gaps and kBipedBoneCount to match them.
    // The getter gives the override, so a bone found by name reads as null here.
    for (size_t i = 0; i < kBipedBoneCount; ++i) {
        const BipedBone bone = BipedBone(i);
        builder.Property(
            std::string("Bones.") + BipedBoneName(bone), [bone](const BipedIK& ik) { return ik.Bone(bone); },
            [bone](BipedIK& ik, Ref<Transform> transform) { ik.SetBone(bone, transform); });
    }
}

BipedIK::BipedIK() {
    m_leftHand.SetBendNormal(kLeftArmBendNormal);
    m_rightHand.SetBendNormal(kRightArmBendNormal);
    m_leftFoot.SetBendNormal(kLegBendNormal);
    m_rightFoot.SetBendNormal(kLegBendNormal);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

PhaseList<BipedIK>& BipedIK::Running() {
    // One list for all instances, built on first use.
    static PhaseList<BipedIK> list(FramePhase::IK, "BipedIK.Solve", &BipedIK::Solve);
    return list;
}

void BipedIK::OnEnable() { Running().Add(*this); }

void BipedIK::OnDisable() { Running().Remove(*this); }

// ---- Bones --------------------------------------------------------------------------------------

void BipedIK::SetBone(BipedBone bone, Ref<Transform> transform) {
    m_boneOverrides[size_t(bone)] = transform;
    // The next Solve binds every bone again, not just this one, so each limb also captures its
    // target offset anew.
    m_bonesFound = false;
}

void BipedIK::FindBones() {
    const BoneMap map(*GetTransform());
    std::array<Ref<Transform>, kBipedBoneCount> bones;
    std::string missing;
    for (size_t i = 0; i < kBipedBoneCount; ++i) {
        const char* name = BipedBoneName(BipedBone(i));
        // An override wins over the name; when neither gives a transform the entry stays null and
        // is still passed on, and the solver that gets it skips.
        bones[i] = m_boneOverrides[i] ? m_boneOverrides[i] : Ref<Transform>(map.Find(name));
        if (!bones[i]) missing += missing.empty() ? name : std::string(", ") + name;
    }
    if (!missing.empty()) Log::Warning("BipedIK on '{0}': bones not found: {1}", Name(), missing);

    const auto at = [&bones](BipedBone bone) { return bones[size_t(bone)]; };
    m_leftHand.SetBones(at(BipedBone::LeftUpperArm), at(BipedBone::LeftLowerArm), at(BipedBone::LeftHand));
    m_rightHand.SetBones(at(BipedBone::RightUpperArm), at(BipedBone::RightLowerArm), at(BipedBone::RightHand));
    m_leftFoot.SetBones(at(BipedBone::LeftUpperLeg), at(BipedBone::LeftLowerLeg), at(BipedBone::LeftFoot));
    m_rightFoot.SetBones(at(BipedBone::RightUpperLeg), at(BipedBone::RightLowerLeg), at(BipedBone::RightFoot));
    m_lookAt.SetHead(at(BipedBone::Head));
    // Set even when bones are missing, so the warning comes once per binding rather than every
    // frame. A bone added to the hierarchy later is picked up only after SetBone clears the flag.
    m_bonesFound = true;
}

// ---- Solving ------------------------------------------------------------------------------------

void BipedIK::Solve() {
    if (!m_bonesFound) FindBones();
    // The limbs need this to turn their bend normals from character axes to world axes; the
    // look-at solver has no bend and takes none.
    const Quaternion character = GetTransform()->Rotation();
    m_leftFoot.Solve(character);
    m_rightFoot.Solve(character);
    m_leftHand.Solve(character);
    m_rightHand.Solve(character);
    m_lookAt.Solve();
}

} // namespace fig
