#include "platform/anim/TwoBoneIK.h"

#include <cmath>

#include "platform/math/Mathf.h"

namespace fig {

namespace {

// Bones and offsets shorter than this count as zero length.
constexpr float kMinLength = 1e-6f;
// A limb bent by less than this (sine of the angle at the mid joint) counts as straight: its own
// bend normal would be mostly rounding noise.
constexpr float kStraightSine = 1e-3f;
// Accepted deviation of a rotation's squared norm from 1.
constexpr float kUnitTolerance = 1e-3f;

// World turns the position solve applies: the root's turns the whole limb, the mid's adds the hinge.
struct Turns {
    Quaternion root;
    Quaternion mid;
};

// ---- Validation -----------------------------------------------------------------------------------

bool IsFinite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// False for NaN and infinite offsets too.
bool IsWithinReach(const Vector3& offset) {
    return offset.SqrMagnitude() <= TwoBoneIK::kMaxOffset * TwoBoneIK::kMaxOffset;
}

bool IsUnit(const Quaternion& q) {
    return std::fabs(Quaternion::Dot(q, q) - 1.0f) <= kUnitTolerance;
}

// ---- Geometry -------------------------------------------------------------------------------------

Vector3 AnyPerpendicular(const Vector3& unit) {
    const Vector3 c = Vector3::Cross(unit, std::fabs(unit.x) < 0.9f ? Vector3::Right : Vector3::Up);
    return c / c.Magnitude();
}

// Unit normal of the bend plane, oriented so that turning the lower bone positively about it opens
// the mid joint. At least one bone must have length.
Vector3 BendNormal(const Vector3& upper, const Vector3& lower, const Vector3& fallback) {
    const Vector3 normal = Vector3::Cross(lower, upper);
    const float sqr = normal.SqrMagnitude();
    if (sqr > kStraightSine * kStraightSine * upper.SqrMagnitude() * lower.SqrMagnitude()) {
        return normal / std::sqrt(sqr);
    }
    const Vector3 limb = upper.SqrMagnitude() >= lower.SqrMagnitude() ? upper : lower;
    const Vector3 axis = limb / limb.Magnitude();
    const Vector3 perpendicular = fallback - axis * Vector3::Dot(fallback, axis);
    const float length = perpendicular.Magnitude();
    if (length > kStraightSine * fallback.Magnitude()) return perpendicular / length;
    return AnyPerpendicular(axis);
}

// Turn of the lower bone about normal that puts the end at distance reach from the root (law of
// cosines). Beyond what the bones span the limb ends straight or fully folded.
Quaternion Hinge(const Vector3& upper, const Vector3& lower, const Vector3& normal, float reach) {
    const float l1 = upper.Magnitude();
    const float l2 = lower.Magnitude();
    const float cosWanted = Mathf::Clamp((l1 * l1 + l2 * l2 - reach * reach) / (2.0f * l1 * l2), -1.0f, 1.0f);
    const float wanted = std::acos(cosWanted);
    // Signed about normal, so a limb bent slightly against the fallback side still lands exactly.
    const float current =
        std::atan2(Vector3::Dot(normal, Vector3::Cross(-upper, lower)), Vector3::Dot(-upper, lower));
    return Quaternion::AngleAxis((wanted - current) * Mathf::Rad2Deg, normal);
}

// Shortest turn about the root taking direction from to direction to. Opposite directions turn half
// way round the bend normal, which keeps the bend plane.
Quaternion Swing(const Vector3& from, const Vector3& to, const Vector3& normal) {
    const float fromLength = from.Magnitude();
    const float toLength = to.Magnitude();
    if (fromLength < kMinLength || toLength < kMinLength) return Quaternion::Identity;
    const Vector3 a = from / fromLength;
    const Vector3 b = to / toLength;
    if (Vector3::Dot(a, b) < -1.0f + 1e-6f) return {normal.x, normal.y, normal.z, 0.0f};
    return Quaternion::FromToRotation(a, b);
}

// Turn about the root-target line taking the side the mid joint bends to, Cross(normal, line),
// towards the hint, scaled by weight. None when the hint lies on the line.
Quaternion TwistTowards(const Vector3& normal, const Vector3& toTarget, const Vector3& toHint, float weight) {
    const float targetLength = toTarget.Magnitude();
    if (targetLength < kMinLength) return Quaternion::Identity;
    const Vector3 axis = toTarget / targetLength;
    const Vector3 wanted = toHint - axis * Vector3::Dot(toHint, axis);
    const float wantedSqr = wanted.SqrMagnitude();
    if (wantedSqr < kMinLength * kMinLength ||
        wantedSqr <= kStraightSine * kStraightSine * toHint.SqrMagnitude()) {
        return Quaternion::Identity;
    }
    const Vector3 side = Vector3::Cross(normal, axis);
    const float angle =
        std::atan2(Vector3::Dot(axis, Vector3::Cross(side, wanted)), Vector3::Dot(side, wanted));
    return Quaternion::AngleAxis(angle * weight * Mathf::Rad2Deg, axis);
}

// Bends the limb in its plane for the effective target, swings it onto the target and twists it
// towards the hint.
Turns SolveTurns(const TwoBoneIK& ik, float weight) {
    const Vector3 upper = ik.mid.position - ik.root.position;
    const Vector3 lower = ik.end.position - ik.mid.position;
    const Vector3 toTarget =
        Vector3::LerpUnclamped(ik.end.position, ik.targetPosition, weight) - ik.root.position;
    const bool hasUpper = upper.SqrMagnitude() >= kMinLength * kMinLength;
    const bool hasLower = lower.SqrMagnitude() >= kMinLength * kMinLength;
    if (!hasUpper && !hasLower) return {};

    const Vector3 normal = BendNormal(upper, lower, ik.fallbackNormal);
    const Quaternion hinge =
        hasUpper && hasLower ? Hinge(upper, lower, normal, toTarget.Magnitude()) : Quaternion::Identity;
    Quaternion turn = Swing(upper + hinge * lower, toTarget, normal);
    if (ik.bendHint) {
        turn = TwistTowards(turn * normal, toTarget, *ik.bendHint - ik.root.position, weight) * turn;
    }
    return {turn, turn * hinge};
}

} // namespace

// ---- TwoBoneIK ------------------------------------------------------------------------------------

Quaternion TwoBoneIK::CaptureEndOffset(const Quaternion& targetRotation, const Quaternion& endRotation) {
    return Quaternion::Inverse(targetRotation) * endRotation;
}

bool TwoBoneIK::Validate() const {
    const Vector3& origin = root.position;
    const bool positions = IsFinite(origin) && IsWithinReach(mid.position - origin) &&
                           IsWithinReach(end.position - origin) && IsWithinReach(targetPosition - origin) &&
                           (!bendHint || IsWithinReach(*bendHint - origin)) && IsWithinReach(fallbackNormal);
    const bool rotations = IsUnit(root.rotation) && IsUnit(mid.rotation) && IsUnit(end.rotation) &&
                           IsUnit(targetRotation) && IsUnit(endOffset);
    return positions && rotations && !std::isnan(positionWeight) && !std::isnan(rotationWeight);
}

bool TwoBoneIK::Run(Result& out) const {
    if (!Validate()) return false;
    const float positionBlend = Mathf::Clamp01(positionWeight);
    const float rotationBlend = Mathf::Clamp01(rotationWeight);
    Result result{root.rotation, mid.rotation, end.rotation};
    if (positionBlend > 0.0f) {
        const Turns turns = SolveTurns(*this, positionBlend);
        result = {turns.root * root.rotation, turns.mid * mid.rotation, turns.mid * end.rotation};
    }
    if (rotationBlend > 0.0f) {
        const Quaternion goal = targetRotation * endOffset;
        result.end = rotationBlend < 1.0f ? Quaternion::Slerp(result.end, goal, rotationBlend) : goal;
    }
    out = result;
    return true;
}

} // namespace fig
