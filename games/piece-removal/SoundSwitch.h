// The sound switch shared by the game's screens, and the click sound.
//
// The switch changes the sound of the whole collection: it decides from the hub's
// flag (which any game may have changed), writes the flag, sets the listener volume
// and the button's picture (sprite 0: sound off, 1: sound on), and keeps the record's
// flag equal to the hub's.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiImage.h"

namespace Kestrune {

class GameManager;

namespace SoundSwitch {
// Listener volume and picture for a sound state.
void Show(bool on, const engine::Ref<engine::UiImage>& image, const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
// Flips the collection's sound and saves the record.
void Toggle(GameManager* gm, const engine::Ref<engine::UiImage>& image,
            const std::vector<std::shared_ptr<engine::Sprite>>& sprites);
}  // namespace SoundSwitch

// Plays a source's own clip over whatever it is playing (nothing without a source).
void PlayClick(const engine::Ref<engine::AudioSource>& source);

}  // namespace Kestrune
