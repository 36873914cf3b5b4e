// Music and effects of the wall-jump scene. Music obeys the hub's music switch, effects
// (the jump and the game-over tune) its sound switch; a switched-off sound is not played
// at all. The menu music starts at creation.
#pragma once

#include "engine/audio/Audio.h"
#include "games/wall-jump/ComponentHelper.h"

namespace Torvanel::Pelligrin {

class SoundManager : public ComponentHelper {
public:
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> fx;
    engine::AssetRef<engine::AudioClip> musicGame;
    engine::AssetRef<engine::AudioClip> musicMenu;
    engine::AssetRef<engine::AudioClip> musicGameOver;
    engine::AssetRef<engine::AudioClip> jumpFX;

    static void Describe(engine::TypeBuilder<SoundManager>& t);
    void EngineCreate() override;

    void PlayMusicMenu();
    void PlayMusicGame();
    void PlayMusic(const engine::AssetRef<engine::AudioClip>& clip);
    void PlayMusicGameOver();
    void PlayJumpFX();
    void playFX(const engine::AssetRef<engine::AudioClip>& clip);
    void MuteAllMusic();
    void UnmuteAllMusic();
};

}  // namespace Torvanel::Pelligrin
