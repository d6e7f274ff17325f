/*
 * Assembles WAV files in memory from a WavLayout: FormatBody and DataBody make the chunk bodies,
 * PutChunk frames them, and Riff wraps the lot. Numbers are stored low byte first whatever the
 * host's byte order. No value is checked, so impossible ones such as zero channels reach the
 * header as given. Tests call Wav for a whole file or combine the parts themselves for unusual
 * chunks.
 */
#pragma once
// Builds WAV files for tests, with every header field open to tampering.
#include <cstdint>
#include <string>
#include <vector>

namespace fig::test {

// The defaults describe a valid file: 100 mono 16-bit frames, so 200 sample bytes and 244 bytes in
// all.
struct WavLayout {
    uint16_t format = 1;
    uint16_t channels = 1;
    uint32_t frequency = 22050;
    uint16_t bitsPerSample = 16;
    uint32_t frames = 100;
    uint8_t fill = 0x40; // every byte of the samples
};

inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    PutU16(out, v & 0xFFFF);
    PutU16(out, v >> 16);
}

inline void PutChunk(std::vector<uint8_t>& out, const char* tag, const std::vector<uint8_t>& body) {
    for (int i = 0; i < 4; ++i) out.push_back(uint8_t(tag[i]));
    PutU32(out, uint32_t(body.size()));
    for (uint8_t byte : body) out.push_back(byte);
    // Chunks start at even offsets. The pad byte is not counted in the size: a 3-byte body says 3
    // but takes 4.
    if (body.size() & 1) out.push_back(0);
}

inline std::vector<uint8_t> FormatBody(const WavLayout& layout) {
    std::vector<uint8_t> body;
    const uint16_t blockAlign = uint16_t(layout.channels * layout.bitsPerSample / 8);
    PutU16(body, layout.format);
    PutU16(body, layout.channels);
    PutU32(body, layout.frequency);
    PutU32(body, layout.frequency * blockAlign);
    PutU16(body, blockAlign);
    PutU16(body, layout.bitsPerSample);
    return body;
}

inline std::vector<uint8_t> DataBody(const WavLayout& layout) {
    // Widened first so that large frame counts do not overflow 32 bits.
    const size_t bytes = size_t(layout.frames) * layout.channels * layout.bitsPerSample / 8;
    return std::vector<uint8_t>(bytes, layout.fill);
}

// RIFF/WAVE around the given chunks (already tagged and sized).
inline std::vector<uint8_t> Riff(const std::vector<uint8_t>& chunks) {
    std::vector<uint8_t> out{'R', 'I', 'F', 'F'};
    // The size leaves out the tag and itself but counts "WAVE": 232 bytes of chunks give 236 in a
    // 244-byte file.
    PutU32(out, uint32_t(chunks.size() + 4));
    out.insert(out.end(), {'W', 'A', 'V', 'E'});
    out.insert(out.end(), chunks.begin(), chunks.end());
    return out;
}

inline std::vector<uint8_t> Wav(const WavLayout& layout) {
    std::vector<uint8_t> chunks;
    PutChunk(chunks, "fmt ", FormatBody(layout));
    PutChunk(chunks, "data", DataBody(layout));
    return Riff(chunks);
}

// Overwrites in place without a bounds check; all four bytes must already exist.
inline void PatchU32(std::vector<uint8_t>& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + size_t(i)] = uint8_t(v >> (8 * i));
}

// Offsets in a file made by Wav().
constexpr size_t RiffSizeAt = 4;
constexpr size_t FormatSizeAt = 16;
// 12 bytes of RIFF header, 24 of format chunk and the 4-byte data tag come before it.
constexpr size_t DataSizeAt = 40;

} // namespace fig::test
