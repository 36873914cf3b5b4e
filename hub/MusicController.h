// Music that moves through mixer snapshots as its driving source loops: after
// segmentRepeats[i] loops in snapshot i the mix moves to snapshot i + 1 (cyclically)
// over transitionTimes[i + 1] seconds. At creation it also sets the global listener
// volume from the music switch (0 when music is off), which silences every sound of
// the scene, effects included: place it only where that is wanted.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"

namespace hub {

class MusicController : public engine::Component {
public:
    static inline engine::Ref<MusicController> instance;
    engine::Ref<engine::AudioSource> drivingSource;
    std::vector<std::shared_ptr<engine::AudioMixerSnapshot>> snapshots;
    // Indexed like snapshots.
    std::vector<int> segmentRepeats;
    std::vector<float> transitionTimes;
    float drivingSourceLastTime = -1;
    int currSnapshot = 0;
    int segmentCounter = 0;

    static void Describe(engine::TypeBuilder<MusicController>& t);
    void EngineCreate() override;
    void EngineUpdate() override;

private:
    // True when the lists describe a cycle; logs once when they do not.
    bool CanCycle();
    bool warned_ = false;
};

}  // namespace hub
