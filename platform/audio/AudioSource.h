#pragma once
// AudioSource: plays audio clips on its object through the mixer. Play() restarts the source's own
// clip; PlayOneShot() adds a sound that overlaps whatever plays. Volumes apply when a sound starts.
// Disabling or destroying the source stops all its sounds.
#include <cstdint>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace fig {

class AudioSource final : public Behaviour {
    FIG_OBJECT(AudioSource, Behaviour)
public:
    AudioSource() = default;
    ~AudioSource() override;

    Ref<AudioClip> Clip() const { return m_clip; }
    void SetClip(Ref<AudioClip> clip) { m_clip = clip; }
    float Volume() const { return m_volume; }
    void SetVolume(float volume); // clamped to 0..1

    // Plays the clip from its start, ending the previous Play's sound; one-shots go on.
    void Play();
    // Plays `clip` once at `volumeScale` times the source's volume.
    void PlayOneShot(Ref<AudioClip> clip, float volumeScale = 1.0f);
    void Stop();
    // Whether any sound of this source still plays.
    bool IsPlaying() const;

    void OnDisable() override;

private:
    // Starts a sound: its voice, or 0 when it does not play (no clip, source inactive, no audio device).
    uint64_t StartSound(const AudioClip* clip, float volume);
    void ForgetFinished();

    Ref<AudioClip> m_clip;
    float m_volume = 1.0f;
    uint64_t m_voice = 0;               // the Play() sound
    std::vector<uint64_t> m_oneShots;
};

} // namespace fig
