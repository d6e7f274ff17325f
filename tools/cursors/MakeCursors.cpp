// make_cursors <resources folder>: writes the scene view's cursors, Ulm_Eye.png (orbiting),
// Ulm_Hand.png (panning) and Ulm_FreeMove.png (free flight): white shapes with a dark outline on
// a transparent 32 x 32 square, hot spot in the middle. Each shape is a signed distance (negative
// inside) built from discs, capsules and convex polygons; pixels are blended by that distance, so
// the edges stay smooth.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>

#include "platform/render/PngCodec.h"

namespace {

constexpr int kSize = 32;
constexpr float kOutline = 1.5f; // dark rim around the white shape, in pixels

struct P {
    float x, y;
};
using Shape = std::function<float(P)>;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float Disc(P p, P c, float r) { return Length(p.x - c.x, p.y - c.y) - r; }

float Capsule(P p, P a, P b, float r) {
    const float dx = b.x - a.x, dy = b.y - a.y;
    const float t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return Length(p.x - (a.x + t * dx), p.y - (a.y + t * dy)) - r;
}

// A convex polygon given counter-clockwise. Inside, the largest signed distance to its edges'
// lines; outside, the distance to the nearest edge (the lines alone would run on past the corners).
float Convex(P p, std::initializer_list<P> corners) {
    float inside = -1e9f, outside = 1e9f;
    const P* c = corners.begin();
    const size_t n = corners.size();
    for (size_t i = 0; i < n; ++i) {
        const P a = c[i], b = c[(i + 1) % n];
        const float ex = b.x - a.x, ey = b.y - a.y;
        inside = std::max(inside, ((p.x - a.x) * ey - (p.y - a.y) * ex) / Length(ex, ey));
        outside = std::min(outside, Capsule(p, a, b, 0));
    }
    return inside > 0 ? outside : inside;
}

// An open eye: the almond's rim as a stroke, and the iris.
float Eye(P p) {
    const float lens = std::max(Disc(p, {16, 7.75f}, 16.25f), Disc(p, {16, 24.25f}, 16.25f));
    return std::min(std::abs(lens) - 1.25f, Disc(p, {16, 16}, 4.5f));
}

// An open hand, fingers up: palm, four fingers and the thumb.
float Hand(P p) {
    float d = Convex(p, {{11.5f, 7}, {20.5f, 7}, {20.5f, 14}, {11.5f, 14}}) - 3.5f; // rounded palm
    const float fingers[][2] = {{9.5f, 23}, {14, 27}, {18.5f, 27}, {23, 23}};
    for (const auto& f : fingers) d = std::min(d, Capsule(p, {f[0], 14}, {f[0], f[1]}, 1.5f));
    return std::min(d, Capsule(p, {10, 9}, {4.5f, 15}, 1.6f));
}

// Arrows in four directions about the middle.
float FourArrows(P p) {
    float d = std::min(Capsule(p, {7, 16}, {25, 16}, 1.25f), Capsule(p, {16, 7}, {16, 25}, 1.25f));
    d = std::min(d, Convex(p, {{16, 30}, {12, 25}, {20, 25}}));
    d = std::min(d, Convex(p, {{16, 2}, {20, 7}, {12, 7}}));
    d = std::min(d, Convex(p, {{2, 16}, {7, 12}, {7, 20}}));
    return std::min(d, Convex(p, {{30, 16}, {25, 20}, {25, 12}}));
}

fig::Image Draw(const Shape& shape) {
    fig::Image image;
    image.width = image.height = kSize;
    image.pixels.resize(size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float d = shape({x + 0.5f, y + 0.5f});
            const float white = std::clamp(0.5f - d, 0.0f, 1.0f);
            const float covered = std::clamp(0.5f - (d - kOutline), 0.0f, 1.0f);
            const auto grey = uint8_t(std::lround(24 + white * (255 - 24)));
            image.pixels[size_t(y * kSize + x)] = fig::Color32(grey, grey, grey, uint8_t(std::lround(covered * 255)));
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_cursors <resources folder>\n");
        return 2;
    }
    // Row 0 is the bottom of the image.
    const std::pair<const char*, Shape> cursors[] = {{"Ulm_Eye", Eye}, {"Ulm_Hand", Hand}, {"Ulm_FreeMove", FourArrows}};
    for (const auto& [name, shape] : cursors) {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / (std::string(name) + ".png");
        std::string error;
        if (!fig::PngCodec::WriteFile(file, Draw(shape), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
