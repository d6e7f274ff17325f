#pragma once
// AudioManager: the app-wide click sound. On creation (Awake) it becomes Instance; before the first
// frame (Start) it takes the AudioSource of its own object. PlayClickSFX plays m_AudioClip once on
// it; without a source or a clip it plays nothing. Instance reads null once the manager is gone, and
// a newer manager takes over from an older one.
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"

namespace fig {

class AudioManager final : public Behaviour {
    FIG_OBJECT(AudioManager, Behaviour)
public:
    Ref<AudioClip> m_AudioClip;

    static AudioManager* Instance();

    void Awake() override;
    void Start() override;
    void PlayClickSFX();

private:
    static Ref<AudioManager> instance;
    Ref<AudioSource> m_AudioSource;
};

} // namespace fig
