// The quiz's sound side: the audio manager (the hub's sound and music switches, the
// three effects, the toggles), the background music, and the two toggle buttons.
#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UI.h"

namespace Wendrath {

class AudioManager : public engine::Component {
public:
    // The new state of each switch (true = on).
    static inline engine::Event<bool> OnSoundStatusChangedEvent, OnMusicStatusChangedEvent;

    bool isSoundEnabled = true, isMusicEnabled = true;
    engine::Ref<engine::AudioSource> audioSource;
    engine::AssetRef<engine::AudioClip> clickSound, answerSound, gameOverSound;

    static void Describe(engine::TypeBuilder<AudioManager>& t);
    // The scene's audio manager (looked up by type when none is stored).
    static engine::Ref<AudioManager> instance();

    void EngineCreate() override;
    void EngineEnable() override { initAudioStatus(); }

    // Takes the hub's switches and announces the ones that are off.
    void initAudioStatus();
    void ToggleSoundStatus();
    void ToggleMusicStatus();

    void PlayButtonClickSound() { PlaySound(clickSound); }
    void PlayAnswerSound() { PlaySound(answerSound); }
    void PlayGameOverSound() { PlaySound(gameOverSound); }
    // Once, over whatever plays, while effects are on.
    void PlaySound(const engine::AssetRef<engine::AudioClip>& clip);

private:
    static inline engine::Ref<AudioManager> stored_;
};

// The music, on an object whose own source plays it (clip and looping in scene data).
class BackgroundMusic : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<BackgroundMusic>&) {}
    void EngineCreate() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void OnMusicStatusChanged(bool on);

private:
    engine::Ref<engine::AudioSource> Source() const { return object().GetComponent<engine::AudioSource>(); }
};

// A switch button: its image shows the on or off sprite, its click flips the switch.
class SoundButton : public engine::Component {
public:
    engine::Ref<engine::Button> btnSound;
    engine::Ref<engine::UiImage> btnSoundImage;
    std::shared_ptr<engine::Sprite> soundOnSprite, soundOffSprite;

    static void Describe(engine::TypeBuilder<SoundButton>& t);
    void EngineStart() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void initSoundStatus();
    void OnSoundStatusChanged(bool on);

private:
    void OnClick();
};

class MusicButton : public engine::Component {
public:
    engine::Ref<engine::Button> btnMusic;
    engine::Ref<engine::UiImage> btnMusicImage;
    std::shared_ptr<engine::Sprite> musicOnSprite, musicOffSprite;

    static void Describe(engine::TypeBuilder<MusicButton>& t);
    void EngineStart() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void initMusicStatus();
    void OnMusicStatusChanged(bool on);

private:
    void OnClick();
};

}  // namespace Wendrath
