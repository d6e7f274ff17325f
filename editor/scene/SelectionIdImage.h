#pragma once
// SelectionIdImage: the picking maths over an off-screen image in which renderer i is drawn flat in
// the colour of id i + 1 (red bits 16-23, green 8-15, blue 0-7, alpha 255). 0 stands for no object;
// the white background decodes to an id beyond any list. Pixels are rows from the bottom up, as
// read back from a render texture. Nothing here allocates except the caller's output and scratch.
#include "platform/math/Color32.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <span>
#include <vector>

namespace fig::editor {

Color32 EncodeSelectionId(uint32_t id);
uint32_t DecodeSelectionId(Color32 color);

// A block of texture pixels, x and y from the bottom left.
struct PixelBlock {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PixelBlock&, const PixelBlock&) = default;
};

// The texture pixels under the screen rectangle [screenMin, screenMax] of a camera whose pixel
// rectangle the texture covers whole, clipped to the texture. A rectangle narrower than a pixel
// still covers the pixel it lies in, so a click reads exactly one pixel. Empty when the rectangle
// lies outside the texture, the camera rectangle is empty or the texture has no pixels.
PixelBlock TextureBlockOf(Vector2 screenMin, Vector2 screenMax, const Rect& cameraPixelRect, int textureWidth,
                          int textureHeight);

struct SelectionIdImage {
    std::span<const Color32> pixels;
    int width = 0;
    int height = 0;

    // True when the size is positive and matches the pixel count.
    bool Validate() const;
    // Appends to out, in the order first met scanning the block row by row, each index below
    // candidateCount whose id the block holds, once. Stops as soon as every candidate was found.
    // `seen` is scratch of the caller's. Does nothing when Validate fails.
    void ReadIndices(const PixelBlock& block, size_t candidateCount, std::vector<uint32_t>& out,
                     std::vector<uint8_t>& seen) const;
};

} // namespace fig::editor
