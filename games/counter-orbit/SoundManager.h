// The counter orbit's one-shot sounds (hop, crash, catch), played on the scene's first
// audio source while the hub's sound switch is on.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace Torvanel::Kernwick {

class SoundManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _audioSource;  // empty: the scene's first source, taken on first use
    engine::AssetRef<engine::AudioClip> soundJump, soundHit, soundPoint;

    static void Describe(engine::TypeBuilder<SoundManager>& t);

    engine::Ref<engine::AudioSource> audioSource();

    void PlayJump() { Play(soundJump); }
    void PlayHit() { Play(soundHit); }
    void PlayPoint() { Play(soundPoint); }

private:
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
};

}  // namespace Torvanel::Kernwick
