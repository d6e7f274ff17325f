#pragma once
// Color32: the engine's 8-bit RGBA colour. Conversions with Color (implicit, as in the engine):
// Color32 -> Color divides by 255; Color -> Color32 clamps to 0..1, multiplies by 255 and rounds to
// nearest. == is exact.
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"

#include <cstdint>
#include <iosfwd>

namespace fig {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Color32(const Color& c) // NOLINT: implicit as in the engine
        : r(FromUnit(c.r)), g(FromUnit(c.g)), b(FromUnit(c.b)), a(FromUnit(c.a)) {}
    constexpr operator Color() const { // NOLINT: implicit as in the engine
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Per channel a + (b - a) * t truncated towards zero, t clamped to [0, 1] (as the engine does).
    static constexpr Color32 Lerp(Color32 x, Color32 y, float t) {
        return LerpUnclamped(x, y, Mathf::Clamp01(t));
    }
    static constexpr Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Channel(x.r, y.r, t), Channel(x.g, y.g, t), Channel(x.b, y.b, t), Channel(x.a, y.a, t)};
    }

private:
    // Clamp01(v) * 255 rounded to nearest (NaN gives 0).
    static constexpr uint8_t FromUnit(float v) {
        const float c = v == v ? Mathf::Clamp01(v) : 0.0f;
        return static_cast<uint8_t>(static_cast<int>(c * 255.0f + 0.5f));
    }
    static constexpr uint8_t Channel(uint8_t x, uint8_t y, float t) {
        const float v = static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t;
        return static_cast<uint8_t>(static_cast<int>(Mathf::Clamp(v, 0.0f, 255.0f)));
    }
};

constexpr bool operator==(Color32 x, Color32 y) {
    return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
constexpr bool operator!=(Color32 x, Color32 y) {
    return !(x == y);
}
// Writes "RGBA(r, g, b, a)" with integer channels.
std::ostream& operator<<(std::ostream& out, Color32 c);

} // namespace fig
