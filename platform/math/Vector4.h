#pragma once
// Vector4: the engine's 4-vector (homogeneous points, shader vectors, matrix columns).
// == is the engine's approximate equality: |a - b|^2 < 1e-10; != is its negation.
// Conversions (implicit, as in the engine): Vector3 -> Vector4 sets w = 0, Vector2 -> Vector4 sets
// z = w = 0; Vector4 -> Vector3 drops w and Vector4 -> Vector2 drops z and w.
#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cassert>
#include <cmath>
#include <iosfwd>

namespace fig {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    constexpr Vector4(float x_, float y_) : x(x_), y(y_), z(0.0f), w(0.0f) {}
    constexpr Vector4(const Vector3& v) : x(v.x), y(v.y), z(v.z), w(0.0f) {} // NOLINT: implicit
    constexpr Vector4(const Vector3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {} // NOLINT: implicit
    constexpr operator Vector3() const { return {x, y, z}; }           // NOLINT: drops w
    constexpr operator Vector2() const { return {x, y}; }              // NOLINT: drops z, w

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

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Unit vector in the same direction, or zero when the magnitude is <= 1e-5.
    Vector4 Normalized() const;
    void Normalize() { *this = Normalized(); }
    constexpr void Scale(const Vector4& s) { x *= s.x, y *= s.y, z *= s.z, w *= s.w; }

    static const Vector4 Zero, One, PositiveInfinity, NegativeInfinity;

    static constexpr float Dot(const Vector4& a, const Vector4& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    static float Distance(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Lerp(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 LerpUnclamped(const Vector4& a, const Vector4& b, float t);
    static constexpr Vector4 Min(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Max(const Vector4& a, const Vector4& b);
    static constexpr Vector4 Scale(const Vector4& a, const Vector4& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static Vector4 Project(const Vector4& a, const Vector4& b);
    static Vector4 MoveTowards(const Vector4& current, const Vector4& target, float maxDistanceDelta);
};

constexpr Vector4 operator+(const Vector4& a, const Vector4& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
constexpr Vector4 operator-(const Vector4& a, const Vector4& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
constexpr Vector4 operator-(const Vector4& a) {
    return {-a.x, -a.y, -a.z, -a.w};
}
constexpr Vector4 operator*(const Vector4& a, float d) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator*(float d, const Vector4& a) {
    return {a.x * d, a.y * d, a.z * d, a.w * d};
}
constexpr Vector4 operator/(const Vector4& a, float d) {
    return {a.x / d, a.y / d, a.z / d, a.w / d};
}
// No component-wise * or / (use Scale); deleted so that nothing converts silently to Vector2.
Vector4 operator*(const Vector4& a, const Vector4& b) = delete;
Vector4 operator/(const Vector4& a, const Vector4& b) = delete;
constexpr Vector4& operator+=(Vector4& a, const Vector4& b) {
    return a = a + b;
}
constexpr Vector4& operator-=(Vector4& a, const Vector4& b) {
    return a = a - b;
}
constexpr Vector4& operator*=(Vector4& a, float d) {
    return a = a * d;
}
constexpr Vector4& operator/=(Vector4& a, float d) {
    return a = a / d;
}
// Approximate: |a - b|^2 < 1e-10.
constexpr bool operator==(const Vector4& a, const Vector4& b) {
    const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
    return dx * dx + dy * dy + dz * dz + dw * dw < 1e-10f;
}
constexpr bool operator!=(const Vector4& a, const Vector4& b) {
    return !(a == b);
}
// Writes "(x, y, z, w)" with two decimals.
std::ostream& operator<<(std::ostream& out, const Vector4& v);

inline constexpr Vector4 Vector4::Zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::One{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::PositiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity,
                                                   Mathf::Infinity};
inline constexpr Vector4 Vector4::NegativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector4 Vector4::Lerp(const Vector4& a, const Vector4& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
constexpr Vector4 Vector4::LerpUnclamped(const Vector4& a, const Vector4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
}
constexpr Vector4 Vector4::Min(const Vector4& a, const Vector4& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
}
constexpr Vector4 Vector4::Max(const Vector4& a, const Vector4& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
}

} // namespace fig
