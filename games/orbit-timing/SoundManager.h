// The orbit tap game's sound player: one-shots on its source, each only while the hub's
// sound flag is on (read before every sound).
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace orbit_timing::Dot {

class SoundManager : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audioSet;
    engine::AssetRef<engine::AudioClip> click;
    engine::AssetRef<engine::AudioClip> Over;

    static void Describe(engine::TypeBuilder<SoundManager>& t);

    void PlaySound(const engine::AssetRef<engine::AudioClip>& clip);
    void PlayClockSound();
    void PlayOverSound();
};

}  // namespace orbit_timing::Dot
