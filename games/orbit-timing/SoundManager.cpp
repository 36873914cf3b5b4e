/*
 * Plays the game's one-shot sounds through a single check of the hub's flag, so a switch takes
 * effect from the next sound.
 */
#include "games/orbit-timing/SoundManager.h"

#include "hub/GameData.h"

namespace orbit_timing::Dot {

using namespace engine;

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("audioSet", &SoundManager::audioSet).Required();
    t.Field("click", &SoundManager::click).Required();
    t.Field("Over", &SoundManager::Over);
    t.Method("PlayClockSound", &SoundManager::PlayClockSound);
    t.Method("PlayOverSound", &SoundManager::PlayOverSound);
}

void SoundManager::PlaySound(const AssetRef<AudioClip>& clip) {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Zero means sound on. Another value, or no hub data, means silence.
    if (!data || data->GetGameAudio() != 0) return;
    if (clip && audioSet) audioSet->PlayOneShot(clip);
}

void SoundManager::PlayClockSound() { PlaySound(click); }
void SoundManager::PlayOverSound() { PlaySound(Over); }

}  // namespace orbit_timing::Dot
