/*
 * Plays the two effects through the audio source on its own object, gated by soundEnabled, a local
 * copy of the hub's switch. EngineStart fills the copy and the setter updates both, so playing a
 * sound never has to ask the hub.
 */
#include "games/arrow-climber/SoundManager.h"

#include "hub/GameData.h"

namespace Brenwold {

using namespace engine;

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("soundEnabled", &SoundManager::soundEnabled);
    t.Field("hitSound", &SoundManager::hitSound);
    t.Field("crushSound", &SoundManager::crushSound);
    t.Method("PlayHit", &SoundManager::PlayHit);
    t.Method("PlayCrush", &SoundManager::PlayCrush);
}

void SoundManager::EngineCreate() { audioSource = object().GetComponent<AudioSource>(); }

void SoundManager::EngineStart() { soundEnabled = SoundEnabled(); }

bool SoundManager::SoundEnabled() const {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Without the hub's data the sound counts as on.
    return !data || data->GetGameAudio() == 0;
}

void SoundManager::SoundEnabled(bool on) {
    soundEnabled = on;
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->SetGameAudio(on ? 0 : 1);
}

void SoundManager::EnableDisableSound(const std::function<void(bool)>& done) {
    // Flips the local copy, not a fresh reading of the hub, so the toggle works without the hub's
    // data too.
    SoundEnabled(!soundEnabled);
    if (done) done(soundEnabled);
}

void SoundManager::PlayHit() { Play(hitSound); }
void SoundManager::PlayCrush() { Play(crushSound); }

void SoundManager::Play(const AssetRef<AudioClip>& clip) {
    if (soundEnabled && audioSource && clip) audioSource->PlayOneShot(clip);
}

}  // namespace Brenwold
