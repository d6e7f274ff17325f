#pragma once
// Rounding of generated numbers to a fixed binary grid. Everything the generator writes passes
// through here, so a last-bit difference in a library sine or cosine between builds cannot change
// the file, and the rounded values are exact in 32-bit floats.
#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace fig::mannequin {

// Positions and lengths: steps of 2^-17 (about 8 micrometres per metre-sized unit).
inline constexpr int kPositionBits = 17;
// Unit quantities (normals, rotations, weights, texture coordinates).
inline constexpr int kUnitBits = 20;

inline double Quantize(double value, int bits) {
    const double scale = std::ldexp(1.0, bits);
    return std::round(value * scale) / scale;
}

inline glm::dvec3 Quantize(const glm::dvec3& v, int bits) {
    return {Quantize(v.x, bits), Quantize(v.y, bits), Quantize(v.z, bits)};
}

inline glm::dvec2 Quantize(const glm::dvec2& v, int bits) {
    return {Quantize(v.x, bits), Quantize(v.y, bits)};
}

inline glm::dquat Quantize(const glm::dquat& q, int bits) {
    // One hemisphere (w >= 0) so equal rotations give equal numbers.
    const glm::dquat h = q.w < 0.0 ? -q : q;
    return {Quantize(h.w, bits), Quantize(h.x, bits), Quantize(h.y, bits), Quantize(h.z, bits)};
}

} // namespace fig::mannequin
