/*
 * Plays the game's clips as one-shots. The public methods pick a clip and a volume and pass
 * through Play, which checks the hub's switch and the clip before it asks audioSource() for
 * something to play on.
 */
#include "games/ring-crossing/SoundManagerVessiko.h"

#include "hub/GameData.h"

namespace Torvanel::Vessiko {

using namespace engine;

void SoundManagerVessiko::Describe(TypeBuilder<SoundManagerVessiko>& t) {
    t.Field("_audioSource", &SoundManagerVessiko::_audioSource);
    t.Field("soundJump", &SoundManagerVessiko::soundJump);
    t.Field("soundHit", &SoundManagerVessiko::soundHit);
    t.Field("soundPoint", &SoundManagerVessiko::soundPoint);
    t.Field("soundMetal", &SoundManagerVessiko::soundMetal);
    t.Field("soundGameOverVoice", &SoundManagerVessiko::soundGameOverVoice);
    t.Field("soundStartVoice", &SoundManagerVessiko::soundStartVoice);
    t.Field("soundReloadVoice", &SoundManagerVessiko::soundReloadVoice);
    t.Method("PlayJump", &SoundManagerVessiko::PlayJump);
    t.Method("PlayPoint", &SoundManagerVessiko::PlayPoint);
    t.Method("PlayMetal", &SoundManagerVessiko::PlayMetal);
    t.Method("PlayHit", &SoundManagerVessiko::PlayHit);
    t.Method("PlayGameOverVoice", &SoundManagerVessiko::PlayGameOverVoice);
    t.Method("PlayStartVoice", &SoundManagerVessiko::PlayStartVoice);
    t.Method("PlayReloadVoice", &SoundManagerVessiko::PlayReloadVoice);
}

Ref<AudioSource> SoundManagerVessiko::audioSource() {
    // A source found once is kept; while none is found, the search is repeated at the next sound.
    if (!_audioSource) _audioSource = FindObjectOfType<AudioSource>();
    return _audioSource;
}

void SoundManagerVessiko::Play(const AssetRef<AudioClip>& clip, float volume) {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Zero means sound on. Without the hub's data the game stays silent rather than assuming so.
    if (!data || data->GetGameAudio() != 0) return;
    if (!clip) return;
    if (auto source = audioSource()) source->PlayOneShot(clip, volume);
}

}  // namespace Torvanel::Vessiko
