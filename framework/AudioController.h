// AudioController: plays every sound and piece of music of the framework's game on
// pooled sound players (GamePullController::CreateAudio), kept in two lists, mutes and
// unmutes each list, fades music in over about 4 s, and returns finished one-shots to
// the pool. While the hub's "GameAudio" flag is 1 (off) it plays nothing at all.
//
// One per scene: the first in a scene registers itself (at creation), a second one in
// the same scene removes its own object.
//
//   auto click = AudioController::instance->CreateAudio("Click", false, false);  // "Audio/ClickOstrev"
//   if (click) ...                                  // none while sound is off
#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace Ostrevane {

class AudioController : public engine::Component {
public:
    static inline engine::Ref<AudioController> instance;
    std::vector<engine::Ref<engine::Object>> sounds;  // sound-effect players, in creation order
    std::vector<engine::Ref<engine::Object>> musics;  // music players

    // Plays the clip "Audio/" + name + "Ostrev"; music starts at volume 0 and fades in.
    // None while "GameAudio" is 1.
    engine::Ref<engine::Object> CreateAudio(const std::string& name, bool isLoop, bool isMusic);
    void RemoveAudio(engine::Ref<engine::Object> player);
    void PauseAudio(engine::Ref<engine::Object> player);
    void UnPauseAudio(engine::Ref<engine::Object> player);
    void MuteSounds();
    void UnMuteSounds();
    void MuteMusic();
    void UnMuteMusic();
    // Every sound effect back to the pool; music keeps playing.
    void ClearSounds();

    void EngineCreate() override;
    void EngineUpdate() override;
    void EngineDumpState(nlohmann::json& fields) const override;

    static engine::Ref<engine::AudioSource> SourceOf(const engine::Ref<engine::Object>& player);

private:
    static bool Finished(const engine::Ref<engine::Object>& player);
    static void SetMute(std::vector<engine::Ref<engine::Object>>& players, bool mute);
};

}  // namespace Ostrevane
