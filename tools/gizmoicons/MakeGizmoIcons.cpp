// make_gizmo_icons <folder>: writes the scene-view icons of objects without geometry of their own
// (light, camera, audio source), 64 x 64 PNGs: a coloured glyph with a dark outline on a clear
// background, so that it reads on light and dark scenes alike. Shapes are signed distance fields;
// edges are blended over one pixel.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/render/PngCodec.h"

namespace {

constexpr int kSize = 64;
constexpr float kOutline = 2.5f;

// Negative inside the shape, in pixels.
using Field = std::function<float(float x, float y)>;

float Circle(float x, float y, float cx, float cy, float r) { return std::hypot(x - cx, y - cy) - r; }

float Box(float x, float y, float cx, float cy, float hx, float hy) {
    const float dx = std::fabs(x - cx) - hx, dy = std::fabs(y - cy) - hy;
    return std::hypot(std::max(dx, 0.0f), std::max(dy, 0.0f)) + std::min(std::max(dx, dy), 0.0f);
}

float Segment(float x, float y, float x0, float y0, float x1, float y1, float halfWidth) {
    const float dx = x1 - x0, dy = y1 - y0;
    const float t = std::clamp(((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(x - (x0 + t * dx), y - (y0 + t * dy)) - halfWidth;
}

// A ring of radius r, width 2 * halfWidth, kept where x > cx (the right half).
float RightArc(float x, float y, float cx, float cy, float r, float halfWidth) {
    const float ring = std::fabs(std::hypot(x - cx, y - cy) - r) - halfWidth;
    return std::max(ring, cx + 2 - x);
}

float Light(float x, float y) {
    float d = Circle(x, y, 32, 32, 11);
    for (int i = 0; i < 8; ++i) {
        const float a = float(i) * 3.14159265f / 4;
        d = std::min(d, Segment(x, y, 32 + 17 * std::cos(a), 32 + 17 * std::sin(a), 32 + 26 * std::cos(a),
                                32 + 26 * std::sin(a), 2.5f));
    }
    return d;
}

float CameraGlyph(float x, float y) {
    const float body = Box(x, y, 26, 32, 16, 11);
    // The lens: a wedge widening to the right.
    const float t = std::clamp((x - 42) / 16, 0.0f, 1.0f);
    const float wedge = std::max({42 - x, x - 58, std::fabs(y - 32) - (5 + 8 * t)});
    const float reel = std::min(Circle(x, y, 18, 48, 6), Circle(x, y, 32, 48, 6));
    return std::min({body, wedge, reel});
}

float AudioSource(float x, float y) {
    const float magnet = Box(x, y, 14, 32, 5, 7);
    const float t = std::clamp((x - 19) / 12, 0.0f, 1.0f);
    const float cone = std::max({19 - x, x - 31, std::fabs(y - 32) - (7 + 10 * t)});
    const float waves = std::min(RightArc(x, y, 31, 32, 11, 2.2f), RightArc(x, y, 31, 32, 21, 2.2f));
    return std::min({magnet, cone, waves});
}

fig::Image Draw(const Field& field, fig::Color32 fill) {
    fig::Image image;
    image.width = image.height = kSize;
    image.pixels.resize(size_t(kSize * kSize));
    const auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = field(x + 0.5f, y + 0.5f);
            const float inside = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float covered = std::clamp(kOutline + 0.5f - d, 0.0f, 1.0f);
            const auto mix = [&](uint8_t c) { return byte(20 + inside * (float(c) - 20)); };
            image.pixels[size_t(y * kSize + x)] = fig::Color32(mix(fill.r), mix(fill.g), mix(fill.b), byte(covered * 255));
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_gizmo_icons <folder>\n");
        return 2;
    }
    const struct {
        const char* name;
        Field field;
        fig::Color32 fill;
    } icons[] = {
        {"CorvixLightGizmoIcon", Light, fig::Color32(255, 214, 64, 255)},
        {"CorvixCameraGizmoIcon", CameraGlyph, fig::Color32(230, 230, 236, 255)},
        {"CorvixAudioSourceGizmoIcon", AudioSource, fig::Color32(120, 200, 255, 255)},
    };
    for (const auto& icon : icons) {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / (std::string(icon.name) + ".png");
        std::string error;
        if (!fig::PngCodec::WriteFile(file, Draw(icon.field, icon.fill), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
