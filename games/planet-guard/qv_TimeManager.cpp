/*
 * Eases the global time scale each frame toward the value slowMo selects, while Pause sets it
 * outright. SetSlowMotion changes only the target, at once or after a delay.
 */
#include "games/planet-guard/qv_TimeManager.h"

#include "games/planet-guard/qv_Utils.h"

namespace Varnholt {

using namespace engine;

void qv_TimeManager::Describe(TypeBuilder<qv_TimeManager>& t) {
    t.Field("slowMo", &qv_TimeManager::slowMo);
    t.Field("m_pause", &qv_TimeManager::m_pause);
    t.Field("PauseAnim", &qv_TimeManager::PauseAnim);
    t.Field("MyDeltaTime", &qv_TimeManager::MyDeltaTime);
    t.Method("Pause", &qv_TimeManager::Pause);
}

void qv_TimeManager::EngineCreate() {
    Instance = Ref<qv_TimeManager>(this);
    MyDeltaTime = kBlendFactor;
}

void qv_TimeManager::EngineUpdate() {
    // Without this the easing would pull the scale up from 0 during a pause.
    if (m_pause) return;
    // Covers 1/60 of the remaining gap: from 1 toward 0.05 the first step gives about 0.984.
    Time::SetTimeScale(Lerp(Time::TimeScale(), slowMo ? kSlowScale : 1.0f, MyDeltaTime));
}

void qv_TimeManager::Pause() {
    m_pause = !m_pause;
    if (PauseAnim) {
        if (m_pause) {
            PauseAnim->object().SetActive(true);
            PauseAnim->SetBool("show", true);
        } else {
            PauseAnim->SetBool("show", false);
            StartRoutine(this, planet_guard::qv_Utils::AnimatorUtils::WaitAnimationLenghtForDesactive(PauseAnim, 0));
        }
    }
    // Resuming jumps to 1 even in slow motion; the easing then starts down again.
    Time::SetTimeScale(m_pause ? 0.0f : 1.0f);
}

void qv_TimeManager::SetSlowMotion(bool b, float delay) {
    // Drops a delayed switch still waiting, so the latest call wins.
    StopAllRoutines(this);
    if (delay > 0) StartRoutine(this, SetSlowDelay(delay, b), "SetSlowDelay");
    else slowMo = b;
}

Routine qv_TimeManager::SetSlowDelay(float delay, bool value) {
    co_await WaitSeconds(delay);
    slowMo = value;
}

}  // namespace Varnholt
