// The lane jumper's sound: one looping music source and one effects source, both added
// to its own object at creation. The hub's music flag mutes the music, its sound flag
// the effects; the panels' sound buttons also set the listener volume, which silences
// both. Clips are found by name in `musics` and `sounds` (a clip's name is the last part
// of its resource path: "Audio/Click" is "Click").
//
//   SoundManagerBrastow::PlaySfx("Click");
//   SoundManagerBrastow::PlaySfx(jumpSound);
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace lane_jumper {

class SoundManagerBrastow : public engine::Component {
public:
    static inline const char* kNoManager = "No SoundManager found";
    static inline const char* kNoClip = "No audio found, check the name correctly";

    // Set at creation; absent once the scene is gone.
    static inline engine::Ref<SoundManagerBrastow> instance;

    // ---- scene data ----
    std::vector<engine::AssetRef<engine::AudioClip>> musics;
    std::vector<engine::AssetRef<engine::AudioClip>> sounds;

    // ---- added at creation ----
    engine::Ref<engine::AudioSource> musicAudio;
    engine::Ref<engine::AudioSource> soundFx;

    static void Describe(engine::TypeBuilder<SoundManagerBrastow>& t);
    void EngineCreate() override;
    void EngineDumpState(engine::json& out) const override;

    // By name, for scene bindings: PlaySfx(name) and PlayMusic(name).
    void PlaySfxByName(std::string nameSound) { PlaySfx(nameSound); }
    void PlayMusicByName(std::string nameMusic) { PlayMusic(nameMusic); }

    // The two sources' volumes (0 without a manager; setting then does nothing).
    static float MusicVolume();
    static void SetMusicVolume(float v);
    static float SoundVolume();
    static void SetSoundVolume(float v);

    // A clip once on the effects source, at the effects volume (x volume).
    static void PlaySfx(const engine::AssetRef<engine::AudioClip>& clip);
    static void PlaySfx(const engine::AssetRef<engine::AudioClip>& clip, float volume);
    // The first clip of `sounds` with that name.
    static void PlaySfx(const std::string& nameSound);
    // The first clip of `musics` with that name, as the looping music.
    static void PlayMusic(const std::string& nameMusic);
    static void PlaySound(const engine::AssetRef<engine::AudioClip>& clip, engine::Ref<engine::AudioSource> audioOut);
    static void PlaySound(const engine::AssetRef<engine::AudioClip>& clip, engine::Ref<engine::AudioSource> audioOut,
                          float volume);
    // The clip of `pool` with that name, once on `audio`.
    static void PlaySound(const std::string& name, const std::vector<engine::AssetRef<engine::AudioClip>>& pool,
                          engine::Ref<engine::AudioSource> audio);

    // The first clip of `pool` named `name` (none when no clip has that name).
    static engine::AssetRef<engine::AudioClip> Find(const std::vector<engine::AssetRef<engine::AudioClip>>& pool,
                                                    const std::string& name);
};

}  // namespace lane_jumper
