// make_labels <resources folder>: writes the axis labels of the scene gizmo,
// Corvix.RuntimeHandles.x/.y/.z.png: a white letter on a transparent 32 x 32 square, drawn as
// strokes whose edge pixels are blended by their distance to the stroke so the letter stays smooth
// when the label is scaled down.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/PngCodec.h"

namespace {

constexpr int kSize = 32;
constexpr float kHalfStroke = 2.0f;

struct Stroke {
    float x0, y0, x1, y1;
};

float DistanceToStroke(float px, float py, const Stroke& s) {
    const float dx = s.x1 - s.x0, dy = s.y1 - s.y0;
    const float t = std::clamp(((px - s.x0) * dx + (py - s.y0) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    const float ex = px - (s.x0 + t * dx), ey = py - (s.y0 + t * dy);
    return std::sqrt(ex * ex + ey * ey);
}

fig::Image Letter(const std::vector<Stroke>& strokes) {
    fig::Image image;
    image.width = image.height = kSize;
    image.pixels.resize(size_t(kSize * kSize));
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float nearest = 1e9f;
            for (const Stroke& s : strokes) nearest = std::min(nearest, DistanceToStroke(x + 0.5f, y + 0.5f, s));
            const float coverage = std::clamp(kHalfStroke + 0.5f - nearest, 0.0f, 1.0f);
            image.pixels[size_t(y * kSize + x)] = fig::Color32(255, 255, 255, uint8_t(std::lround(coverage * 255)));
        }
    return image;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_labels <resources folder>\n");
        return 2;
    }
    // Row 0 is the bottom of the image.
    const std::pair<const char*, std::vector<Stroke>> letters[] = {
        {"x", {{8, 6, 24, 26}, {8, 26, 24, 6}}},
        {"y", {{8, 26, 16, 16}, {24, 26, 16, 16}, {16, 16, 16, 6}}},
        {"z", {{8, 26, 24, 26}, {24, 26, 8, 6}, {8, 6, 24, 6}}},
    };
    for (const auto& [name, strokes] : letters) {
        const std::filesystem::path file =
            std::filesystem::path(argv[1]) / (std::string("Corvix.RuntimeHandles.") + name + ".png");
        std::string error;
        if (!fig::PngCodec::WriteFile(file, Letter(strokes), error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
    }
    return 0;
}
