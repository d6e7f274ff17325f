/*
 * Measures angles between 2D vectors, limits lengths, and moves a point towards a target by a
 * fixed step or a damped spring. SmoothDamp keeps its state in the caller's currentVelocity, which
 * must be passed back on each call for the motion to stay smooth.
 */
#include "platform/math/Vector2.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace fig {

float Vector2::Distance(Vector2 a, Vector2 b) {
    return (a - b).Magnitude();
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    const double denominator = std::sqrt(static_cast<double>(from.SqrMagnitude()) * to.SqrMagnitude());
    if (denominator < 1e-15) return 0.0f;
    const double cross = static_cast<double>(from.x) * to.y - static_cast<double>(from.y) * to.x;
    const double dot = static_cast<double>(from.x) * to.x + static_cast<double>(from.y) * to.y;
    return static_cast<float>(std::atan2(std::fabs(cross), dot) * (180.0 / 3.14159265358979323846));
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The cross term is positive when to lies counter-clockwise of from: Right to Up gives 1 * 1 -
    // 0 * 0 = 1, hence +90.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 v, float maxLength) {
    const float sqr = v.SqrMagnitude();
    if (sqr > maxLength * maxLength) return v * (maxLength / std::sqrt(sqr));
    return v;
}

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 to = target - current;
    const float sqr = to.SqrMagnitude();
    // Squaring would hide a negative step, so its sign is tested first; a negative step moves away
    // from target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqr) * maxDistanceDelta;
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector2 change = current - target;
    const Vector2 originalTo = target;
    const float maxChange = maxSpeed * smoothTime;
    const float sqr = change.SqrMagnitude();
    // Shortening the remaining offset to maxSpeed * smoothTime limits the speed; target is then
    // moved to match.
    if (sqr > maxChange * maxChange) change = change / std::sqrt(sqr) * maxChange;
    target = current - change;
    const Vector2 temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * e;
    Vector2 output = target + (change + temp) * e;
    // A positive dot means output has passed the real target, so it stops there with no velocity
    // left.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = Zero;
    }
    return output;
}

std::ostream& operator<<(std::ostream& out, Vector2 v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y));
    return out << buffer;
}

} // namespace fig
