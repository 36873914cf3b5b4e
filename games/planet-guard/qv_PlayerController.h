// The craft: turned about the planet by its pivot `Player`. A touch reverses it; held
// past 0.2 s it boosts, its move sound at full volume and fading after. Input is ignored
// outside a run, while paused and while the pointer is over the pause button.
#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/ui/RectTransform.h"

namespace Varnholt {

class qv_GameManager;
class qv_TimeManager;

class qv_PlayerController : public engine::Component {
public:
    static constexpr float kHoldToBoost = 0.2f;  // seconds

    float Speed = 10;       // degrees a second
    float SpeedBoost = 10;  // degrees a second, held
    engine::Ref<engine::Object> Player;  // the pivot at the planet's centre
    engine::Ref<engine::RectTransform> TrailRect;  // may be absent
    float TrailSidePos = 0;
    engine::AssetRef<engine::AudioClip> MoveSound;
    engine::Ref<engine::AudioSource> Source;
    bool rotateToRight = true;
    float currentSpeed = 0;
    float timePress = 0;
    bool isPushBost = false;
    bool overPause = false;
    engine::Ref<qv_GameManager> Manager;
    engine::Ref<qv_TimeManager> TimeManager;

    static void Describe(engine::TypeBuilder<qv_PlayerController>& t);
    void EngineStart() override;
    void EngineUpdate() override;

    void SetOverPause(bool b) { overPause = b; }
    void InputControl();
    void RotateControl();
    void SoundControl();
};

}  // namespace Varnholt
