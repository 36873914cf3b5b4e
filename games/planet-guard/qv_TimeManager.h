// The time scale: eased toward 0.05 in the slow motion after a game over and back toward
// 1 otherwise, frame by frame; held at 0 while paused.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Core.h"

namespace Varnholt {

class qv_TimeManager : public engine::Component {
public:
    static inline engine::Ref<qv_TimeManager> Instance;
    // The share of the way the time scale moves each frame. A fixed step (one frame at
    // 60 a second): the first scene of a run has no frame time to read at creation.
    static constexpr float kBlendFactor = 1.0f / 60.0f;
    static constexpr float kSlowScale = 0.05f;

    bool slowMo = false;
    bool m_pause = false;
    engine::Ref<engine::Animator> PauseAnim;  // may be absent
    float MyDeltaTime = kBlendFactor;

    static void Describe(engine::TypeBuilder<qv_TimeManager>& t);
    void EngineCreate() override;
    void EngineUpdate() override;

    float UnscaledTime() const { return MyDeltaTime; }
    bool isPause() const { return m_pause; }

    // The pause button: time stops (0) or runs again (1), with the pause panel.
    void Pause();
    void SetSlowMotion(bool b, float delay);
    engine::Routine SetSlowDelay(float delay, bool value);
};

}  // namespace Varnholt
