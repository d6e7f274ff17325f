/*
 * Turns the head bone towards the target by restoring its input rotation, passing world-space
 * values to LookAtIK and writing back the answer. The setters reject NaN, so a bad value throws
 * where it is set rather than stopping the solve later.
 */
#include "platform/anim/LookAtSolver.h"

#include <cmath>
#include <stdexcept>

#include "platform/anim/IKWeight.h"
#include "platform/anim/LookAtIK.h"
#include "platform/core/Transform.h"

namespace fig {

void LookAtSolver::SetPositionWeight(float weight) { m_positionWeight = ClampIKWeight(weight); }

void LookAtSolver::SetMaxAngle(float degrees) {
    if (std::isnan(degrees)) throw std::invalid_argument("maximum angle is NaN");
    m_maxAngle = Mathf::Clamp(degrees, 0.0f, 180.0f);
}

void LookAtSolver::SetForwardAxis(const Vector3& axis) {
    const float sqr = axis.SqrMagnitude();
    // The limit is on the squared length, so axes shorter than 1e-6 are refused; the axis need not
    // be normalised.
    if (!std::isfinite(sqr) || sqr < 1e-12f) throw std::invalid_argument("forward axis must be finite and not zero");
    m_forwardAxis = axis;
}

void LookAtSolver::Solve() {
    // Comes before the checks so that weight 0 or a lost target returns the head to its input.
    Transform* head = m_head.Restore();
    const Transform* target = m_target.Get();
    if (!head || !target || m_positionWeight == 0.0f) return;

    LookAtIK ik;
    ik.headPosition = head->Position();
    ik.headRotation = head->Rotation();
    ik.forwardAxis = m_forwardAxis;
    ik.targetPosition = target->Position();
    ik.weight = m_positionWeight;
    ik.maxAngle = m_maxAngle;

    Quaternion rotation;
    if (ik.Run(rotation)) m_head.Write(rotation);
}

} // namespace fig
