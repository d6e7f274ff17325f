/*
 * Mixes any number of one-shot voices into one SDL output stream. Start opens the device when
 * needed and appends a voice under m_lock; SDL's audio thread then enters through Callback, and
 * Mix adds each voice, advances it and drops it at its end. Callers hold only ids, so Stop and
 * IsPlaying simply find nothing once a voice has ended.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <cstring>
#include <utility>

namespace fig {

AudioMixer& AudioMixer::Instance() {
    static AudioMixer* mixer = new AudioMixer();
    return *mixer;
}

// After SDL_Quit the old device id is dead: a new one is opened (and stale voices dropped).
bool AudioMixer::EnsureDevice() {
    if (m_device != 0 && SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_PLAYING) return true;
    // Closed before m_lock is taken: SDL waits here for a running callback, and that callback
    // needs the same lock in Mix.
    if (m_device != 0) SDL_CloseAudioDevice(m_device);
    m_device = 0;
    {
        std::lock_guard guard(m_lock);
        m_voices.clear();
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (!std::exchange(m_failureLogged, true)) Log::Warning("Audio could not start: {0}", SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = Frequency;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = Channels;
    wanted.samples = 1024;
    wanted.callback = &AudioMixer::Callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // With no format changes allowed, SDL converts for the hardware itself and the callback gets
    // exactly the wanted float stereo.
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_device == 0) {
        if (!std::exchange(m_failureLogged, true)) Log::Warning("No audio device: {0}", SDL_GetError());
        return false;
    }
    // SDL opens devices paused; the callback does not run until this call.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

uint64_t AudioMixer::Start(std::shared_ptr<const AudioSamples> samples, float volume) {
    // EnsureDevice must run before the guard below, since it locks m_lock itself and the mutex is
    // not recursive.
    if (!samples || samples->empty() || !EnsureDevice()) return 0;
    std::lock_guard guard(m_lock);
    // Ids count up from 1, which leaves 0 free to mean no voice.
    const uint64_t id = m_nextId++;
    m_voices.push_back({id, std::move(samples), 0, volume});
    return id;
}

void AudioMixer::Stop(uint64_t voice) {
    std::lock_guard guard(m_lock);
    std::erase_if(m_voices, [voice](const Voice& v) { return v.id == voice; });
}

bool AudioMixer::IsPlaying(uint64_t voice) const {
    std::lock_guard guard(m_lock);
    return std::any_of(m_voices.begin(), m_voices.end(), [voice](const Voice& v) { return v.id == voice; });
}

void AudioMixer::Callback(void* mixer, uint8_t* stream, int length) {
    // Mix adds to what the buffer holds, so it has to start as silence.
    std::memset(stream, 0, size_t(length));
    static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), size_t(length) / sizeof(float));
}

void AudioMixer::Mix(float* out, size_t count) {
    std::lock_guard guard(m_lock);
    for (Voice& voice : m_voices) {
        const AudioSamples& samples = *voice.samples;
        // Counts are floats, not frames. With 2048 per callback, a voice of 5000 samples gives
        // 2048, 2048 and 904, then is erased below. Position never passes the size, so the
        // subtraction cannot wrap.
        const size_t n = std::min(count, samples.size() - voice.position);
        for (size_t i = 0; i < n; ++i) out[i] += samples[voice.position + i] * voice.volume;
        voice.position += n;
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.position >= v.samples->size(); });
    // Clamped only after summing: two voices at 0.8 make 1.6, which becomes 1.0.
    for (size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace fig
