/*
 * Turns indexed triangles into shaded pixels and then into an 8-bit image. Draw projects the
 * corners of each triangle to pixel coordinates and hands them to DrawTriangle, which culls back
 * faces, tests each covered pixel against the depth buffer and passes the visible ones to Shade.
 * Depth and colour persist between Draw calls, so meshes can come in any order, but there is no
 * reset: a new picture needs a new object. Rgb reads the accumulated colours at the end and
 * changes nothing.
 */
#include "tools/mannequin/preview/Rasterizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec4.hpp>
#include <limits>

namespace fig::mannequin {

namespace {

// The three factors add up to 1.16, so a lit colour can exceed 1; EncodeSrgb clamps it only on
// output.
constexpr float kAmbient = 0.22f;
constexpr float kKey = 0.72f;
constexpr float kFill = 0.22f;

// The standard sRGB curve, linear near black and a power above. For example, linear 0.5 encodes to
// about 0.735 and becomes 188.
uint8_t EncodeSrgb(float linear) {
    const float c = std::clamp(linear, 0.0f, 1.0f);
    const float s = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    return static_cast<uint8_t>(std::lround(s * 255.0f));
}

// Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from a
// to b the point p lies.
float Edge(const glm::vec2& a, const glm::vec2& b, const glm::vec2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

} // namespace

// Depth starts at the largest float, so the first surface over a pixel passes the test.
Rasterizer::Rasterizer(int width, int height, const glm::vec3& background)
    : m_width(width), m_height(height),
      m_depth(static_cast<size_t>(width * height), std::numeric_limits<float>::max()),
      m_colour(static_cast<size_t>(width * height), background) {}

void Rasterizer::Draw(const View& view, const std::vector<glm::vec3>& positions,
                      const std::vector<glm::vec3>& normals, const std::vector<uint32_t>& indices,
                      const glm::vec3& colour) {
    // One or two leftover indices at the end are ignored. Each index must be valid in both
    // positions and normals, as neither is checked.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        std::array<Corner, 3> corners;
        bool behind = false;
        for (size_t k = 0; k < 3; ++k) {
            const uint32_t i = indices[t + k];
            const glm::vec4 clip = view.viewProjection * glm::vec4(positions[i], 1.0f);
            // One corner at or behind the eye drops the whole triangle, as there is no clipping.
            // The quotients computed from such a w are then never used.
            behind = behind || clip.w <= 1e-4f;
            const float inverseW = 1.0f / clip.w;
            // Maps -1..1 to the pixel range and flips y, so clip y = 1 lands on row 0.
            corners[k] = {{(clip.x * inverseW * 0.5f + 0.5f) * static_cast<float>(m_width),
                           (0.5f - clip.y * inverseW * 0.5f) * static_cast<float>(m_height)},
                          clip.z * inverseW,
                          inverseW,
                          normals[i]};
        }
        if (!behind) DrawTriangle(view, corners, colour);
    }
}

void Rasterizer::DrawTriangle(const View& view, const std::array<Corner, 3>& c, const glm::vec3& colour) {
    const float area = Edge(c[0].screen, c[1].screen, c[2].screen);
    // Front faces are counter-clockwise in clip space, i.e. clockwise with y pointing down.
    if (area >= 0.0f) return;
    const float left = std::min({c[0].screen.x, c[1].screen.x, c[2].screen.x});
    const float right = std::max({c[0].screen.x, c[1].screen.x, c[2].screen.x});
    const float top = std::min({c[0].screen.y, c[1].screen.y, c[2].screen.y});
    const float bottom = std::max({c[0].screen.y, c[1].screen.y, c[2].screen.y});
    // Clamping to the image keeps the buffer indices in range; a triangle wholly outside leaves an
    // empty loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(left)));
    const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(right)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top)));
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(bottom)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            // Area is negative here, so dividing by it makes the weights positive inside. For
            // corners (0,0), (0,4), (4,0) the area is -16, and the pixel centre (1.5, 1.5) gets
            // the weights 0.25, 0.375 and 0.375.
            const float w0 = Edge(c[1].screen, c[2].screen, p) / area;
            const float w1 = Edge(c[2].screen, c[0].screen, p) / area;
            const float w2 = 1.0f - w0 - w1;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            // Depth after the divide by w is linear on screen, so the plain weights suffice,
            // unlike for the normal.
            const float z = w0 * c[0].depth + w1 * c[1].depth + w2 * c[2].depth;
            if (z >= m_depth[static_cast<size_t>(y * m_width + x)]) continue;
            // Perspective-correct normal.
            const float q0 = w0 * c[0].inverseW, q1 = w1 * c[1].inverseW, q2 = w2 * c[2].inverseW;
            const glm::vec3 n =
                glm::normalize((c[0].normal * q0 + c[1].normal * q1 + c[2].normal * q2) / (q0 + q1 + q2));
            const float light = kAmbient + kKey * std::max(0.0f, glm::dot(n, view.keyLight)) +
                                kFill * std::max(0.0f, glm::dot(n, view.fillLight));
            Shade(x, y, z, colour * light);
        }
    }
}

// Overwrites unconditionally; DrawTriangle has already done the bounds and depth tests.
void Rasterizer::Shade(int x, int y, float depth, const glm::vec3& colour) {
    const size_t at = static_cast<size_t>(y * m_width + x);
    m_depth[at] = depth;
    m_colour[at] = colour;
}

std::vector<uint8_t> Rasterizer::Rgb(int factor) const {
    // Factor must be at least 1. Columns and rows left over by the division are dropped.
    const int w = m_width / factor, h = m_height / factor;
    std::vector<uint8_t> rgb;
    rgb.reserve(static_cast<size_t>(w * h * 3));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            glm::vec3 sum(0.0f);
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    sum += m_colour[static_cast<size_t>((y * factor + dy) * m_width + x * factor + dx)];
                }
            }
            // Averages while the colours are still linear; averaging encoded bytes would darken
            // blended edges.
            const glm::vec3 c = sum / static_cast<float>(factor * factor);
            rgb.insert(rgb.end(), {EncodeSrgb(c.r), EncodeSrgb(c.g), EncodeSrgb(c.b)});
        }
    }
    return rgb;
}

} // namespace fig::mannequin
