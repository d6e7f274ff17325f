/*
 * Converts between list indices and colours, and finds which indices appear under a screen
 * rectangle. TextureBlockOf turns the rectangle into a clipped block of texture pixels, and
 * ReadIndices scans that block, decoding each pixel back to an index.
 */
#include "editor/scene/SelectionIdImage.h"

#include <algorithm>
#include <cmath>

namespace fig::editor {

Color32 EncodeSelectionId(uint32_t id) {
    return Color32(uint8_t((id >> 16) & 0xFF), uint8_t((id >> 8) & 0xFF), uint8_t(id & 0xFF), 255);
}

uint32_t DecodeSelectionId(Color32 color) {
    return (uint32_t(color.r) << 16) | (uint32_t(color.g) << 8) | color.b;
}

namespace {

// The pixel span [first, last) of the coordinate range [low, high], at least the pixel low lies in.
void Span(float low, float high, int size, int& first, int& count) {
    // The end is kept at least one past the start, so low = high = 5.0 gives pixel 5 alone, and
    // 2.5 to 4.2 gives pixels 2, 3 and 4. With size 4, low = high = 4 is clipped to a count of 0.
    const float begin = std::floor(low);
    const float end = std::max(begin + 1.0f, std::ceil(high));
    const float clippedBegin = std::max(begin, 0.0f), clippedEnd = std::min(end, float(size));
    first = int(clippedBegin);
    count = clippedEnd > clippedBegin ? int(clippedEnd - clippedBegin) : 0;
}

} // namespace

PixelBlock TextureBlockOf(Vector2 screenMin, Vector2 screenMax, const Rect& cameraPixelRect, int textureWidth,
                          int textureHeight) {
    PixelBlock block;
    // Written as a negated test so that a NaN width or height is rejected too.
    if (!(cameraPixelRect.width > 0 && cameraPixelRect.height > 0) || textureWidth <= 0 || textureHeight <= 0)
        return block;
    const float sx = float(textureWidth) / cameraPixelRect.width,
                sy = float(textureHeight) / cameraPixelRect.height;
    const float x0 = (std::min(screenMin.x, screenMax.x) - cameraPixelRect.x) * sx;
    const float x1 = (std::max(screenMin.x, screenMax.x) - cameraPixelRect.x) * sx;
    const float y0 = (std::min(screenMin.y, screenMax.y) - cameraPixelRect.y) * sy;
    const float y1 = (std::max(screenMin.y, screenMax.y) - cameraPixelRect.y) * sy;
    // Must come before Span, because converting a NaN to int is undefined.
    if (!std::isfinite(x0) || !std::isfinite(x1) || !std::isfinite(y0) || !std::isfinite(y1)) return block;
    Span(x0, x1, textureWidth, block.x, block.width);
    Span(y0, y1, textureHeight, block.y, block.height);
    if (block.width == 0 || block.height == 0) block = PixelBlock();
    return block;
}

bool SelectionIdImage::Validate() const {
    return width > 0 && height > 0 && pixels.size() == size_t(width) * size_t(height);
}

void SelectionIdImage::ReadIndices(const PixelBlock& block, size_t candidateCount, std::vector<uint32_t>& out,
                                   std::vector<uint8_t>& seen) const {
    if (!Validate() || candidateCount == 0) return;
    const int x0 = std::max(block.x, 0), y0 = std::max(block.y, 0);
    const int x1 = std::min(block.x + block.width, width), y1 = std::min(block.y + block.height, height);
    seen.assign(candidateCount, 0);
    size_t found = 0;
    for (int y = y0; y < y1; ++y) {
        const Color32* row = pixels.data() + size_t(y) * size_t(width);
        for (int x = x0; x < x1; ++x) {
            const uint32_t id = DecodeSelectionId(row[x]);
            // The range check comes before the lookup, which keeps id - 1 inside seen. White
            // decodes to 16777215, so with 50 candidates the background is skipped here.
            if (id == 0 || id > candidateCount || seen[id - 1]) continue;
            seen[id - 1] = 1;
            out.push_back(id - 1);
            if (++found == candidateCount) return;
        }
    }
}

} // namespace fig::editor
