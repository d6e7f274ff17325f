#pragma once
// WavDecoder: reads the PCM samples of a RIFF/WAVE file (8-bit unsigned or 16-bit signed, mono or
// stereo, 1 kHz to 384 kHz; plain PCM or WAVE_FORMAT_EXTENSIBLE with a PCM sub-format). Anything
// else is refused with the reason; nothing is read outside the bytes given.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace fig {

struct WavPcm {
    int channels = 0;
    int frequency = 0;
    int bitsPerSample = 0;
    std::vector<uint8_t> samples; // interleaved, whole frames only, as stored in the file

    int BytesPerFrame() const { return channels * bitsPerSample / 8; }
    int FrameCount() const { return int(samples.size()) / BytesPerFrame(); }
};

class WavDecoder {
public:
    static constexpr int MinFrequency = 1000;
    static constexpr int MaxFrequency = 384000;
    static constexpr uint32_t MaxDataBytes = 16u << 20;

    // The samples, or nothing with `error` set to the reason.
    static std::optional<WavPcm> Decode(std::span<const uint8_t> bytes, std::string& error);
};

} // namespace fig
