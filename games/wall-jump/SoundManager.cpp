/*
 * Plays the scene's audio through two sources, one holding the current tune and one for effects.
 * The methods for a particular sound ask the hub's switch first, then hand their clip to PlayMusic
 * or playFX. A switch is read only when a sound is about to start, so changing it does not by
 * itself touch what is already playing.
 */
#include "games/wall-jump/SoundManager.h"

#include "engine/prefs/Prefs.h"
#include "hub/GameData.h"

namespace Torvanel::Pelligrin {

namespace {
// The hub's switches: 0 = on, anything else = off (read from the store itself once the
// hub's store is gone, at the app's end).
bool MusicOn() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // In the fallback a missing entry reads as 0, so the music counts as on.
    return (data ? data->GetGameMusic() : engine::Prefs::GetInt(hub::GameData::kGameMusic, 0)) == 0;
}
bool SoundOn() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    return (data ? data->GetGameAudio() : engine::Prefs::GetInt(hub::GameData::kGameAudio, 0)) == 0;
}
}  // namespace

void SoundManager::Describe(engine::TypeBuilder<SoundManager>& t) {
    t.Field("music", &SoundManager::music);
    t.Field("fx", &SoundManager::fx);
    t.Field("musicGame", &SoundManager::musicGame);
    t.Field("musicMenu", &SoundManager::musicMenu);
    t.Field("musicGameOver", &SoundManager::musicGameOver);
    t.Field("jumpFX", &SoundManager::jumpFX);
    t.Method("PlayMusicMenu", &SoundManager::PlayMusicMenu);
    t.Method("PlayMusicGame", &SoundManager::PlayMusicGame);
    t.Method("PlayMusicGameOver", &SoundManager::PlayMusicGameOver);
    t.Method("PlayJumpFX", &SoundManager::PlayJumpFX);
    t.Method("MuteAllMusic", &SoundManager::MuteAllMusic);
    t.Method("UnmuteAllMusic", &SoundManager::UnmuteAllMusic);
}

void SoundManager::EngineCreate() { PlayMusicMenu(); }

void SoundManager::PlayMusicMenu() {
    if (MusicOn()) PlayMusic(musicMenu);
}

void SoundManager::PlayMusicGame() {
    if (MusicOn()) PlayMusic(musicGame);
}

void SoundManager::PlayMusic(const engine::AssetRef<engine::AudioClip>& clip) {
    if (!music) return;
    // The source holds one tune at a time: starting the game music ends the menu music.
    if (music->clip) music->Stop();
    music->clip = clip;
    music->Play();
}

// Goes through the effects source, so a tune on the music source is not stopped by it.
void SoundManager::PlayMusicGameOver() {
    if (SoundOn()) playFX(musicGameOver);
}

void SoundManager::PlayJumpFX() {
    if (SoundOn()) playFX(jumpFX);
}

void SoundManager::playFX(const engine::AssetRef<engine::AudioClip>& clip) {
    if (!fx || !clip) return;
    if (fx->clip) fx->Stop();
    fx->PlayOneShot(clip, 1);
}

void SoundManager::MuteAllMusic() {
    if (music) music->Pause();
    if (fx) fx->Pause();
}

void SoundManager::UnmuteAllMusic() {
    // Takes up the clip each source already holds, without choosing a tune again.
    if (music) music->Play();
    if (fx) fx->Play();
}

}  // namespace Torvanel::Pelligrin
