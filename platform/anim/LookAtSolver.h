#pragma once
// LookAtSolver: turns a biped's head towards a target transform, on top of its animated pose, by at
// most MaxAngle degrees. The position weight (clamped to [0, 1]) blends from the animated rotation
// (0) to the turned one (1). The head's forward is ForwardAxis in the head's own axes (the
// mannequin's head looks along its +z). The solve is skipped while the head or the target is
// missing.
#include "platform/anim/IKBone.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector3.h"

namespace fig {

class Transform;

class LookAtSolver {
public:
    Ref<Transform> Target() const { return m_target; }
    void SetTarget(Ref<Transform> target) { m_target = target; }

    float PositionWeight() const { return m_positionWeight; }
    void SetPositionWeight(float weight);

    // Degrees, clamped to [0, 180]; NaN throws std::invalid_argument.
    float MaxAngle() const { return m_maxAngle; }
    void SetMaxAngle(float degrees);

    const Vector3& ForwardAxis() const { return m_forwardAxis; }
    // Throws std::invalid_argument for a zero or non-finite axis.
    void SetForwardAxis(const Vector3& axis);

    void SetHead(Ref<Transform> head) { m_head.Bind(head); }

    // Puts back the head's pose before the last solve where nothing else wrote it (IKBone), then
    // solves.
    void Solve();

private:
    IKBone m_head;
    Ref<Transform> m_target;
    float m_positionWeight = 0.0f;
    float m_maxAngle = 70.0f;
    Vector3 m_forwardAxis = Vector3::Forward;
};

} // namespace fig
