/*
 * Projects, turns, interpolates and damps 3D vectors. RotateTowards and SlerpUnclamped both split
 * a vector into direction and length, turn the direction with TurnTowards and change the length
 * separately. When a vector is too short to have a direction, they fall back to straight-line
 * movement. OrthoNormalVector supplies a perpendicular wherever the input does not determine one,
 * and SmoothDamp carries its state between calls in the caller's currentVelocity.
 */
#include "platform/math/Vector3.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace fig {

namespace {

constexpr double kRad2Deg = 180.0 / 3.14159265358979323846;

// Some unit vector orthogonal to the unit vector n.
Vector3 OrthoNormalVector(const Vector3& n) {
    // Picks the pair of components whose squares sum to at least about one half, so the root stays
    // well away from zero. For n = (0, 0, 1) the result is (0, -1, 0).
    if (std::fabs(n.z) > 0.70710678f) {
        const float k = 1.0f / std::sqrt(n.y * n.y + n.z * n.z);
        return {0.0f, -n.z * k, n.y * k};
    }
    const float k = 1.0f / std::sqrt(n.x * n.x + n.y * n.y);
    return {-n.y * k, n.x * k, 0.0f};
}

// Unit direction obtained by turning unit a towards unit b by angle radians (b may be anything not
// equal to a; antiparallel b turns about some orthogonal axis).
Vector3 TurnTowards(const Vector3& a, const Vector3& b, float angle) {
    // Removes the part of b along a, which leaves the direction of the turn within their common
    // plane.
    Vector3 perp = b - a * Vector3::Dot(a, b);
    const float len = perp.Magnitude();
    // An antiparallel b leaves nothing after the subtraction, so there is no unique plane to turn
    // in.
    perp = len > 1e-6f ? perp / len : OrthoNormalVector(a);
    return (a * std::cos(angle) + perp * std::sin(angle)).Normalized();
}

} // namespace

float Vector3::Distance(const Vector3& a, const Vector3& b) {
    return (a - b).Magnitude();
}

Vector3 Vector3::Project(const Vector3& v, const Vector3& onNormal) {
    const float sqr = Dot(onNormal, onNormal);
    // Returning Zero here while ProjectOnPlane returns v keeps the two results adding up to v even
    // for a zero normal.
    if (sqr < Mathf::Epsilon) return Zero;
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0)
    // scales by 6 / 4 and gives (3, 0, 0).
    return onNormal * (Dot(v, onNormal) / sqr);
}

Vector3 Vector3::ProjectOnPlane(const Vector3& v, const Vector3& planeNormal) {
    const float sqr = Dot(planeNormal, planeNormal);
    if (sqr < Mathf::Epsilon) return v;
    return v - planeNormal * (Dot(v, planeNormal) / sqr);
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    const double denominator = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
    if (denominator < 1e-15) return 0.0f;
    // atan2(|a x b|, a . b) in double: accurate near 0 and 180 degrees too.
    const double ax = from.x, ay = from.y, az = from.z, bx = to.x, by = to.y, bz = to.z;
    const double cx = ay * bz - az * by, cy = az * bx - ax * bz, cz = ax * by - ay * bx;
    const double dot = ax * bx + ay * by + az * bz;
    return static_cast<float>(std::atan2(std::sqrt(cx * cx + cy * cy + cz * cz), dot) * kRad2Deg);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    // The sign is taken relative to axis: when the cross product points to axis's side the angle
    // is positive, and reversing axis reverses the sign.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) return v * (maxLength / std::sqrt(sqr));
    return v;
}

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    const Vector3 to = target - current;
    const float sqr = to.SqrMagnitude();
    // The sign test comes first because squaring would make a negative step look like an arrival;
    // such a step moves away from target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqr) * maxDistanceDelta;
}

Vector3 Vector3::RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                               float maxMagnitudeDelta) {
    const float curMag = current.Magnitude();
    const float tgtMag = target.Magnitude();
    if (curMag > 1e-6f && tgtMag > 1e-6f) {
        const Vector3 a = current / curMag;
        const Vector3 b = target / tgtMag;
        const float dot = Dot(a, b);
        // With the directions already aligned only the length differs, and TurnTowards would have
        // no reliable perpendicular to work with.
        if (dot > 1.0f - 1e-6f) return MoveTowards(current, target, maxMagnitudeDelta);
        const float angle = std::acos(Mathf::Clamp(dot, -1.0f, 1.0f));
        // Capping at the full angle prevents turning past target. From (2, 0, 0) to (0, 4, 0) with
        // steps of 0.5 and 1, the result is turned 0.5 radians and has length 3.
        const Vector3 dir = TurnTowards(a, b, Mathf::Min(maxRadiansDelta, angle));
        return dir * Mathf::MoveTowards(curMag, tgtMag, maxMagnitudeDelta);
    }
    return MoveTowards(current, target, maxMagnitudeDelta);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 const& targetIn, Vector3& currentVelocity,
                            float smoothTime, float deltaTime, float maxSpeed) {
    // The floor keeps omega finite when smoothTime is zero or negative.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A rational approximation of exp(-x), the decay over this step: x = 1 gives 1 / 2.715, about
    // 0.368.
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - targetIn;
    const Vector3 originalTo = targetIn;
    const float maxChange = maxSpeed * smoothTime;
    const float sqr = change.SqrMagnitude();
    // Limits speed by shortening the offset to be closed; the working target below moves closer to
    // current by the same amount.
    if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
    const Vector3 target = current - change;
    const Vector3 temp = (currentVelocity + omega * change) * deltaTime;
    // Uses the velocity from before this step, which temp has also read, so temp must be computed
    // first.
    currentVelocity = (currentVelocity - omega * temp) * e;
    Vector3 output = target + (change + temp) * e;
    // A positive dot means the step went beyond the real target. Snapping there and clearing the
    // velocity prevents oscillation.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = Zero;
    }
    return output;
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    const float mag = normal.Magnitude();
    normal = mag > 0.00001f ? normal / mag : Right;
    // Subtracting the projection is right only for a unit normal, so normal has to be finished
    // first.
    tangent -= normal * Dot(normal, tangent);
    const float tmag = tangent.Magnitude();
    tangent = tmag > 0.00001f ? tangent / tmag : OrthoNormalVector(normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal) {
    OrthoNormalize(normal, tangent);
    // Relies on the call above having made normal and tangent unit and perpendicular. A usable
    // binormal keeps its own side of their plane; the cross product decides only when nothing is
    // left of it.
    binormal -= normal * Dot(normal, binormal) + tangent * Dot(tangent, binormal);
    const float bmag = binormal.Magnitude();
    binormal = bmag > 0.00001f ? binormal / bmag : Cross(normal, tangent);
}

Vector3 Vector3::Slerp(const Vector3& a, const Vector3& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector3 Vector3::SlerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    const float la = a.Magnitude();
    const float lb = b.Magnitude();
    if (la < 1e-6f || lb < 1e-6f) return LerpUnclamped(a, b, t);
    const Vector3 an = a / la;
    const Vector3 bn = b / lb;
    const float dot = Mathf::Clamp(Dot(an, bn), -1.0f, 1.0f);
    // The length changes linearly while the direction turns evenly: from (1, 0, 0) to (0, 3, 0) at
    // t = 0.5 the result points at 45 degrees with length 2.
    const float magnitude = la + (lb - la) * t;
    // Nearly equal directions leave too small a perpendicular for a reliable turn, so they are
    // blended and renormalised.
    if (dot > 1.0f - 1e-6f) return LerpUnclamped(an, bn, t).Normalized() * magnitude;
    const float theta = std::acos(dot);
    return TurnTowards(an, bn, theta * t) * magnitude;
}

std::ostream& operator<<(std::ostream& out, const Vector3& v) {
    // Formatting in a local buffer leaves the stream's precision and flags unchanged.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z));
    return out << buffer;
}

} // namespace fig
