/*
 * Plays the scene's music through one audio source and its effects through another, at volumes
 * chosen by two switches. The switches are copied from the hub's store when the component is
 * enabled, so a change made there later counts from the next enable. Coin sounds come in through a
 * GameManager event; music starts by itself when the component starts.
 */
#include "games/stair-hop/SoundManager.h"

#include "games/stair-hop/GameManager.h"
#include "hub/GameData.h"

namespace Torvanel::Plimsor {

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& t) {
    t.Field("music", &SoundManager::music);
    t.Field("fx", &SoundManager::fx);
    t.Field("musicGame", &SoundManager::musicGame);
    t.Field("musicGameOver", &SoundManager::musicGameOver);
    t.Field("jumpFX", &SoundManager::jumpFX);
    t.Field("coinFX", &SoundManager::coinFX);
    t.Method("PlayMusicGame", &SoundManager::PlayMusicGame);
    t.Method("PlayJumpFX", &SoundManager::PlayJumpFX);
    t.Method("PlayCoinFX", &SoundManager::PlayCoinFX);
    t.Method("PlayMusicGameOver", &SoundManager::PlayMusicGameOver);
    t.Method("MuteAllMusic", &SoundManager::MuteAllMusic);
    t.Method("UnmuteAllMusic", &SoundManager::UnmuteAllMusic);
}

void SoundManager::EngineEnable() {
    GameManager::OnSetDiamond.Add(this, &SoundManager::PlayCoinFX);
    if (auto data = hub::Singleton<hub::GameData>::Instance()) {
        soundSet = data->GetGameAudio();
        musicSet = data->GetGameMusic();
    }
}

// Undoes the Add of EngineEnable, so that disabling and enabling again does not leave two coin
// sounds per event.
void SoundManager::EngineDisable() { GameManager::OnSetDiamond.Remove(this, &SoundManager::PlayCoinFX); }

void SoundManager::EngineStart() { PlayMusic(musicGame); }

void SoundManager::PlayMusic(const engine::AssetRef<engine::AudioClip>& clip) {
    if (!music) return;
    if (music->clip) music->Stop();
    music->clip = clip;
    music->Play();
    music->SetVolume(musicSet == 0 ? 1.0f : 0.0f);
}

void SoundManager::playFX(const engine::AssetRef<engine::AudioClip>& clip, float volumeScale) {
    if (!fx || !clip) return;
    if (fx->clip) fx->Stop();
    // Overrides the caller's scale, so a jump asked for at 0.5 goes out at 0.
    if (soundSet == 1) volumeScale = 0;
    fx->PlayOneShot(clip, volumeScale);
}

void SoundManager::PlayCoinFX(int) { playFX(coinFX, 1); }

void SoundManager::MuteAllMusic() {
    if (music) music->Pause();
    if (fx) fx->Pause();
}

void SoundManager::UnmuteAllMusic() {
    if (music) {
        // The volume is set before Play, so switched-off music resumes without a moment of sound.
        music->SetVolume(musicSet == 1 ? 0.0f : 1.0f);
        music->Play();
    }
    if (fx) {
        fx->SetVolume(soundSet == 1 ? 0.0f : 1.0f);
        fx->Play();
    }
}

}  // namespace Torvanel::Plimsor
