// The two sound effects of the octagon track, played once each on the manager's own
// audio source while the hub's sound switch is on (0). The game has no music.
#pragma once

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace Torvanel::Farrowen {

class SoundManager : public engine::Component {
public:
    engine::AssetRef<engine::AudioClip> soundJump;
    engine::AssetRef<engine::AudioClip> soundFail;
    engine::Ref<engine::AudioSource> audioSource;  // found on this object at creation

    static void Describe(engine::TypeBuilder<SoundManager>& t);
    void EngineCreate() override;

    void PlaySoundJump() { Play(soundJump); }
    void PlaySoundFail() { Play(soundFail); }

private:
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
};

}  // namespace Torvanel::Farrowen
