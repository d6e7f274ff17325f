/*
 * Holds one shared reference to the click-sound component, so other components can play the click
 * without a scene link to it.
 */
#include "app/AudioManager.h"

namespace fig {

FIG_DEFINE_TYPE(AudioManager, t) {
    t.Field("m_AudioClip", &AudioManager::m_AudioClip).Method("PlayClickSFX", &AudioManager::PlayClickSFX);
}

Ref<AudioManager> AudioManager::instance;

// Null until the first Awake, so callers test the result.
AudioManager* AudioManager::Instance() { return instance.Get(); }

void AudioManager::Awake() { instance = Ref<AudioManager>(this); }

void AudioManager::Start() { m_AudioSource = Ref<AudioSource>(GetComponent<AudioSource>()); }

void AudioManager::PlayClickSFX() {
    if (m_AudioSource && m_AudioClip) m_AudioSource->PlayOneShot(m_AudioClip);
}

} // namespace fig
