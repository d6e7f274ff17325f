#pragma once
// Vector3: the engine's 3-vector. World is left-handed: x right, y up, z forward.
// Cross is the ordinary component formula, Cross(x, y) = z; with x = Right, y = Up, z = Forward that
// gives Cross(Right, Up) = Forward, Cross(Up, Forward) = Right, Cross(Forward, Right) = Up.
// == is the engine's approximate equality: |a - b|^2 < 1e-10; != is its negation.
// Conversions (implicit, as in the engine): Vector2 -> Vector3 sets z = 0; Vector3 -> Vector2 drops z.
// Mixing the two in one binary operator is ambiguous and does not compile: convert explicitly.
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

#include <cassert>
#include <cmath>
#include <iosfwd>

namespace fig {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {} // NOLINT: implicit as in the engine
    constexpr operator Vector2() const { return {x, y}; }     // NOLINT: drops z

    // 0 -> x, 1 -> y, 2 -> z. Out-of-range indices assert in debug builds and read z.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 3);
        return i == 0 ? x : (i == 1 ? y : z);
    }
    constexpr void Set(float x_, float y_, float z_) { x = x_, y = y_, z = z_; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction, or zero when the magnitude is <= 1e-5.
    // Defined inline below: per-frame hit tests normalise many short vectors.
    Vector3 Normalized() const;
    void Normalize() { *this = Normalized(); }
    // Component-wise multiply in place.
    constexpr void Scale(const Vector3& s) { x *= s.x, y *= s.y, z *= s.z; }

    static const Vector3 Zero, One, Up, Down, Left, Right, Forward, Back, PositiveInfinity, NegativeInfinity;

    static constexpr float Dot(const Vector3& a, const Vector3& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z;
    }
    static constexpr Vector3 Cross(const Vector3& a, const Vector3& b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 Normalize(const Vector3& v) { return v.Normalized(); }
    static float Magnitude(const Vector3& v) { return v.Magnitude(); }
    static constexpr float SqrMagnitude(const Vector3& v) { return v.SqrMagnitude(); }
    static float Distance(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Lerp(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 LerpUnclamped(const Vector3& a, const Vector3& b, float t);
    static constexpr Vector3 Min(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Max(const Vector3& a, const Vector3& b);
    static constexpr Vector3 Scale(const Vector3& a, const Vector3& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    // Projection of v onto the line of onNormal (need not be unit); zero when onNormal is (nearly) zero.
    static Vector3 Project(const Vector3& v, const Vector3& onNormal);
    // v minus its projection onto planeNormal.
    static Vector3 ProjectOnPlane(const Vector3& v, const Vector3& planeNormal);
    // Reflects direction off the plane with the given (unit) normal.
    static constexpr Vector3 Reflect(const Vector3& direction, const Vector3& normal);
    // Unsigned angle in degrees, [0, 180]; 0 when either vector is (nearly) zero.
    static float Angle(const Vector3& from, const Vector3& to);
    // Angle(from, to) with the sign of dot(axis, cross(from, to)) (+ for zero). In the left-handed
    // world, SignedAngle(Forward, Right, Up) = +90.
    static float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis);
    static Vector3 ClampMagnitude(const Vector3& v, float maxLength);
    static Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta);
    // Rotates current towards target by at most maxRadiansDelta and changes its length by at most
    // maxMagnitudeDelta.
    static Vector3 RotateTowards(const Vector3& current, const Vector3& target, float maxRadiansDelta,
                                 float maxMagnitudeDelta);
    static Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& currentVelocity,
                              float smoothTime, float deltaTime, float maxSpeed = Mathf::Infinity);
    // Normalises normal, then makes tangent normalised and orthogonal to it (binormal too, in the
    // three-argument form). A degenerate input is replaced by some orthogonal unit vector.
    static void OrthoNormalize(Vector3& normal, Vector3& tangent);
    static void OrthoNormalize(Vector3& normal, Vector3& tangent, Vector3& binormal);
    // Spherical interpolation: the direction turns at constant angular speed and the magnitude is
    // interpolated linearly. t clamped for Slerp.
    static Vector3 Slerp(const Vector3& a, const Vector3& b, float t);
    static Vector3 SlerpUnclamped(const Vector3& a, const Vector3& b, float t);
};

constexpr Vector3 operator+(const Vector3& a, const Vector3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr Vector3 operator-(const Vector3& a, const Vector3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr Vector3 operator-(const Vector3& a) {
    return {-a.x, -a.y, -a.z};
}
constexpr Vector3 operator*(const Vector3& a, float d) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator*(float d, const Vector3& a) {
    return {a.x * d, a.y * d, a.z * d};
}
constexpr Vector3 operator/(const Vector3& a, float d) {
    return {a.x / d, a.y / d, a.z / d};
}
// No component-wise * or / on Vector3 (use Scale); deleted so that a Vector3 * Vector3 does not
// silently convert both to Vector2.
Vector3 operator*(const Vector3& a, const Vector3& b) = delete;
Vector3 operator/(const Vector3& a, const Vector3& b) = delete;
constexpr Vector3& operator+=(Vector3& a, const Vector3& b) {
    return a = a + b;
}
constexpr Vector3& operator-=(Vector3& a, const Vector3& b) {
    return a = a - b;
}
constexpr Vector3& operator*=(Vector3& a, float d) {
    return a = a * d;
}
constexpr Vector3& operator/=(Vector3& a, float d) {
    return a = a / d;
}
// Approximate: |a - b|^2 < 1e-10.
constexpr bool operator==(const Vector3& a, const Vector3& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < 1e-10f;
}
constexpr bool operator!=(const Vector3& a, const Vector3& b) {
    return !(a == b);
}
// Writes "(x, y, z)" with two decimals, as the engine prints vectors.
std::ostream& operator<<(std::ostream& out, const Vector3& v);

inline constexpr Vector3 Vector3::Zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::One{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::Down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::Left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::Back{0.0f, 0.0f, -1.0f};
inline constexpr Vector3 Vector3::PositiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector3 Vector3::NegativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity};

constexpr Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector3 Vector3::LerpUnclamped(const Vector3& a, const Vector3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
constexpr Vector3 Vector3::Min(const Vector3& a, const Vector3& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
}
constexpr Vector3 Vector3::Max(const Vector3& a, const Vector3& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
}
constexpr Vector3 Vector3::Reflect(const Vector3& direction, const Vector3& normal) {
    return direction - 2.0f * Dot(normal, direction) * normal;
}

inline Vector3 Vector3::Normalized() const {
    const float mag = Magnitude();
    return mag > 0.00001f ? *this / mag : Zero;
}

} // namespace fig
