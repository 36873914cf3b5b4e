/*
 * Plays the jump and fail clips on request, after checking the audio source, the clip and the
 * hub's sound setting in turn.
 */
#include "games/octagon-track/SoundManager.h"

#include "hub/GameData.h"

namespace Torvanel::Farrowen {

using namespace engine;

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("soundJump", &SoundManager::soundJump);
    t.Field("soundFail", &SoundManager::soundFail);
    t.Method("PlaySoundJump", &SoundManager::PlaySoundJump);
    t.Method("PlaySoundFail", &SoundManager::PlaySoundFail);
}

void SoundManager::EngineCreate() { audioSource = object().GetComponent<AudioSource>(); }

void SoundManager::Play(const AssetRef<AudioClip>& clip) {
    if (!audioSource || !clip) return;
    // The switch is read before every sound: the hub may have changed it.
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Any value other than 0 means silence, and so does a missing hub data object. Neither case is
    // an error to the caller.
    if (!data || data->GetGameAudio() != 0) return;
    audioSource->PlayOneShot(clip);
}

}  // namespace Torvanel::Farrowen
