// Feeds arbitrary bytes to the WAV decoder and the clip conversion behind it.
#include "platform/audio/AudioClip.h"
#include "platform/audio/WavDecoder.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    std::string error;
    if (const auto pcm = fig::WavDecoder::Decode(bytes, error))
        if (pcm->samples.empty() || pcm->FrameCount() <= 0) __builtin_trap();
    error.clear();
    (void)fig::AudioClip::Decode(bytes, error);
    return 0;
}
