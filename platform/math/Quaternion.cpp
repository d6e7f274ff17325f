/*
 * Builds rotations from angles, axes and directions, converts them back, and interpolates between
 * them. AngleAxis is the base of Euler, while LookRotation makes an orthonormal basis that
 * FromBasis turns into a quaternion. Slerp and Lerp clamp t and pass on to their unclamped forms,
 * and RotateTowards turns a step in degrees into a Slerp fraction by way of Angle. Input without a
 * usable direction or length takes an early exit, so later divisions keep a non-zero divisor.
 * Nothing is shared between calls.
 */
#include "platform/math/Quaternion.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace fig {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Wraps degrees into [0, 360).
float Wrap360(double deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and the next step makes it 270.
    double d = std::fmod(deg, 360.0);
    if (d < 0.0) d += 360.0;
    float f = static_cast<float>(d);
    // A tiny negative such as -1e-9 becomes 359.999999999 in double and rounds up to 360.0f, which
    // would break the half-open range.
    if (f >= 360.0f) f = 0.0f;
    return f;
}

// Quaternion of the rotation whose columns are the orthonormal vectors r (x), u (y), f (z).
Quaternion FromBasis(const Vector3& r, const Vector3& u, const Vector3& f) {
    // m[row][col]: column 0 = r, column 1 = u, column 2 = f.
    const float m00 = r.x, m10 = r.y, m20 = r.z;
    const float m01 = u.x, m11 = u.y, m21 = u.z;
    const float m02 = f.x, m12 = f.y, m22 = f.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // For a rotation the trace is 4w² - 1, so a positive trace means w is large enough to divide
    // by; s is then 4w. Otherwise the largest diagonal entry picks the largest of x, y and z as
    // divisor. A half turn about y has diagonal (-1, 1, -1), takes the m11 branch with s = 4 and
    // gives y = 1.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Vector3 AnyOrthogonal(const Vector3& n) {
    Vector3 t = Vector3::Cross(n, Vector3::Right);
    // A zero cross product means n lies along Right, and then it cannot also lie along Up. n must
    // be unit length for the threshold to mean an angle.
    if (t.SqrMagnitude() < 1e-6f) t = Vector3::Cross(n, Vector3::Up);
    return t.Normalized();
}

} // namespace

Quaternion Quaternion::AngleAxis(float angleDeg, const Vector3& axis) {
    const Vector3 n = axis.Normalized();
    // Without this exit a zero axis would give {0, 0, 0, cos(half)}, which is not a unit
    // quaternion: at 180 degrees it is almost all zeros.
    if (n.SqrMagnitude() == 0.0f) return Identity;
    // The product q v q⁻¹ applies the angle twice, hence the half. 90 degrees about Up gives {0,
    // 0.7071, 0, 0.7071}.
    const float half = angleDeg * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float x, float y, float z) {
    // EulerAngles undoes exactly this order of factors, so the two must change together.
    return AngleAxis(y, Vector3::Up) * AngleAxis(x, Vector3::Right) * AngleAxis(z, Vector3::Forward);
}

Vector3 Quaternion::EulerAngles() const {
    // Work in double on the normalised quaternion. With R = Ry(y) Rx(x) Rz(z):
    //   R12 = -sin x, R10 = cos x sin z, R11 = cos x cos z,
    //   R01 - R20 = (1 + sin x) sin(y - z), R00 + R21 = (1 + sin x) cos(y - z),
    //   -(R01 + R20) = (1 - sin x) sin(y + z), R00 - R21 = (1 - sin x) cos(y + z).
    // x and z come from the first three; y from the better-conditioned of the last two, which stays
    // accurate near gimbal lock. At gimbal lock z = 0 and the whole vertical turn goes into y.
    double qx = x, qy = y, qz = z, qw = w;
    const double n = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (n < 1e-30) return Vector3::Zero;
    qx /= n, qy /= n, qz /= n, qw /= n;
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r01 = 2.0 * (qx * qy - qw * qz);
    const double r10 = 2.0 * (qx * qy + qw * qz);
    const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
    const double r12 = 2.0 * (qy * qz - qw * qx);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    const double r21 = 2.0 * (qy * qz + qw * qx);
    const double sx = -r12;
    const double cx = std::sqrt(r10 * r10 + r11 * r11);
    // cx is not negative, so ex lies in [-90, 90] degrees before wrapping. atan2 also stays
    // accurate near the ends, where asin loses precision.
    const double ex = std::atan2(sx, cx);
    // When cos x is nearly zero, r10 and r11 are both rounding noise and their angle means
    // nothing.
    const double ez = cx > 1e-6 ? std::atan2(r10, r11) : 0.0;
    double ey;
    // The factor on the chosen pair, 1 + sin x or 1 - sin x, is at least 1, so atan2 gets a
    // well-defined direction. The first pair yields y - z and needs ez added; the second yields y
    // + z and needs it taken off.
    if (sx >= 0.0) {
        ey = std::atan2(r01 - r20, r00 + r21) + ez;
    } else {
        ey = std::atan2(-(r01 + r20), r00 - r21) - ez;
    }
    const double toDeg = 180.0 / kPi;
    return {Wrap360(ex * toDeg), Wrap360(ey * toDeg), Wrap360(ez * toDeg)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
    const Quaternion q = Normalized();
    const float s = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z);
    // s is not negative, so atan2 covers 0 to 180 degrees and the doubled angle 0 to 360. A
    // negative w gives more than 180: {0, 0, 0.7071, -0.7071} gives 270 about +z.
    angleDeg = 2.0f * std::atan2(s, q.w) * Mathf::Rad2Deg;
    if (s > 1e-7f) {
        axis = {q.x / s, q.y / s, q.z / s};
    } else {
        // With w near -1 the formula gives about 360, so the angle is reset along with the axis.
        angleDeg = 0.0f;
        axis = Vector3::Right;
    }
}

Quaternion Quaternion::Normalized() const {
    const float mag = std::sqrt(Dot(*this, *this));
    if (mag < 1e-30f) return Identity;
    return {x / mag, y / mag, z / mag, w / mag};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity;
    Vector3 r = Vector3::Cross(up, f);
    const float rmag = r.Magnitude();
    // up is not normalised, so a very short up lands here as well as one parallel to f.
    if (rmag < 1e-6f) return FromToRotation(Vector3::Forward, f);
    r = r / rmag;
    // f and r are perpendicular unit vectors, so u needs no normalising. With z forward and x
    // right this gives y.
    const Vector3 u = Vector3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = from.Normalized();
    const Vector3 b = to.Normalized();
    if (a.SqrMagnitude() == 0.0f || b.SqrMagnitude() == 0.0f) return Identity;
    const float d = Vector3::Dot(a, b);
    // For opposite directions both the cross product and 1 + d vanish, leaving nothing to
    // normalise. A half turn has w = 0 and the axis itself as x, y, z.
    if (d < -1.0f + 1e-6f) {
        const Vector3 axis = AnyOrthogonal(a);
        return {axis.x, axis.y, axis.z, 0.0f};
    }
    const Vector3 c = Vector3::Cross(a, b);
    // The cross product has length sin θ and w is 1 + cos θ; their ratio is tan(θ/2), so
    // normalising yields the half-angle quaternion without trigonometry.
    return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float n = Dot(q, q);
    if (n > 0.0f) return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
    return {-q.x, -q.y, -q.z, q.w};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // The absolute value treats q and -q as one rotation, and the cap keeps rounding from pushing
    // acos out of its domain.
    const float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // This tolerance makes rotations less than about 0.16 degrees apart report 0.
    if (dot > 1.0f - 0.000001f) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& bIn, float t) {
    Quaternion b = bIn;
    float cosTheta = Dot(a, b);
    if (cosTheta < 0.0f) {
        // b and -b are the same rotation; negating b when the dot is negative selects the shorter
        // arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    float wa, wb;
    // Close to equal, sin(theta) approaches zero and the weights below would lose precision or
    // divide by zero, so linear weights stand in.
    if (cosTheta > 0.9999f) {
        wa = 1.0f - t;
        wb = t;
    } else {
        const float theta = std::acos(Mathf::Min(cosTheta, 1.0f));
        const float sinTheta = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / sinTheta;
        wb = std::sin(t * theta) / sinTheta;
    }
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .Normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::LerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    // Flipping the sign of b's weight has the same effect as negating b in SlerpUnclamped.
    const float sb = Dot(a, b) >= 0.0f ? t : -t;
    const float sa = 1.0f - t;
    return Quaternion{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
        .Normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Leaves early for equal rotations, which would otherwise divide by zero below.
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3. Only the upper end is capped, so a
    // negative step extrapolates away from to.
    return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

std::ostream& operator<<(std::ostream& out, const Quaternion& q) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(q.x),
                  static_cast<double>(q.y), static_cast<double>(q.z), static_cast<double>(q.w));
    return out << buffer;
}

} // namespace fig
