// The turn path's sound: a looping music source and an effects source added to its own
// object at creation, their volumes taken from the hub's music and sound switches, and
// effects played by clip or by name.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace turn_path {

class SoundManagerFendry : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline engine::Ref<SoundManagerFendry> instance;

    // ---- scene data ----
    std::vector<Clip> musics;
    std::vector<Clip> sounds;  // holds the clip named "Start", played at creation

    engine::Ref<engine::AudioSource> musicAudio;
    engine::Ref<engine::AudioSource> soundFx;

    static void Describe(engine::TypeBuilder<SoundManagerFendry>& t);
    void EngineCreate() override;

    // The volumes of the two sources (0 without a sound manager).
    static float MusicVolume();
    static void SetMusicVolume(float v);
    static float SoundVolume();
    static void SetSoundVolume(float v);

    // Both volumes from the hub's switches: 0 when a switch is off, else 1.
    void SetSound();

    static void PlaySfx(const std::string& nameSound);
    static void PlaySfx(const Clip& clip);
    static void PlaySfx(const Clip& clip, float volume);
    static void PlayMusic(const std::string& nameMusic);
    // The first clip of `pool` with that name, on `audio`.
    static void PlaySound(const std::string& name, const std::vector<Clip>& pool,
                          const engine::Ref<engine::AudioSource>& audio);
    // Once on `audioOut`, at the effects volume (times `volume`).
    static void PlaySound(const Clip& clip, const engine::Ref<engine::AudioSource>& audioOut, float volume = 1);
};

}  // namespace turn_path
