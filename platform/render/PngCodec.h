#pragma once
// PNG in and out. Images are RGBA8 with row 0 at the bottom (the engine's pixel (0, 0) is the lower
// left corner), so rows are flipped against the file's top-down order.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color32.h"

namespace fig {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels; // width * height, bottom row first
};

class PngCodec {
public:
    // Largest width or height accepted when decoding; bigger images are refused before any pixel
    // memory is allocated.
    static constexpr int MaxDimension = 8192;

    // Decodes a PNG; false with `error` saying what is wrong (not a PNG, truncated, too large, ...).
    static bool Decode(std::span<const uint8_t> bytes, Image& out, std::string& error);
    static bool Encode(const Image& image, std::vector<uint8_t>& out, std::string& error);
    // Decode / Encode with a file; errors name the file.
    static bool ReadFile(const std::filesystem::path& file, Image& out, std::string& error);
    static bool WriteFile(const std::filesystem::path& file, const Image& image, std::string& error);
};

} // namespace fig
