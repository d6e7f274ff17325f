#include "platform/anim/LookAtIK.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace fig {

namespace {

// Axes and offsets shorter than this count as zero length.
constexpr float kMinLength = 1e-6f;
// Accepted deviation of a rotation's squared norm from 1.
constexpr float kUnitTolerance = 1e-3f;
// Below this sine forward and target direction count as parallel.
constexpr float kParallelSine = 1e-6f;

// ---- Validation -----------------------------------------------------------------------------------

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// False for NaN and infinite offsets too.
bool IsWithinReach(const Vector3& offset) {
    return offset.SqrMagnitude() <= LookAtIK::kMaxOffset * LookAtIK::kMaxOffset;
}

bool IsUnit(const Quaternion& q) {
    return std::fabs(Quaternion::Dot(q, q) - 1.0f) <= kUnitTolerance;
}

// ---- Turning --------------------------------------------------------------------------------------

// Axis for a target straight behind: the world vertical made perpendicular to forward, so the head
// turns sideways; for a vertical forward, some horizontal axis.
Vector3 BehindAxis(const Vector3& forward) {
    const Vector3 up = Vector3::Up - forward * forward.y;
    const float length = up.Magnitude();
    if (length > 1e-3f) return up / length;
    const Vector3 side = Vector3::Cross(forward, Vector3::Right);
    return side / side.Magnitude();
}

// The head rotation turned towards the target by at most maxAngle.
Quaternion TurnTowards(const LookAtIK& ik) {
    const Vector3 toTarget = ik.targetPosition - ik.headPosition;
    const float distance = toTarget.Magnitude();
    if (distance < kMinLength) return ik.headRotation;
    const Vector3 forward = ik.headRotation * (ik.forwardAxis / ik.forwardAxis.Magnitude());
    const Vector3 direction = toTarget / distance;

    Vector3 axis = Vector3::Cross(forward, direction);
    const float sine = axis.Magnitude();
    const float cosine = Vector3::Dot(forward, direction);
    if (sine < kParallelSine) {
        if (cosine > 0.0f) return ik.headRotation;
        axis = BehindAxis(forward);
    } else {
        axis = axis / sine;
    }
    const float angle =
        Mathf::Min(std::atan2(sine, cosine) * Mathf::Rad2Deg, Mathf::Clamp(ik.maxAngle, 0.0f, 180.0f));
    return Quaternion::AngleAxis(angle, axis) * ik.headRotation;
}

} // namespace

// ---- LookAtIK -------------------------------------------------------------------------------------

bool LookAtIK::Validate() const {
    const float axisSqr = forwardAxis.SqrMagnitude();
    return IsFinite(headPosition) && IsWithinReach(targetPosition - headPosition) && IsUnit(headRotation) &&
           axisSqr >= kMinLength * kMinLength && IsWithinReach(forwardAxis) && !std::isnan(weight) &&
           !std::isnan(maxAngle);
}

bool LookAtIK::Run(Quaternion& headRotationOut) const {
    if (!Validate()) return false;
    const float blend = Mathf::Clamp01(weight);
    if (blend == 0.0f) {
        headRotationOut = headRotation;
    } else {
        const Quaternion turned = TurnTowards(*this);
        headRotationOut = blend < 1.0f ? Quaternion::Slerp(headRotation, turned, blend) : turned;
    }
    return true;
}

} // namespace fig
