/*
 * Parses a RIFF/WAVE buffer into PCM samples and their format, or gives a reason for refusing it.
 * Decode checks the header, ReadChunks cuts the body into bounded spans, and Decode then walks
 * those in file order. ReadFormat has to come before ReadData, which needs the frame size to count
 * whole frames. The first data chunk ends the walk. ReadU16, ReadU32, HasTag and PrintableTag do
 * not check bounds, so their callers test the size first.
 */
#include "platform/audio/WavDecoder.h"

#include <cstring>

namespace fig {

namespace {

constexpr uint16_t FormatPcm = 1;
constexpr uint16_t FormatExtensible = 0xFFFE;

uint16_t ReadU16(std::span<const uint8_t> bytes, size_t at) {
    // Assembled low byte first, whatever the host's byte order: 0x44 0xAC gives 0xAC44, which is
    // 44100.
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

uint32_t ReadU32(std::span<const uint8_t> bytes, size_t at) {
    // The upper half is widened to 32 bits before the shift, which would otherwise overflow a
    // signed int for values from 0x8000 up.
    return uint32_t(ReadU16(bytes, at)) | uint32_t(ReadU16(bytes, at + 2)) << 16;
}

bool HasTag(std::span<const uint8_t> bytes, size_t at, const char* tag) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The four tag bytes, with '?' for any that is not printable (the tag goes into a log).
std::string PrintableTag(std::span<const uint8_t> bytes, size_t at) {
    std::string tag;
    for (size_t i = at; i < at + 4; ++i) tag += bytes[i] >= 0x20 && bytes[i] < 0x7F ? char(bytes[i]) : '?';
    return tag;
}

// The body is a view into the caller's bytes, not a copy, so a chunk must not outlive them. Chunks
// of other kinds keep both flags false and are skipped by Decode.
struct Chunk {
    std::span<const uint8_t> body;
    bool isFormat = false;
    bool isData = false;
};

// Fills `pcm` from a "fmt " chunk body; false with the reason when it is not supported.
bool ReadFormat(std::span<const uint8_t> body, WavPcm& pcm, std::string& error) {
    if (body.size() < 16) {
        error = "format chunk too short";
        return false;
    }
    uint16_t format = ReadU16(body, 0);
    if (format == FormatExtensible) {
        // The sub-format GUID fills bytes 24 to 39 of the body, hence the minimum of 40.
        if (body.size() < 40) {
            error = "extensible format chunk too short";
            return false;
        }
        format = ReadU16(body, 24); // first two bytes of the sub-format GUID
    }
    if (format != FormatPcm) {
        error = "not PCM (format " + std::to_string(format) + ")";
        return false;
    }
    pcm.channels = ReadU16(body, 2);
    const uint32_t frequency = ReadU32(body, 4);
    const uint16_t blockAlign = ReadU16(body, 12);
    pcm.bitsPerSample = ReadU16(body, 14);
    // The chain stops at the first failing field, so the error names just that one.
    if (pcm.channels == 0) error = "no channels";
    else if (pcm.channels > 2) error = std::to_string(pcm.channels) + " channels (only mono and stereo)";
    else if (pcm.bitsPerSample != 8 && pcm.bitsPerSample != 16)
        error = std::to_string(pcm.bitsPerSample) + "-bit samples (only 8 and 16)";
    else if (frequency < uint32_t(WavDecoder::MinFrequency) || frequency > uint32_t(WavDecoder::MaxFrequency))
        error = "sample rate " + std::to_string(frequency) + " Hz out of range";
    else if (blockAlign != pcm.BytesPerFrame())
        error = "block size " + std::to_string(blockAlign) + " does not match the format";
    // The error string doubles as the failure flag, so it must be empty on entry; Load passes a
    // fresh one.
    if (!error.empty()) return false;
    // The range check above was made on the unsigned value, so this cast cannot turn negative.
    pcm.frequency = int(frequency);
    return true;
}

// Splits the RIFF body into chunks; false with the reason when a chunk runs past the end.
bool ReadChunks(std::span<const uint8_t> riff, std::vector<Chunk>& chunks, std::string& error) {
    size_t at = 0;
    // Fewer than 8 bytes cannot hold a tag and a size, so such a remainder is ignored.
    while (riff.size() - at >= 8) {
        const uint32_t size = ReadU32(riff, at + 4);
        // Compared with the space left rather than by adding to the offset, so a huge size cannot
        // overflow the sum. The loop test guarantees that the subtraction of 8 does not wrap.
        if (size > riff.size() - at - 8) {
            error = "chunk '" + PrintableTag(riff, at) + "' is larger than the file";
            return false;
        }
        chunks.push_back({riff.subspan(at + 8, size), HasTag(riff, at, "fmt "), HasTag(riff, at, "data")});
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes. If the
        // last pad byte is absent, the offset ends one past the body, and the loop test would wrap
        // without the break below.
        at += 8 + size + (size & 1);
        if (at > riff.size()) break; // a missing pad byte after the last chunk
    }
    return true;
}

bool ReadData(std::span<const uint8_t> body, WavPcm& pcm, std::string& error) {
    if (body.size() > WavDecoder::MaxDataBytes) {
        error = "data chunk too large (" + std::to_string(body.size()) + " bytes)";
        return false;
    }
    // Integer division drops an incomplete last frame: 10 bytes with 4-byte frames give 2 frames,
    // and 8 bytes are copied.
    const size_t frames = body.size() / size_t(pcm.BytesPerFrame());
    if (frames == 0) {
        error = "no samples";
        return false;
    }
    pcm.samples.assign(body.begin(), body.begin() + std::ptrdiff_t(frames * size_t(pcm.BytesPerFrame())));
    return true;
}

} // namespace

std::optional<WavPcm> WavDecoder::Decode(std::span<const uint8_t> bytes, std::string& error) {
    // The length test comes first because the tag comparisons read up to byte 12.
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    const uint32_t riffSize = ReadU32(bytes, 4);
    // The RIFF size excludes the first 8 bytes but includes the WAVE tag. A 44-byte file may state
    // at most 36, leaving 32 bytes of chunks; below 4, the subtraction for the span would wrap.
    // Bytes beyond the stated size are ignored.
    if (riffSize < 4 || riffSize > bytes.size() - 8) {
        error = "truncated (RIFF size " + std::to_string(riffSize) + ", file " +
                std::to_string(bytes.size()) + " bytes)";
        return std::nullopt;
    }
    std::vector<Chunk> chunks;
    if (!ReadChunks(bytes.subspan(12, riffSize - 4), chunks, error)) return std::nullopt;
    WavPcm pcm;
    bool haveFormat = false;
    for (const Chunk& chunk : chunks) {
        // Later format chunks are skipped, so the first one decides how the data is read.
        if (chunk.isFormat && !haveFormat) {
            if (!ReadFormat(chunk.body, pcm, error)) return std::nullopt;
            haveFormat = true;
        } else if (chunk.isData) {
            if (!haveFormat) {
                error = "data chunk before the format chunk";
                return std::nullopt;
            }
            if (!ReadData(chunk.body, pcm, error)) return std::nullopt;
            return pcm;
        }
    }
    // Reached only when no data chunk was found, including when the body holds no chunks.
    error = haveFormat ? "no data chunk" : "no format chunk";
    return std::nullopt;
}

} // namespace fig
