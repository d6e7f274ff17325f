/*
 * Controls the sounds of one object by mixer voice id; the mixer itself owns the playing voices.
 * Play keeps a single replaceable voice, while PlayOneShot collects ids in a list, and both start
 * through StartSound. Disabling and destruction go through Stop. An id may outlast its sound,
 * because the mixer ignores ids it no longer holds.
 */
#include "platform/audio/AudioSource.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"

#include <algorithm>
#include <utility>

namespace fig {

FIG_DEFINE_TYPE(AudioSource, t) {
    t.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

AudioSource::~AudioSource() { Stop(); }

void AudioSource::SetVolume(float volume) { m_volume = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::Play() {
    // The old sound ends even if StartSound then refuses, in which case m_voice becomes 0.
    AudioMixer::Instance().Stop(m_voice);
    m_voice = StartSound(m_clip.Get(), m_volume);
}

void AudioSource::PlayOneShot(Ref<AudioClip> clip, float volumeScale) {
    // The list grows only in this method, so pruning here keeps ended one-shots from piling up.
    ForgetFinished();
    // The scale has no upper limit: volume 0.5 times 3 starts the voice at 1.5, and the mixer
    // clamps the final sum.
    if (const uint64_t voice = StartSound(clip.Get(), m_volume * std::max(volumeScale, 0.0f)))
        m_oneShots.push_back(voice);
}

void AudioSource::Stop() {
    AudioMixer& mixer = AudioMixer::Instance();
    mixer.Stop(std::exchange(m_voice, 0));
    for (uint64_t voice : m_oneShots) mixer.Stop(voice);
    m_oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    const AudioMixer& mixer = AudioMixer::Instance();
    return mixer.IsPlaying(m_voice) ||
           std::any_of(m_oneShots.begin(), m_oneShots.end(), [&](uint64_t v) { return mixer.IsPlaying(v); });
}

void AudioSource::OnDisable() { Stop(); }

uint64_t AudioSource::StartSound(const AudioClip* clip, float volume) {
    // A missing clip is passed over silently, whereas an inactive source logs a warning.
    if (!clip) return 0;
    if (!IsActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source ({0})", Name());
        return 0;
    }
    return AudioMixer::Instance().Start(clip->MixerSamples(), volume);
}

void AudioSource::ForgetFinished() {
    const AudioMixer& mixer = AudioMixer::Instance();
    std::erase_if(m_oneShots, [&](uint64_t v) { return !mixer.IsPlaying(v); });
}

} // namespace fig
