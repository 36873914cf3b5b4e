/*
 * Applies and flips the sound state, and plays click sounds. Show sets the volume and picture
 * without storing anything; Toggle works out the new state, stores it in the hub and the game's
 * record, and calls Show.
 */
#include "games/piece-removal/SoundSwitch.h"

#include "engine/audio/Audio.h"
#include "games/piece-removal/GameManager.h"
#include "hub/GameData.h"

namespace Kestrune {

using namespace engine;

void SoundSwitch::Show(bool on, const Ref<UiImage>& image, const std::vector<std::shared_ptr<Sprite>>& sprites) {
    AudioListenerSettings::SetVolume(on ? 1.0f : 0.0f);
    size_t index = on ? 1 : 0;
    if (image && index < sprites.size() && sprites[index]) image->SetSprite(sprites[index]);
}

void SoundSwitch::Toggle(GameManager* gm, const Ref<UiImage>& image, const std::vector<std::shared_ptr<Sprite>>& sprites) {
    bool on = !GameManager::HubSoundOn();
    // The hub's flag is inverted: 0 means sound on, 1 means off.
    if (auto store = hub::Singleton<hub::GameData>::Instance()) store->SetGameAudio(on ? 0 : 1);
    // Must come before Save, so that the record is saved with the new state.
    if (gm) gm->isMusicOn = on;
    Show(on, image, sprites);
    if (gm) gm->Save();
}

void PlayClick(const Ref<AudioSource>& source) {
    if (source && source->clip) source->PlayOneShot(source->clip);
}

}  // namespace Kestrune
