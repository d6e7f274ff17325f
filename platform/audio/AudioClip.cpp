/*
 * Turns WAV bytes into a playable clip. Decode has WavDecoder extract the PCM, then ToMixerFormat
 * converts it once through SDL, so the mixer can add samples without converting while it plays.
 * Failures travel up as an error string, which Load turns into an exception. Initialising
 * s_loaderRegistered makes Load reachable through Resources for .wav assets.
 */
#include "platform/audio/AudioClip.h"

#include "platform/audio/WavDecoder.h"
#include "platform/core/Resources.h"

#include <SDL.h>
#include <climits>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace fig {

namespace {

// The PCM converted to the mixer's float stereo at its rate; null with `error` when SDL refuses.
std::shared_ptr<const AudioSamples> ToMixerFormat(const WavPcm& pcm, std::string& error) {
    // Eight-bit WAV samples are unsigned, 16-bit ones signed little-endian; WavDecoder refuses
    // other widths.
    const SDL_AudioFormat format = pcm.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, format, Uint8(pcm.channels), pcm.frequency, AUDIO_F32SYS,
                          AudioMixer::Channels, AudioMixer::Frequency) < 0) {
        error = std::string("conversion failed: ") + SDL_GetError();
        return nullptr;
    }
    // SDL converts in place, so the buffer must hold the largest intermediate size: 1000 bytes
    // with a len_mult of 8 need 8000. The 64-bit product can be compared with INT_MAX before it
    // overflows SDL's int lengths.
    const int64_t capacity = int64_t(pcm.samples.size()) * cvt.len_mult;
    if (capacity > INT_MAX) {
        error = "too long to convert";
        return nullptr;
    }
    // The extra float covers bytes lost when the division by the float size rounds down.
    auto samples = std::make_shared<AudioSamples>(size_t(capacity) / sizeof(float) + 1);
    std::memcpy(samples->data(), pcm.samples.data(), pcm.samples.size());
    cvt.buf = reinterpret_cast<Uint8*>(samples->data());
    cvt.len = int(pcm.samples.size());
    if (SDL_ConvertAudio(&cvt) < 0) {
        error = std::string("conversion failed: ") + SDL_GetError();
        return nullptr;
    }
    // The result can be shorter than the capacity; an uncut tail would play on as part of the
    // sound.
    samples->resize(size_t(cvt.len_cvt) / sizeof(float));
    samples->shrink_to_fit();
    return samples;
}

std::unique_ptr<Object> LoadResource(std::span<const uint8_t> wav, std::string_view asset) {
    return AudioClip::Load(wav, asset);
}

const bool s_loaderRegistered = [] {
    Resources::RegisterLoader(AudioClip::StaticType(), {".wav"}, &LoadResource);
    return true;
}();

} // namespace

FIG_DEFINE_TYPE(AudioClip, t) {}

std::unique_ptr<AudioClip> AudioClip::Decode(std::span<const uint8_t> wav, std::string& error) {
    std::optional<WavPcm> pcm = WavDecoder::Decode(wav, error);
    if (!pcm) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->m_samples = ToMixerFormat(*pcm, error);
    if (!clip->m_samples) return nullptr;
    // These describe the file, not the converted samples: 22050 frames at 22050 Hz give a Length
    // of 1 second, whatever the mixer's rate.
    clip->m_channels = pcm->channels;
    clip->m_frequency = pcm->frequency;
    clip->m_frames = pcm->FrameCount();
    return clip;
}

std::unique_ptr<AudioClip> AudioClip::Load(std::span<const uint8_t> wav, std::string_view asset) {
    std::string error;
    std::unique_ptr<AudioClip> clip = Decode(wav, error);
    if (!clip) throw std::runtime_error(std::string(asset) + ": " + error);
    clip->SetName(std::filesystem::path(asset).stem().string());
    return clip;
}

} // namespace fig
