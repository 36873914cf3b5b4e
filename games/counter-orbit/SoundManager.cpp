/*
 * Plays the game's short sounds: the public calls hand their clip to Play, which checks the hub's
 * sound setting before it looks for a source.
 */
#include "games/counter-orbit/SoundManager.h"

#include "hub/GameData.h"

namespace Torvanel::Kernwick {

using namespace engine;

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("_audioSource", &SoundManager::_audioSource);
    t.Field("soundJump", &SoundManager::soundJump).Required();
    t.Field("soundHit", &SoundManager::soundHit).Required();
    t.Field("soundPoint", &SoundManager::soundPoint).Required();
    t.Method("PlayJump", &SoundManager::PlayJump);
    t.Method("PlayHit", &SoundManager::PlayHit);
    t.Method("PlayPoint", &SoundManager::PlayPoint);
}

Ref<AudioSource> SoundManager::audioSource() {
    // Searched for again if the remembered source is gone.
    if (!_audioSource) _audioSource = FindObjectOfType<AudioSource>();
    return _audioSource;
}

void SoundManager::Play(const AssetRef<AudioClip>& clip) {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // 0 means sound on; without the hub's data the game stays silent.
    if (!data || data->GetGameAudio() != 0) return;
    if (!clip) return;
    if (auto source = audioSource()) source->PlayOneShot(clip, 1);
}

}  // namespace Torvanel::Kernwick
