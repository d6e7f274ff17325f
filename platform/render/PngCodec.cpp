#include "platform/render/PngCodec.h"

#include <cstring>
#include <fstream>
#include <iterator>

// The decoder is compiled here, PNG only and with the engine's size limit, so that sanitizer and
// fuzz builds instrument it like the rest of the engine.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#define STBI_NO_HDR
#define STBI_NO_LINEAR
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#elif defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#endif
#include <stb_image.h>
#include <stb_image_write.h>
#if defined(__clang__)
#pragma clang diagnostic pop
#elif defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace fig {

static_assert(STBI_MAX_DIMENSIONS == PngCodec::MaxDimension, "the decoder's own limit backs up the codec's");

namespace {

void FlipRows(const uint8_t* source, int width, int height, Color32* out) {
    const size_t rowBytes = size_t(width) * 4;
    for (int y = 0; y < height; ++y)
        std::memcpy(reinterpret_cast<uint8_t*>(out) + size_t(height - 1 - y) * rowBytes, source + size_t(y) * rowBytes,
                    rowBytes);
}

void AppendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

uint32_t ReadBigEndian32(const uint8_t* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Walks the chunk list up to IEND and checks that every chunk lies inside the file. The decoder
// trusts chunk lengths, and a length past the end makes it form pointers outside the buffer.
bool ChunksFitInFile(std::span<const uint8_t> bytes, size_t offset, std::string& error) {
    constexpr size_t chunkOverhead = 12; // length, type, CRC
    for (int index = 0; offset < bytes.size(); ++index) {
        const size_t remaining = bytes.size() - offset;
        const uint32_t length = remaining >= 4 ? ReadBigEndian32(bytes.data() + offset) : 0;
        if (remaining < chunkOverhead || length > remaining - chunkOverhead) {
            error = "damaged PNG: chunk " + std::to_string(index) + " runs past the end of the file";
            return false;
        }
        if (std::memcmp(bytes.data() + offset + 4, "IEND", 4) == 0) return true;
        offset += chunkOverhead + length;
    }
    error = "damaged PNG: the file ends without an IEND chunk";
    return false;
}

// Reads the IHDR chunk's width and height, which are unsigned 32-bit in the file.
bool ReadHeaderSize(std::span<const uint8_t> bytes, uint32_t& width, uint32_t& height, std::string& error) {
    constexpr size_t headerEnd = 8 + 8 + 13; // signature, chunk length and type, IHDR data
    if (bytes.size() < headerEnd || ReadBigEndian32(bytes.data() + 8) != 13 ||
        std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        error = "damaged PNG header: the file does not start with an IHDR chunk";
        return false;
    }
    width = ReadBigEndian32(bytes.data() + 16);
    height = ReadBigEndian32(bytes.data() + 20);
    return true;
}

std::string SizeText(uint32_t width, uint32_t height) {
    return std::to_string(width) + " \u00D7 " + std::to_string(height) + " pixels";
}

// The decoder's failure reason is per thread and some of its failure paths set none, so it is
// cleared before each call, and a call that fails without one says so instead of reading null.
void ClearFailureReason() { stbi__g_failure_reason = nullptr; }

std::string FailureReason() {
    const char* reason = stbi_failure_reason();
    return reason && *reason ? reason : "the decoder gives no reason";
}

} // namespace

bool PngCodec::Decode(std::span<const uint8_t> bytes, Image& out, std::string& error) {
    if (bytes.size() > size_t(INT32_MAX)) {
        error = "the file is too large";
        return false;
    }
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int length = int(bytes.size());
    int width = 0, height = 0, channels = 0;
    static constexpr uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < sizeof signature || std::memcmp(bytes.data(), signature, sizeof signature) != 0) {
        error = "not a PNG file";
        return false;
    }
    if (!ChunksFitInFile(bytes, sizeof signature, error)) return false;
    uint32_t fileWidth = 0, fileHeight = 0;
    if (!ReadHeaderSize(bytes, fileWidth, fileHeight, error)) return false;
    if (fileWidth == 0 || fileHeight == 0) {
        error = "damaged PNG header: the image is " + SizeText(fileWidth, fileHeight);
        return false;
    }
    // Checked here, not left to the decoder, whose refusal would not say what is too large.
    if (fileWidth > uint32_t(MaxDimension) || fileHeight > uint32_t(MaxDimension)) {
        error = "the image is " + SizeText(fileWidth, fileHeight) + ", over the " + std::to_string(MaxDimension) +
                " limit";
        return false;
    }
    ClearFailureReason();
    if (!stbi_info_from_memory(data, length, &width, &height, &channels)) {
        error = "damaged PNG header (" + FailureReason() + ")";
        return false;
    }
    ClearFailureReason();
    stbi_uc* pixels = stbi_load_from_memory(data, length, &width, &height, &channels, 4);
    if (!pixels) {
        error = "damaged PNG data (" + FailureReason() + ")";
        return false;
    }
    out.width = width;
    out.height = height;
    out.pixels.resize(size_t(width) * size_t(height));
    FlipRows(pixels, width, height, out.pixels.data());
    stbi_image_free(pixels);
    return true;
}

bool PngCodec::Encode(const Image& image, std::vector<uint8_t>& out, std::string& error) {
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != size_t(image.width) * size_t(image.height)) {
        error = "the image is empty or its pixel count does not match its size";
        return false;
    }
    std::vector<Color32> topDown(image.pixels.size());
    FlipRows(reinterpret_cast<const uint8_t*>(image.pixels.data()), image.width, image.height, topDown.data());
    out.clear();
    if (!stbi_write_png_to_func(&AppendBytes, &out, image.width, image.height, 4, topDown.data(), image.width * 4)) {
        error = "the PNG encoder failed";
        return false;
    }
    return true;
}

bool PngCodec::ReadFile(const std::filesystem::path& file, Image& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return false;
    }
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!Decode(bytes, out, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

bool PngCodec::WriteFile(const std::filesystem::path& file, const Image& image, std::string& error) {
    std::vector<uint8_t> bytes;
    if (!Encode(image, bytes, error)) {
        error = file.string() + ": " + error;
        return false;
    }
    std::ofstream outFile(file, std::ios::binary | std::ios::trunc);
    outFile.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    outFile.close();
    if (!outFile) {
        error = file.string() + ": cannot be written";
        return false;
    }
    return true;
}

} // namespace fig
