#pragma once
// Quaternion: the engine's rotation {x, y, z, w}. Angles in degrees.
// Conventions (left-handed, y up, z forward, x right):
//   AngleAxis(90, Up) * Forward = Right.
//   Euler(x, y, z) = AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward)  (Z, then X, then Y).
//   EulerAngles() returns each angle in [0, 360).
// a * b applies b first, then a. == is the engine's approximate test dot(a, b) > 1 - 1e-6 (no absolute
// value: q and -q, the same rotation, compare unequal, as in the engine); != is its negation.
#include "platform/math/Mathf.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

#include <cassert>
#include <iosfwd>

namespace fig {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Default-constructed quaternions are the identity. (The engine's default is all zeros; code that
    // relies on that, e.g. a "previous rotation" that must differ from everything, should write
    // Quaternion{0, 0, 0, 0} explicitly.)
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    // 0 -> x ... 3 -> w. Out-of-range indices assert in debug builds and read w.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w));
    }
    constexpr void Set(float x_, float y_, float z_, float w_) { x = x_, y = y_, z = z_, w = w_; }

    static const Quaternion Identity;

    // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
    // At gimbal lock (x = +-90) the whole turn about the vertical is put into y and z is 0.
    Vector3 EulerAngles() const;
    void SetEulerAngles(const Vector3& euler) { *this = Euler(euler); }
    // Angle in degrees, [0, 360], and unit axis (of the normalised quaternion, w not flipped). The
    // identity gives angle 0 and axis Right (1, 0, 0).
    void ToAngleAxis(float& angleDeg, Vector3& axis) const;
    // Unit quaternion; a (nearly) zero quaternion becomes the identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }
    void SetLookRotation(const Vector3& forward, const Vector3& up = Vector3::Up) {
        *this = LookRotation(forward, up);
    }
    void SetFromToRotation(const Vector3& from, const Vector3& to) { *this = FromToRotation(from, to); }

    // Rotation of angleDeg degrees about axis (normalised here; a zero axis gives the identity).
    static Quaternion AngleAxis(float angleDeg, const Vector3& axis);
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(const Vector3& euler) { return Euler(euler.x, euler.y, euler.z); }
    // The rotation whose +z is forward and whose +y is as close to up as possible. Zero forward gives
    // the identity; forward parallel to up still gives a valid rotation (the from-to rotation from
    // Forward to forward).
    static Quaternion LookRotation(const Vector3& forward, const Vector3& up = Vector3::Up);
    // The shortest rotation taking the direction of from to the direction of to. Opposite vectors give
    // a half turn about some axis perpendicular to from; zero vectors give the identity.
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // The conjugate divided by the squared norm (the conjugate for unit quaternions).
    static Quaternion Inverse(const Quaternion& q);
    static Quaternion Normalize(const Quaternion& q) { return q.Normalized(); }
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle in degrees, [0, 180], between two rotations; 0 when they compare equal.
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Spherical interpolation along the shorter arc; t clamped for Slerp. Results are normalised.
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation along the shorter arc; t clamped for Lerp.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion LerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Turns from towards to by at most maxDegreesDelta, arriving exactly at to (a negative delta turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
};

inline constexpr Quaternion Quaternion::Identity{0.0f, 0.0f, 0.0f, 1.0f};

// Composition: (a * b) rotates by b first, then by a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
// Rotates the point (assumes a unit quaternion).
constexpr Vector3 operator*(const Quaternion& q, const Vector3& v) {
    const float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
    const float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2;
    const float xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
    const float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
    return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
            (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
            (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}
constexpr Quaternion& operator*=(Quaternion& a, const Quaternion& b) {
    return a = a * b;
}
// Approximate: dot(a, b) > 1 - 1e-6.
constexpr bool operator==(const Quaternion& a, const Quaternion& b) {
    return Quaternion::Dot(a, b) > 1.0f - 0.000001f;
}
constexpr bool operator!=(const Quaternion& a, const Quaternion& b) {
    return !(a == b);
}
// Writes "(x, y, z, w)" with five decimals.
std::ostream& operator<<(std::ostream& out, const Quaternion& q);

} // namespace fig
