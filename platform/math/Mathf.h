#pragma once
// Mathf: the engine's scalar helpers and constants. Angles are in degrees unless a name says radians.
// Nothing here allocates or throws.
#include <cmath>
#include <cstdint>
#include <limits>

namespace fig::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive float (the denormal minimum, 1.4e-45), as the engine's Mathf.Epsilon.
inline constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

constexpr float Abs(float v) {
    return v < 0.0f ? -v : v;
}
constexpr int Abs(int v) {
    return v < 0 ? -v : v;
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}

constexpr float Clamp(float value, float min, float max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr int Clamp(int value, int min, int max) {
    return value < min ? min : (value > max ? max : value);
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}

// a + (b - a) * t, t clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
    return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// The engine's float comparison: |a - b| < max(1e-6 * max(|a|, |b|), 8 * Epsilon).
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(0.000001f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

// +1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) {
    return f >= 0.0f ? 1.0f : -1.0f;
}

// Rounding. Round and RoundToInt round halves to even (as the engine does); Floor/Ceil as usual.
float Round(float f);
inline float Floor(float f) {
    return std::floor(f);
}
inline float Ceil(float f) {
    return std::ceil(f);
}
int RoundToInt(float f);
inline int FloorToInt(float f) {
    return static_cast<int>(std::floor(f));
}
inline int CeilToInt(float f) {
    return static_cast<int>(std::ceil(f));
}

inline float Sqrt(float f) {
    return std::sqrt(f);
}
inline float Pow(float f, float p) {
    return std::pow(f, p);
}
inline float Sin(float radians) {
    return std::sin(radians);
}
inline float Cos(float radians) {
    return std::cos(radians);
}
inline float Tan(float radians) {
    return std::tan(radians);
}
inline float Asin(float f) {
    return std::asin(f);
}
inline float Acos(float f) {
    return std::acos(f);
}
inline float Atan(float f) {
    return std::atan(f);
}
inline float Atan2(float y, float x) {
    return std::atan2(y, x);
}
inline float Log(float f) {
    return std::log(f);
}
inline float Exp(float f) {
    return std::exp(f);
}
inline bool IsFinite(float f) {
    return std::isfinite(f);
}

// Loops t so that it is never larger than length and never smaller than 0: t - floor(t / length) * length.
float Repeat(float t, float length);
// Bounces t between 0 and length.
float PingPong(float t, float length);
// The shortest difference between two angles in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp of angles in degrees along the shortest way; t clamped.
float LerpAngle(float a, float b, float t);
// Moves current towards target by at most maxDelta (a negative maxDelta moves away).
float MoveTowards(float current, float target, float maxDelta);
// MoveTowards for angles in degrees, going the shortest way round.
float MoveTowardsAngle(float current, float target, float maxDelta);
// Hermite interpolation between from and to; t clamped.
float SmoothStep(float from, float to, float t);
// Critically damped spring towards target (the engine's SmoothDamp). currentVelocity is updated in
// place; deltaTime must be > 0. maxSpeed defaults to unbounded.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);
// SmoothDamp for angles in degrees.
float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime, float deltaTime,
                      float maxSpeed = Infinity);

// sRGB transfer function of one channel (exact piecewise form).
float GammaToLinearSpace(float value);
float LinearToGammaSpace(float value);

constexpr bool IsPowerOfTwo(int value) {
    return value > 0 && (value & (value - 1)) == 0;
}
int NextPowerOfTwo(int value);
int ClosestPowerOfTwo(int value);

} // namespace fig::Mathf
