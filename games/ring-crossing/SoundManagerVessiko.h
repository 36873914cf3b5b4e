// The ring cross's one-shot sounds, played on the scene's first audio source while the
// hub's sound switch is on.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace Torvanel::Vessiko {

class SoundManagerVessiko : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audioSource;  // empty: the scene's first source, taken on first use
    engine::AssetRef<engine::AudioClip> soundJump, soundHit, soundPoint, soundMetal;
    engine::AssetRef<engine::AudioClip> soundGameOverVoice, soundStartVoice, soundReloadVoice;

    static void Describe(engine::TypeBuilder<SoundManagerVessiko>& t);

    engine::Ref<engine::AudioSource> audioSource();

    void PlayJump() { Play(soundJump); }
    void PlayPoint() { Play(soundPoint, 0.5f); }
    void PlayMetal() { Play(soundMetal); }
    void PlayHit() { Play(soundHit); }
    void PlayGameOverVoice() { Play(soundGameOverVoice); }
    void PlayStartVoice() { Play(soundStartVoice); }
    void PlayReloadVoice() { Play(soundReloadVoice); }

private:
    void Play(const engine::AssetRef<engine::AudioClip>& clip, float volume = 1);
};

}  // namespace Torvanel::Vessiko
