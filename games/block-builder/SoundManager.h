// Sound effects of the block game on the audio source of its own object, with a limit
// on simultaneous plays of each sound, muted through the hub's sound flag ("GameAudio").
//
//   SoundManager::Instance->PlaySound(SoundManager::Instance->placeCube, true, 1);
//   if (SoundManager::Instance->IsMuted()) ...
#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Core.h"

namespace Pardavel {

// A sound and the number of its plays running now. Scene data: {"clip": "Audio/Place"}.
struct Sound {
    std::shared_ptr<engine::AudioClip> clip;
    int simultaneousPlayCount = 0;
};

class SoundManager : public engine::Component {
public:
    int maxSimultaneousSounds = 7;
    Sound button, placeCube, placeCubeUp, levelUp, gameOver;

    // The last one created (the game scene's own).
    static inline engine::Ref<SoundManager> Instance;
    // Raised by ToggleMute with the new state (isMuted).
    static inline engine::Event<bool> MuteStatusChanged;

    static void Describe(engine::TypeBuilder<SoundManager>& t);

    // Plays the clip once unless `maxSimultaneousSounds` plays of it run already; with
    // autoScaleVolume the volume is maxVolumeScale divided by the plays running.
    void PlaySound(Sound& sound, bool autoScaleVolume = true, float maxVolumeScale = 1);
    void PlayMusic(Sound& music, bool loop = true);
    void PauseMusic();
    void ResumeMusic();
    void Stop();
    // True when the hub's sound flag is off (1).
    bool IsMuted() const;
    void ToggleMute();

    // The volume of the last play started (for checks).
    float LastPlayVolume() const { return lastVolume_; }

    void EngineCreate() override;
    void EngineStart() override;

private:
    engine::Routine PlayRoutine(Sound* sound, bool autoScaleVolume, float maxVolumeScale);
    engine::Ref<engine::AudioSource> Source();

    engine::Ref<engine::AudioSource> audioSource_;
    float lastVolume_ = 0;
};

}  // namespace Pardavel

namespace engine {

template <>
struct FieldCodec<Pardavel::Sound> : DumpReturns<Pardavel::Sound> {
    static void Load(Pardavel::Sound& v, const json& j, LoadContext& ctx);
    static void DumpInto(const Pardavel::Sound& v, const DumpContext& ctx, json& out);
    static void Copy(Pardavel::Sound& d, const Pardavel::Sound& s, const RemapContext&) { d = s; }
};

}  // namespace engine
