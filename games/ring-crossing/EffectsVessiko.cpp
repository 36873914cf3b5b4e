/*
 * Three separate components that time their own end or movement. The first two start a routine
 * each time they are enabled; the text starts hidden, and every move it makes goes through MoveY,
 * which replaces the one before.
 */
#include "games/ring-crossing/EffectsVessiko.h"

#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UI.h"

namespace Torvanel::Vessiko {

using namespace engine;

// ---------------------------------------------------------------- ParticleAutoDestructVessiko

void ParticleAutoDestructVessiko::Describe(TypeBuilder<ParticleAutoDestructVessiko>& t) {
    t.Field("OnlyDeactivate", &ParticleAutoDestructVessiko::OnlyDeactivate);
    t.Method("CheckIfAlive", &ParticleAutoDestructVessiko::CheckIfAlive);
}

void ParticleAutoDestructVessiko::EngineEnable() { StartRoutine(this, CheckIfAlive(), "CheckIfAlive"); }

// Waiting comes before the check, so a burst has half a second to start. One whose particles die
// at 1.2 s is removed at 1.5 s; an object with no particle system goes at the first check.
Routine ParticleAutoDestructVessiko::CheckIfAlive() {
    for (;;) {
        co_await WaitSeconds(0.5);
        auto ps = object().GetComponentInChildren<ParticleSystem>(true);
        if (ps && ps->IsAlive(true)) continue;
        if (OnlyDeactivate) object().SetActive(false);
        else Destroy(Ref<Object>(&object()));
        co_return;
    }
}

// ---------------------------------------------------------------- ParticleLogicVessiko

void ParticleLogicVessiko::Describe(TypeBuilder<ParticleLogicVessiko>& t) {
    t.Method("waitForDesactivate", &ParticleLogicVessiko::waitForDesactivate);
}

void ParticleLogicVessiko::EngineEnable() { StartRoutine(this, waitForDesactivate(), "waitForDesactivate"); }

// Without this, a wait left from an earlier showing could hide the object before its new second is
// up. The name must match the one given to StartRoutine.
void ParticleLogicVessiko::EngineDisable() { StopRoutine(this, "waitForDesactivate"); }

Routine ParticleLogicVessiko::waitForDesactivate() {
    co_await WaitSeconds(1);
    object().SetActive(false);
}

// ---------------------------------------------------------------- AnimPointTextVessiko

void AnimPointTextVessiko::Describe(TypeBuilder<AnimPointTextVessiko>& t) {
    t.Method("DoAnimPointIn", &AnimPointTextVessiko::DoAnimPointIn);
    t.Method("DoAnimPointOut", &AnimPointTextVessiko::DoAnimPointOut);
}

void AnimPointTextVessiko::SetAlpha(float alpha) {
    if (auto text = object().GetComponent<Text>()) text->SetAlpha(alpha);
}

// Only the latest move counts: a text sent in while it is still flying out turns back.
void AnimPointTextVessiko::MoveY(float y, float duration) {
    if (auto r = RectTransform::Of(object())) r->Sync();
    Tweens::Kill(object());
    Tweens::LocalMoveY(object(), y, duration).SetLink(this);
}

void AnimPointTextVessiko::EngineCreate() { SetAlpha(0); }

void AnimPointTextVessiko::EngineStart() {
    SetAlpha(0);
    // Twice the screen height in local units: 3840 on a 1920-pixel screen. Alpha is 0, so this
    // first trip is not seen.
    MoveY(2.0f * float(Screen::Height()), 0.1f);
}

void AnimPointTextVessiko::DoAnimPointIn() {
    SetAlpha(1);
    MoveY(0, 0.5f);
}

void AnimPointTextVessiko::DoAnimPointOut() { MoveY(2.0f * float(Screen::Height()), 0.3f); }

}  // namespace Torvanel::Vessiko
