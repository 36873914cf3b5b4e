// Music and effects of the stair-hop scene, obeying the hub's switches (0 = on, 1 = off).
// A switched-off sound still plays, at volume 0.
#pragma once

#include "engine/audio/Audio.h"
#include "games/stair-hop/ComponentHelper.h"

namespace Torvanel::Plimsor {

// Holds two audio sources and the clips they play, one source for music and one for effects.
// Starting a piece replaces the music clip, while effects go out as one-shots. Both paths obey
// copies of the hub's switches.
class SoundManager : public ComponentHelper {
public:
    engine::Ref<engine::AudioSource> music;
    engine::Ref<engine::AudioSource> fx;
    engine::AssetRef<engine::AudioClip> musicGame;
    engine::AssetRef<engine::AudioClip> musicGameOver;
    engine::AssetRef<engine::AudioClip> jumpFX;
    engine::AssetRef<engine::AudioClip> coinFX;

    static void Describe(engine::TypeBuilder<SoundManager>& t);
    void EngineEnable() override;
    void EngineDisable() override;
    void EngineStart() override;

    void PlayMusic(const engine::AssetRef<engine::AudioClip>& clip);
    void PlayMusicGame() { PlayMusic(musicGame); }
    void playFX(const engine::AssetRef<engine::AudioClip>& clip, float volumeScale = 1);
    void PlayJumpFX() { playFX(jumpFX, 0.5f); }
    void PlayCoinFX(int diamond);
    // Goes through the effects source, so it obeys soundSet and leaves the music source playing.
    void PlayMusicGameOver() { playFX(musicGameOver, 1); }
    void MuteAllMusic();
    void UnmuteAllMusic();

    int SoundSet() const { return soundSet; }
    int MusicSet() const { return musicSet; }

private:
    // Still 0, which means on, if no hub store was there to copy from.
    int soundSet = 0;
    int musicSet = 0;
};

}  // namespace Torvanel::Plimsor
