// The climber's sound effects: a latch and a crash, played when the hub's sound switch
// is on. The switch itself is the hub's "GameAudio" (0 = on).
#pragma once

#include <functional>

#include "engine/audio/Audio.h"
#include "games/arrow-climber/Singleton.h"

namespace Brenwold {

class SoundManager : public Singleton<SoundManager> {
public:
    bool soundEnabled = true;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AssetRef<engine::AudioClip> hitSound;
    engine::AssetRef<engine::AudioClip> crushSound;

    static void Describe(engine::TypeBuilder<SoundManager>& t);
    void EngineCreate() override;
    void EngineStart() override;

    // The hub's switch: reads and writes "GameAudio".
    bool SoundEnabled() const;
    void SoundEnabled(bool on);
    // Turns the switch over and tells `done` the new state.
    void EnableDisableSound(const std::function<void(bool)>& done);

    void PlayHit();
    void PlayCrush();

private:
    void Play(const engine::AssetRef<engine::AudioClip>& clip);
};

}  // namespace Brenwold
