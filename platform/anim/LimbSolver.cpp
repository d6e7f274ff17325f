/*
 * Gathers a limb's world pose, target and weights into a TwoBoneIK and writes its result back to
 * the bones. Each solve runs in a fixed order: restore the input pose, capture the target offset
 * if needed, compute, write. Changing the target or the bones drops the captured offset.
 */
#include "platform/anim/LimbSolver.h"

#include <cmath>
#include <stdexcept>

#include "platform/anim/IKWeight.h"
#include "platform/anim/TwoBoneIK.h"
#include "platform/core/Transform.h"

namespace fig {

void LimbSolver::SetTarget(Ref<Transform> target) {
    m_target = target;
    m_offsetCaptured = false;
}

void LimbSolver::SetPositionWeight(float weight) { m_positionWeight = ClampIKWeight(weight); }

void LimbSolver::SetRotationWeight(float weight) { m_rotationWeight = ClampIKWeight(weight); }

void LimbSolver::SetBendNormal(const Vector3& normal) {
    if (!std::isfinite(normal.x) || !std::isfinite(normal.y) || !std::isfinite(normal.z))
        throw std::invalid_argument("bend normal is not finite");
    m_bendNormal = normal;
}

void LimbSolver::SetBones(Ref<Transform> upper, Ref<Transform> lower, Ref<Transform> end) {
    m_upper.Bind(upper);
    m_lower.Bind(lower);
    m_end.Bind(end);
    m_offsetCaptured = false;
}

void LimbSolver::Solve(const Quaternion& characterRotation) {
    // All three are restored before any early return, so losing the target or dropping the weights
    // to 0 still brings back the input pose. World poses are read only afterwards, because a
    // parent's restore moves its children.
    Transform* upper = m_upper.Restore();
    Transform* lower = m_lower.Restore();
    Transform* end = m_end.Restore();
    const Transform* target = m_target.Get();
    if (!upper || !lower || !end || !target) return;
    // Captured even at zero weight, so raising the weights later uses the offset from the first
    // solve with this target.
    if (!m_offsetCaptured) {
        m_endOffset = TwoBoneIK::CaptureEndOffset(target->Rotation(), end->Rotation());
        m_offsetCaptured = true;
    }
    if (m_positionWeight == 0.0f && m_rotationWeight == 0.0f) return;

    TwoBoneIK ik;
    ik.root = {upper->Position(), upper->Rotation()};
    ik.mid = {lower->Position(), lower->Rotation()};
    ik.end = {end->Position(), end->Rotation()};
    ik.targetPosition = target->Position();
    ik.targetRotation = target->Rotation();
    ik.endOffset = m_endOffset;
    ik.positionWeight = m_positionWeight;
    ik.rotationWeight = m_rotationWeight;
    ik.fallbackNormal = characterRotation * m_bendNormal;
    if (const Transform* goal = m_bendGoal.Get()) ik.bendHint = goal->Position();

    TwoBoneIK::Result result;
    if (!ik.Run(result)) return;
    // Parents first: turning the upper bone carries the lower ones with it, so a child written
    // earlier would lose its world rotation.
    m_upper.Write(result.root);
    m_lower.Write(result.mid);
    m_end.Write(result.end);
}

} // namespace fig
