#pragma once
// Color: the engine's float RGBA colour (usually 0..1; HDR values are allowed). The named colours are
// the engine's, including its yellow (1, 0.9215686, 0.0156863). == is approximate (as Vector4 ==).
#include "platform/math/Mathf.h"
#include "platform/math/Vector4.h"

#include <cassert>
#include <iosfwd>
#include <string_view>

namespace fig {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr explicit Color(const Vector4& v) : r(v.x), g(v.y), b(v.z), a(v.w) {}
    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    constexpr explicit operator Vector4() const { return ToVector4(); }

    // 0 -> r ... 3 -> a. Out-of-range indices assert in debug builds and read a.
    constexpr float& operator[](int i) {
        assert(i >= 0 && i < 4);
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }
    constexpr float operator[](int i) const {
        assert(i >= 0 && i < 4);
        return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a));
    }

    static const Color White, Black, Red, Green, Blue, Yellow, Cyan, Magenta, Gray, Grey, Clear;

    // Luminance-weighted grey value: 0.299 r + 0.587 g + 0.114 b.
    constexpr float Grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr float MaxColorComponent() const { return Mathf::Max(Mathf::Max(r, g), b); }
    // sRGB -> linear on r, g, b (alpha unchanged), and back.
    Color Linear() const;
    Color Gamma() const;

    static constexpr Color Lerp(const Color& x, const Color& y, float t);
    static constexpr Color LerpUnclamped(const Color& x, const Color& y, float t);
    // Hue, saturation, value, each in 0..1.
    static void RGBToHSV(const Color& rgb, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v, bool hdr = true);
};

constexpr Color operator+(const Color& x, const Color& y) {
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator-(const Color& x, const Color& y) {
    return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
constexpr Color operator*(const Color& x, float d) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator*(float d, const Color& x) {
    return {x.r * d, x.g * d, x.b * d, x.a * d};
}
constexpr Color operator/(const Color& x, float d) {
    return {x.r / d, x.g / d, x.b / d, x.a / d};
}
constexpr Color& operator+=(Color& x, const Color& y) {
    return x = x + y;
}
constexpr Color& operator-=(Color& x, const Color& y) {
    return x = x - y;
}
constexpr Color& operator*=(Color& x, const Color& y) {
    return x = x * y;
}
constexpr Color& operator*=(Color& x, float d) {
    return x = x * d;
}
// Approximate: the squared distance of the RGBA 4-vectors < 1e-10.
constexpr bool operator==(const Color& x, const Color& y) {
    return x.ToVector4() == y.ToVector4();
}
constexpr bool operator!=(const Color& x, const Color& y) {
    return !(x == y);
}
// Writes "RGBA(r, g, b, a)" with three decimals.
std::ostream& operator<<(std::ostream& out, const Color& c);

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Yellow{1.0f, 0.921568632f, 0.0156862754f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};

constexpr Color Color::Lerp(const Color& x, const Color& y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
}
constexpr Color Color::LerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// Parses "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA" (hex digits in either case; the '#' is required;
// alpha defaults to opaque). On success writes color and returns true; otherwise returns false and
// leaves color unchanged. Never throws.
bool TryParseHtmlColor(std::string_view text, Color& color);

} // namespace fig
