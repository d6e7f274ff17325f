#pragma once
// AudioMixer: the one SDL audio device and the voices it mixes. The device (float stereo at
// Frequency) opens on the first Start, starting SDL's audio subsystem if needed; SDL_AUDIODRIVER
// picks the driver ("dummy" when headless: it consumes samples in real time, so voices still end).
// SDL's audio thread mixes every voice in its callback; the voice list is guarded by a lock.
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace fig {

// Interleaved stereo float samples at AudioMixer::Frequency.
using AudioSamples = std::vector<float>;

class AudioMixer {
public:
    static constexpr int Frequency = 48000;
    static constexpr int Channels = 2;

    // Lives until the process ends, so that sources destroyed late can still stop their voices.
    static AudioMixer& Instance();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Plays the samples once at `volume`; the voice id, or 0 when there is no audio device.
    uint64_t Start(std::shared_ptr<const AudioSamples> samples, float volume);
    void Stop(uint64_t voice);
    bool IsPlaying(uint64_t voice) const;

private:
    struct Voice {
        uint64_t id = 0;
        std::shared_ptr<const AudioSamples> samples;
        size_t position = 0; // next sample index
        float volume = 1;
    };

    AudioMixer() = default;
    bool EnsureDevice();
    static void Callback(void* mixer, uint8_t* stream, int length);
    void Mix(float* out, size_t count);

    mutable std::mutex m_lock;
    std::vector<Voice> m_voices;
    uint64_t m_nextId = 1;
    uint32_t m_device = 0;
    bool m_failureLogged = false;
};

} // namespace fig
