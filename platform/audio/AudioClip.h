#pragma once
// AudioClip: a sound asset decoded from a WAV file (see WavDecoder) and converted once to the
// mixer's format. Loads by name through Resources ("Click" -> resources/Click.wav); a file that
// cannot be used is refused with an error naming it, and nothing plays.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/audio/AudioMixer.h"
#include "platform/core/Object.h"
#include "platform/core/TypeRegistry.h"

namespace fig {

class AudioClip final : public Object {
    FIG_OBJECT(AudioClip, Object)
public:
    AudioClip() = default;

    // The clip of WAV bytes, or null with `error` set to the reason.
    static std::unique_ptr<AudioClip> Decode(std::span<const uint8_t> wav, std::string& error);
    // The clip of the WAV bytes of `asset`, named after its file name without the extension; throws
    // std::runtime_error naming the asset when they cannot be used.
    static std::unique_ptr<AudioClip> Load(std::span<const uint8_t> wav, std::string_view asset);

    // Seconds, channels and sample rate as stored in the file.
    float Length() const { return m_frequency > 0 ? float(m_frames) / float(m_frequency) : 0.0f; }
    int Channels() const { return m_channels; }
    int Frequency() const { return m_frequency; }

    // The samples in the mixer's format (null for an empty clip).
    const std::shared_ptr<const AudioSamples>& MixerSamples() const { return m_samples; }

private:
    int m_channels = 0;
    int m_frequency = 0;
    int m_frames = 0;
    std::shared_ptr<const AudioSamples> m_samples;
};

} // namespace fig
