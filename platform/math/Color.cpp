/*
 * Converts colours between gamma and linear space, between RGB and HSV, and between text and
 * floats. The functions share no state and can be called in any order.
 */
#include "platform/math/Color.h"

#include <cmath>
#include <cstdio>
#include <ostream>

namespace fig {

Color Color::Linear() const {
    return {Mathf::GammaToLinearSpace(r), Mathf::GammaToLinearSpace(g), Mathf::GammaToLinearSpace(b), a};
}

Color Color::Gamma() const {
    return {Mathf::LinearToGammaSpace(r), Mathf::LinearToGammaSpace(g), Mathf::LinearToGammaSpace(b), a};
}

void Color::RGBToHSV(const Color& rgb, float& h, float& s, float& v) {
    const float mx = Mathf::Max(Mathf::Max(rgb.r, rgb.g), rgb.b);
    const float mn = Mathf::Min(Mathf::Min(rgb.r, rgb.g), rgb.b);
    const float delta = mx - mn;
    v = mx;
    // Black and greys have no hue; leaving here also keeps the divisions by mx and delta away from
    // zero.
    if (mx <= 0.0f || delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = delta / mx;
    float hue;
    // The largest channel picks the third of the colour circle, counted in sixths. Pure blue gives
    // 4, which becomes 0.667.
    if (rgb.r >= mx) {
        hue = (rgb.g - rgb.b) / delta;
    } else if (rgb.g >= mx) {
        hue = 2.0f + (rgb.b - rgb.r) / delta;
    } else {
        hue = 4.0f + (rgb.r - rgb.g) / delta;
    }
    hue /= 6.0f;
    // Red with more blue than green comes out negative: (1, 0, 0.5) gives -0.083, which wraps to
    // 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color Color::HSVToRGB(float h, float s, float v, bool hdr) {
    Color c = White;
    if (s == 0.0f) {
        c = {v, v, v, 1.0f};
    } else if (v == 0.0f) {
        c = Black;
    } else {
        // Only the fraction of h matters, so 1.25 means the same hue as 0.25.
        const float hue = (h - std::floor(h)) * 6.0f;
        const int sector = static_cast<int>(std::floor(hue));
        const float f = hue - static_cast<float>(sector);
        // p is the lowest channel, q falls and t rises across the sector. For h = 0.25, s = v = 1,
        // the sector is 1 and f is 0.5, giving (0.5, 1, 0).
        const float p = v * (1.0f - s);
        const float q = v * (1.0f - s * f);
        const float t = v * (1.0f - s * (1.0f - f));
        switch (sector) {
        case 0:
            c = {v, t, p, 1.0f};
            break;
        case 1:
            c = {q, v, p, 1.0f};
            break;
        case 2:
            c = {p, v, t, 1.0f};
            break;
        case 3:
            c = {p, q, v, 1.0f};
            break;
        case 4:
            c = {t, p, v, 1.0f};
            break;
        default:
            c = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        c.r = Mathf::Clamp01(c.r);
        c.g = Mathf::Clamp01(c.g);
        c.b = Mathf::Clamp01(c.b);
    }
    return c;
}

namespace {

int HexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}

} // namespace

bool TryParseHtmlColor(std::string_view text, Color& color) {
    if (text.size() < 2 || text[0] != '#') return false;
    const std::string_view hex = text.substr(1);
    const size_t n = hex.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    int digits[8] = {};
    for (size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) return false;
    }
    int channels[4] = {255, 255, 255, 255};
    if (n <= 4) {
        for (size_t i = 0; i < n; ++i)
            channels[i] = digits[i] * 17;
    } else {
        for (size_t i = 0; i < n / 2; ++i)
            channels[i] = digits[2 * i] * 16 + digits[2 * i + 1];
    }
    // Written only after every digit has passed, so a failed parse leaves the caller's colour
    // alone.
    color = {channels[0] / 255.0f, channels[1] / 255.0f, channels[2] / 255.0f, channels[3] / 255.0f};
    return true;
}

std::ostream& operator<<(std::ostream& out, const Color& c) {
    char buffer[128];
    // Formatting in a buffer keeps the three decimals independent of the stream's precision;
    // longer text is cut to fit.
    std::snprintf(buffer, sizeof buffer, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(c.r),
                  static_cast<double>(c.g), static_cast<double>(c.b), static_cast<double>(c.a));
    return out << buffer;
}

} // namespace fig
