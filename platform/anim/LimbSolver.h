#pragma once
// LimbSolver: one limb of a biped IK, an arm or a leg. It turns three bones (upper, lower, end) so
// that the end bone reaches for a target transform, on top of the pose the animation gave them.
//
//   - Position weight moves the end bone from its animated position (0) to the target's (1);
//     rotation weight turns it from its animated rotation (0) to the target's (1). With both at 0
//     the limb keeps its animated pose. Weights are clamped to [0, 1].
//   - The target's rotation reaches the end bone through an offset captured at the first solve
//     after the target is set: the rotation from the target to the end bone as animated then. A
//     target placed at the hand, whatever its own rotation, does not twist the hand; turning the
//     target turns the hand with it.
//   - Bend: the limb keeps the bend plane of its animated pose, swung towards the target. With a
//     bend goal the middle joint bends towards the goal's position instead. A limb that is straight
//     in its animated pose bends to the side its bend normal gives: a direction in the character's
//     axes, oriented as Cross(end - upper, lower - upper) of the bent limb.
//   - A target out of reach straightens the limb towards it.
//   - The solve is skipped while a bone or the target is missing.
#include "platform/anim/IKBone.h"
#include "platform/core/Ref.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

namespace fig {

class Transform;

class LimbSolver {
public:
    Ref<Transform> Target() const { return m_target; }
    // A new target is captured again (see above).
    void SetTarget(Ref<Transform> target);

    float PositionWeight() const { return m_positionWeight; }
    void SetPositionWeight(float weight);
    float RotationWeight() const { return m_rotationWeight; }
    void SetRotationWeight(float weight);

    Ref<Transform> BendGoal() const { return m_bendGoal; }
    void SetBendGoal(Ref<Transform> goal) { m_bendGoal = goal; }
    const Vector3& BendNormal() const { return m_bendNormal; }
    // Throws std::invalid_argument when not finite.
    void SetBendNormal(const Vector3& normal);

    // The bones, root first. New bones capture the target again.
    void SetBones(Ref<Transform> upper, Ref<Transform> lower, Ref<Transform> end);

    // Puts back the bones' pose before the last solve where nothing else wrote them (IKBone), then
    // solves. characterRotation turns the bend normal into world axes.
    void Solve(const Quaternion& characterRotation);

private:
    IKBone m_upper;
    IKBone m_lower;
    IKBone m_end;
    Ref<Transform> m_target;
    Ref<Transform> m_bendGoal;
    Vector3 m_bendNormal;
    float m_positionWeight = 0.0f;
    float m_rotationWeight = 0.0f;
    Quaternion m_endOffset;
    bool m_offsetCaptured = false;
};

} // namespace fig
