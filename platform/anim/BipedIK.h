#pragma once
// BipedIK: inverse kinematics for a humanoid character, on the character's root object. Four limb
// solvers (LeftHand, RightHand, LeftFoot, RightFoot) reach their bones for targets and a look-at
// solver turns the head; see LimbSolver and LookAtSolver. All weights start at 0, so the component
// changes nothing until weights are raised.
//
// The engine solves every enabled BipedIK active in the hierarchy on its IK phase, after LateUpdate
// and so after the animator: IK adds to the pose animated this frame.
//
// Bones are found at the first solve by the mannequin's names (BipedBone) under this object; a bone
// set with SetBone is used instead. Missing bones are named in one warning and their solvers skip.
//
// The limbs bend as the mannequin's do: elbows bend backwards, knees forwards. Each limb keeps the
// slight bend of the animated pose; for a limb animated straight its bend normal gives the side
// (character axes: x right, y up, z forward; the figure's left is -x).
//
// Scene fields: "<Solver>.Target", "<Solver>.PositionWeight", "<Limb>.RotationWeight",
// "<Limb>.BendGoal", "<Limb>.BendNormal", "LookAt.MaxAngle", "LookAt.ForwardAxis" and
// "Bones.<BipedBone name>".
#include <array>

#include "platform/anim/BipedBone.h"
#include "platform/anim/LimbSolver.h"
#include "platform/anim/LookAtSolver.h"
#include "platform/anim/PhaseList.h"
#include "platform/core/Behaviour.h"

namespace fig {

class BipedIK : public Behaviour {
    FIG_OBJECT(BipedIK, Behaviour)
public:
    // Starts with the mannequin's bend normals: Down for the left arm and Up for the right (elbows
    // bend back), Left for both legs (knees bend forward).
    BipedIK();

    LimbSolver& LeftHand() { return m_leftHand; }
    LimbSolver& RightHand() { return m_rightHand; }
    LimbSolver& LeftFoot() { return m_leftFoot; }
    LimbSolver& RightFoot() { return m_rightFoot; }
    LookAtSolver& LookAt() { return m_lookAt; }

    // The bone set for a part; null (the default) means the one found by its name.
    Ref<Transform> Bone(BipedBone bone) const { return m_boneOverrides[size_t(bone)]; }
    // The bones are looked up again at the next solve.
    void SetBone(BipedBone bone, Ref<Transform> transform);

    // Runs the solvers: legs, arms, then the head. The engine's IK phase calls it.
    void Solve();

    void OnEnable() override;
    void OnDisable() override;

private:
    static PhaseList<BipedIK>& Running();
    void FindBones();

    LimbSolver m_leftHand;
    LimbSolver m_rightHand;
    LimbSolver m_leftFoot;
    LimbSolver m_rightFoot;
    LookAtSolver m_lookAt;
    std::array<Ref<Transform>, kBipedBoneCount> m_boneOverrides;
    bool m_bonesFound = false;
};

} // namespace fig
