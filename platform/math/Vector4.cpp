/*
 * Holds the Vector4 operations that need a square root or a guarded division, plus its text
 * output.
 */
#include "platform/math/Vector4.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace fig {

Vector4 Vector4::Normalized() const {
    const float mag = Magnitude();
    return mag > 0.00001f ? *this / mag : Zero;
}

float Vector4::Distance(const Vector4& a, const Vector4& b) {
    return (a - b).Magnitude();
}

// Dividing by b's squared length means b need not be unit: a = (2, 3, 0, 0) on b = (4, 0, 0, 0)
// scales b by 8 / 16, giving (2, 0, 0, 0).
Vector4 Vector4::Project(const Vector4& a, const Vector4& b) {
    const float sqr = Dot(b, b);
    if (sqr < Mathf::Epsilon) return Zero;
    return b * (Dot(a, b) / sqr);
}

Vector4 Vector4::MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta) {
    const Vector4 to = target - current;
    const float sqr = to.SqrMagnitude();
    // The zero test avoids 0 / 0 below; a negative step skips the early return and moves away from
    // target.
    if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + to / std::sqrt(sqr) * maxDistanceDelta;
}

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.2f, %.2f, %.2f, %.2f)", static_cast<double>(v.x),
                  static_cast<double>(v.y), static_cast<double>(v.z), static_cast<double>(v.w));
    return out << buffer;
}

} // namespace fig
