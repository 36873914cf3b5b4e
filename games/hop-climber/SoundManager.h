// The brick hop's sound, one manager per scene: an effects source and a looping music
// source (both scene objects), muted by the hub's flags when the manager is enabled
// ("GameMusic" and "GameAudio": 1 is off, 0 is on, any other value leaves the scene's
// setting). The menu's toggles flip the stored flags and the icons at once; the sources
// follow at the next scene load.
//
//   soundManager->PlaySingleSoundEffect(moveSound);  // one at a time on the effects source
//   soundManager->PlaySoundEffect(scoreSound);       // a "TempAudio" object of its own
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"

namespace engine {
class UiImage;
}  // namespace engine

namespace Fawnridge {

class ToggleSound;

class SoundManager : public engine::Component {
public:
    static inline const char* kTempAudio = "TempAudio";

    // ---- scene data ----
    engine::Ref<engine::AudioSource> efxSource, musicSource;
    engine::Ref<ToggleSound> SetToggle;  // may be empty

    static void Describe(engine::TypeBuilder<SoundManager>& t);
    void EngineEnable() override;

    void PlaySingleSoundEffect(const engine::AssetRef<engine::AudioClip>& clip);
    void PlaySoundEffect(const engine::AssetRef<engine::AudioClip>& clip);
    void StopMusic();
    void MuteMusic();
    void MuteSoundEffect();
};

// The menu's two sound icons, drawn from the stored flags.
class ToggleSound : public engine::Component {
public:
    engine::Ref<engine::UiImage> musicImage, soundEffectImage;
    engine::AssetRef<engine::Sprite> musicOff, musicOn, soundEffectOff, soundEffectOn;

    static void Describe(engine::TypeBuilder<ToggleSound>& t);
    void EngineStart() override { Set(); }
    void Set();
};

}  // namespace Fawnridge
