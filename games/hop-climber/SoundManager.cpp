/*
 * Plays the brick hop's effects and mutes its sources by the flags in the hub's GameData. The two
 * toggle methods write to the hub and then have ToggleSound redraw its icons from the same flags,
 * so the stored values are what the two classes share.
 */
#include "games/hop-climber/SoundManager.h"

#include "engine/ui/UiImage.h"
#include "hub/GameData.h"

namespace Fawnridge {

using namespace engine;

namespace {
// 1 is off, 0 is on; other stored values leave the source as it is.
void ApplyFlag(const Ref<AudioSource>& source, int flag) {
    if (!source) return;
    if (flag == 1) source->SetMute(true);
    if (flag == 0) source->SetMute(false);
}
}  // namespace

void SoundManager::Describe(TypeBuilder<SoundManager>& t) {
    t.Field("efxSource", &SoundManager::efxSource).Required();
    t.Field("musicSource", &SoundManager::musicSource).Required();
    t.Field("SetToggle", &SoundManager::SetToggle);
    t.Method("StopMusic", &SoundManager::StopMusic);
    t.Method("MuteMusic", &SoundManager::MuteMusic);
    t.Method("MuteSoundEffect", &SoundManager::MuteSoundEffect);
}

void SoundManager::EngineEnable() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    if (!data) return;
    ApplyFlag(musicSource, data->GetGameMusic());
    ApplyFlag(efxSource, data->GetGameAudio());
}

void SoundManager::PlaySingleSoundEffect(const AssetRef<AudioClip>& clip) {
    // Replaces the source's clip, so a new sound takes the place of the last; muting is left to
    // the source itself.
    if (!efxSource || !clip) return;
    efxSource->clip = clip;
    efxSource->Play();
}

void SoundManager::PlaySoundEffect(const AssetRef<AudioClip>& clip) {
    // The temporary source below does not take over the mute setting, so a muted effects source
    // has to end the call here.
    if (!efxSource || efxSource->mute || !clip) return;
    Ref<Object> temp = Object::Create(kTempAudio);
    auto source = temp->AddComponent<AudioSource>();
    source->playOnAwake = false;
    source->SetVolume(efxSource->Volume());
    source->clip = clip;
    source->Play();
    // The object must outlive its sound, so its removal is delayed by the clip's length.
    Destroy(temp, clip->Length());
}

void SoundManager::StopMusic() {
    // Mutes the source and leaves the hub's flag as it was.
    if (musicSource) musicSource->SetMute(true);
}

void SoundManager::MuteMusic() {
    // Only 1 counts as off: 1 becomes 0, while 0 or any other value becomes 1. Storing comes
    // before Set(), which reads the flag back for the icon.
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->SetGameMusic(data->GetGameMusic() == 1 ? 0 : 1);
    if (SetToggle) SetToggle->Set();
}

void SoundManager::MuteSoundEffect() {
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->SetGameAudio(data->GetGameAudio() == 1 ? 0 : 1);
    if (SetToggle) SetToggle->Set();
}

void ToggleSound::Describe(TypeBuilder<ToggleSound>& t) {
    t.Field("musicImage", &ToggleSound::musicImage).Required();
    t.Field("soundEffectImage", &ToggleSound::soundEffectImage).Required();
    t.Field("musicOff", &ToggleSound::musicOff).Required();
    t.Field("musicOn", &ToggleSound::musicOn).Required();
    t.Field("soundEffectOff", &ToggleSound::soundEffectOff).Required();
    t.Field("soundEffectOn", &ToggleSound::soundEffectOn).Required();
    t.Method("Set", &ToggleSound::Set);
}

void ToggleSound::Set() {
    auto data = hub::Singleton<hub::GameData>::Instance();
    // Without hub data both flags read 0 and the "on" icons show.
    const int music = data ? data->GetGameMusic() : 0;
    const int effects = data ? data->GetGameAudio() : 0;
    if (musicImage) musicImage->sprite = music == 1 ? musicOff : musicOn;
    if (soundEffectImage) soundEffectImage->sprite = effects == 1 ? soundEffectOff : soundEffectOn;
}

}  // namespace Fawnridge
