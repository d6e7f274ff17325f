// make_scene_controls <folder>: writes the icons of the touch scene input's mode buttons, one PNG of
// 128 x 128 pixels each: a white glyph drawn as strokes on a dark, slightly transparent disc, so that
// every button reads the same on any scene. Stroke edges are blended by their distance to the stroke.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/PngCodec.h"

namespace {

constexpr int kSize = 128;
// Strokes are 10 pixels wide.
constexpr float kHalfStroke = 5.0f;
// Leaves a margin of about 2 pixels to the image edge, room for the disc's soft rim.
constexpr float kDiscRadius = 62.0f;
constexpr float kPi = 3.14159265f;

// End points in pixels of the 128 x 128 icon. Two equal ends make a round dot.
struct Stroke {
    float x0, y0, x1, y1;
};
using Glyph = std::vector<Stroke>;

// Projects the point onto the segment and clamps to its ends, which gives strokes round caps. For
// the stroke (28,64)-(100,64) and the point (10,64), t is -0.25, clamped to 0, and the distance is
// 18.
float DistanceToStroke(float px, float py, const Stroke& s) {
    const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    // The lower bound avoids dividing by zero for a dot, whose two ends coincide.
    const float lengthSq = std::max(dx * dx + dy * dy, 1e-6f);
    const float t = std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / lengthSq, 0.0f, 1.0f);
    const float ex = px - (s.x0 + t * dx), ey = py - (s.y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

// An arc about (cx, cy) from angle a0 to a1 (degrees, counter-clockwise) as short strokes.
void Arc(Glyph& g, float cx, float cy, float r, float a0, float a1) {
    constexpr int kSteps = 24;
    // Neighbouring strokes share an end point, so their round caps close the joints. A full circle
    // is cut into steps of 15 degrees.
    for (int i = 0; i < kSteps; ++i) {
        const float t0 = (a0 + (a1 - a0) * float(i) / kSteps) * kPi / 180;
        const float t1 = (a0 + (a1 - a0) * float(i + 1) / kSteps) * kPi / 180;
        g.push_back({cx + r * std::cos(t0), cy + r * std::sin(t0), cx + r * std::cos(t1), cy + r * std::sin(t1)});
    }
}

// An arrowhead at (x, y) pointing along angle a (degrees).
void Head(Glyph& g, float x, float y, float a) {
    // Two barbs of 14 pixels run back from the tip, 150 degrees to either side of the direction.
    // For a = 0 at (100, 64) they end near (87.9, 71) and (87.9, 57).
    for (const float side : {150.0f, -150.0f}) {
        const float t = (a + side) * kPi / 180;
        g.push_back({x, y, x + 14 * std::cos(t), y + 14 * std::sin(t)});
    }
}

Glyph Orbit() {
    Glyph g;
    Arc(g, 64, 64, 30, 20, 320);
    // Sits on the arc's start at 20 degrees. The direction -70 is the tangent there, pointing into
    // the 60-degree gap.
    Head(g, 64 + 30 * std::cos(20 * kPi / 180), 64 + 30 * std::sin(20 * kPi / 180), -70);
    g.push_back({64, 64, 64, 64});
    return g;
}

Glyph View() {
    Glyph g;
    // The two arcs bulge in opposite directions and meet near (34, 64) and (94, 64), forming a
    // closed lens around the small circle.
    Arc(g, 64, 34, 42, 45, 135);
    Arc(g, 64, 94, 42, 225, 315);
    Arc(g, 64, 64, 10, 0, 360);
    return g;
}

Glyph Pan() {
    Glyph g{{64, 28, 64, 100}, {28, 64, 100, 64}};
    Head(g, 64, 100, 90);
    Head(g, 64, 28, -90);
    Head(g, 100, 64, 0);
    Head(g, 28, 64, 180);
    return g;
}

Glyph BoxSelection() {
    Glyph g;
    const float lo = 34, hi = 94, dash = 12;
    // Dashes start at 34, 58 and 82 and are 12 long, so the last ends exactly at 94 and the
    // corners of the square are closed. Each pass adds one dash to all four sides.
    for (float p = lo; p < hi; p += 2 * dash) {
        const float q = std::min(p + dash, hi);
        g.insert(g.end(), {{p, lo, q, lo}, {p, hi, q, hi}, {lo, p, lo, q}, {hi, p, hi, q}});
    }
    return g;
}

Glyph Cancel() {
    return {{40, 40, 88, 88}, {40, 88, 88, 40}};
}

Glyph Focus() {
    Glyph g;
    for (const float x : {34.0f, 94.0f})
        for (const float y : {34.0f, 94.0f}) {
            // The arms point towards the centre: from 34 to 48 and from 94 back to 80, leaving an
            // open bracket at each corner.
            const float sx = x < 64 ? 14.0f : -14.0f, sy = y < 64 ? 14.0f : -14.0f;
            g.push_back({x, y, x + sx, y});
            g.push_back({x, y, x, y + sy});
        }
    g.push_back({64, 64, 64, 64});
    return g;
}

// Neighbouring strokes share end points, so the round caps join them into continuous outlines.
Glyph ResetPosition() {
    return {{32, 62, 64, 94}, {64, 94, 96, 62}, {42, 70, 42, 34}, {86, 70, 86, 34}, {42, 34, 86, 34},
            {58, 34, 58, 54}, {70, 34, 70, 54}, {58, 54, 70, 54}};
}

fig::Image Draw(const Glyph& glyph) {
    fig::Image image;
    image.width = image.height = kSize;
    image.pixels.resize(size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            float nearest = 1e9f;
            // Only the nearest stroke counts, so crossings and joints are no brighter than a
            // single stroke. An empty glyph leaves the distance huge and the ink 0.
            for (const Stroke& s : glyph) nearest = std::min(nearest, DistanceToStroke(px, py, s));
            // Full ink up to 4.5 pixels from the stroke, none from 5.5 on, and half at exactly 5.
            const float ink = std::clamp(kHalfStroke + 0.5f - nearest, 0.0f, 1.0f);
            const float fromCentre = std::hypot(px - 64, py - 64);
            const float disc = std::clamp(kDiscRadius + 0.5f - fromCentre, 0.0f, 1.0f);
            const float shade = 40 + ink * (255 - 40);
            // The maximum keeps the glyph opaque, while the bare disc has alpha 204. Outside both,
            // alpha is 0.
            const float alpha = std::max(disc * 0.8f, ink) * 255;
            const auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 255.0f))); };
            image.pixels[size_t(y * kSize + x)] = fig::Color32(byte(shade), byte(shade), byte(shade), byte(alpha));
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_scene_controls <folder>\n");
        return 2;
    }
    // The names become the file names, so renaming an entry renames its PNG.
    const std::pair<const char*, Glyph> icons[] = {
        {"Orbit", Orbit()},   {"View", View()},   {"Pan", Pan()},
        {"BoxSelection", BoxSelection()}, {"Cancel", Cancel()}, {"Focus", Focus()},
        {"ResetPosition", ResetPosition()},
    };
    for (const auto& [name, glyph] : icons) {
        const std::filesystem::path file = std::filesystem::path(argv[1]) / (std::string(name) + ".png");
        std::string error;
        // Stops at the first failure with code 1; icons written before it stay in the folder.
        if (!fig::PngCodec::WriteFile(file, Draw(glyph), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
