/*
 * Steers an enemy at its target and settles what happens when it hits something. Each frame Move
 * turns it and flies it forward; the trigger callback then sorts the contact into craft, defence
 * or planet and calls the matching hit method. Each of those shakes the view, plays a sound and
 * ends by deactivating the enemy instead of destroying it, so it can be activated again.
 * EngineStart's setup is not repeated then, but EngineEnable restarts the trail.
 */
#include "games/planet-guard/qv_EnemyController.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"
#include "games/planet-guard/qv_AutoRotation.h"
#include "games/planet-guard/qv_FloatingText.h"
#include "games/planet-guard/qv_GameManager.h"
#include "games/planet-guard/qv_Planet.h"
#include "games/planet-guard/qv_PlayerController.h"
#include "games/planet-guard/qv_ScoreManager.h"
#include "games/planet-guard/qv_Shaker.h"
#include "hub/GameData.h"

namespace Varnholt {

using namespace engine;

namespace {

// The craft hit uses preset 0, the defence and planet hits preset 1. Without a shaker nothing
// happens.
void Shake(int preset) {
    if (auto shaker = qv_Shaker::Instance) shaker->Do(preset);
}

}  // namespace

void qv_EnemyController::Describe(TypeBuilder<qv_EnemyController>& t) {
    t.Field("Speed", &qv_EnemyController::Speed);
    t.Field("ParticleHit", &qv_EnemyController::ParticleHit);
    t.Field("FloatingText", &qv_EnemyController::FloatingText);
    t.Field("DestroySound", &qv_EnemyController::DestroySound);
    t.Field("PlanelHitSound", &qv_EnemyController::PlanelHitSound);
    t.Field("TrailImage", &qv_EnemyController::TrailImage);
    t.Field("Player", &qv_EnemyController::Player);
    t.Field("manager", &qv_EnemyController::manager);
    t.Method("PlayerHit", &qv_EnemyController::PlayerHit);
    t.Method("PlanetHit", &qv_EnemyController::PlanetHit);
    t.Method("Move", &qv_EnemyController::Move);
}

// Once in the enemy's life, at its first flight (the pool makes it at level 0).
void qv_EnemyController::EngineStart() {
    // When no tagged object is found, Player keeps the value it had from its field.
    if (auto target = FindObjectWithTag("Player")) Player = target;
    // The bonus is added to Speed, not assigned, so running this again would stack it. A reused
    // enemy keeps the bonus of its first flight.
    if (auto score = qv_ScoreManager::Instance) Speed += score->SpeedIncrement();
    manager = FindObjectOfType<qv_GameManager>();
}

// At every activation: the trail fades in again after a second.
void qv_EnemyController::EngineEnable() {
    if (!TrailImage) return;
    Color c = TrailImage->color;
    c.a = 0;
    TrailImage->color = c;
    // A fade left from an earlier activation would write its own alpha over the new one. This
    // stops all routines of the component, so one added later would be stopped here as well.
    StopAllRoutines(this);
    StartRoutine(this, FadeTrail(c), "FadeTrail");
}

// After the wait, alpha grows by 0.5 a second, so a trail starting at 0 is opaque about 3 seconds
// after activation. The colour is a copy taken at the start, so changes made to the trail's colour
// meanwhile are overwritten.
Routine qv_EnemyController::FadeTrail(Color color) {
    co_await WaitSeconds(1);
    float alpha = color.a;
    while (alpha < 1) {
        co_await WaitEndOfFrame();
        alpha += Time::DeltaTime() * 0.5f;
        color.a = alpha;
        if (TrailImage) TrailImage->color = color;
    }
}

void qv_EnemyController::Move() {
    if (!Player) return;
    const Vec3 target = Player->transform().Position();
    const Vec3 here = transform().Position();
    // The angle points local x at the target: from (3, 3) toward (0, 0), atan2(-3, -3) gives -135
    // degrees.
    const float angle = glm::degrees(std::atan2(target.y - here.y, target.x - here.x));
    transform().SetRotation(QuatFromEuler({0, 0, angle}));
    // Inside kStopDistance the enemy still turns but no longer advances, so it doesn't jump back
    // and forth over the target. At Speed 10 a frame of 0.02 seconds moves it 0.2 units.
    if (glm::length(Vec2{target.x - here.x, target.y - here.y}) > kStopDistance)
        transform().Translate({Speed * Time::DeltaTime(), 0, 0}, Space::Self);
}

void qv_EnemyController::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (!other) return;
    Object& o = other->object();
    // The craft is tested first, then the planet, then a defence; the first match decides.
    if (o.GetComponent<qv_PlayerController>()) {
        PlayerHit();
        return;
    }
    const bool planet = bool(o.GetComponent<qv_Planet>());
    if (!planet) {
        Ref<Object> parent = o.Parent();
        // A defence is recognised by its parent, which carries qv_AutoRotation. The parent is
        // passed on, so all its children go with it. Other contacts are ignored and the enemy
        // flies on.
        if (parent && parent->GetComponent<qv_AutoRotation>()) DefenseHit(parent);
        return;
    }
    PlanetHit(Ref<Object>(&o));
}

void qv_EnemyController::PlayerHit() {
    Shake(0);
    if (auto score = qv_ScoreManager::Instance) score->AddScore(2);
    Burst();
    PlayAtCamera(DestroySound, warnedDestroySound_, "DestroySound");
    // The floating text is optional: without a template, a manager or a parent to hold it, the hit
    // still scores and ends the enemy.
    if (FloatingText && manager && manager->FloatingParent) {
        Ref<Object> copy = Instantiate(*FloatingText, manager->FloatingParent, false);
        if (auto text = copy ? copy->GetComponent<qv_FloatingText>() : Ref<qv_FloatingText>()) {
            qv_FloatingText::Info info;
            info.Text = "+1";
            info.InitPosition = transform().Position();
            const auto cam = Camera::Main();
            const bool above = cam && cam->ViewportToScreenPoint(info.InitPosition).y > 0.5f;
            info.FloatDirection = {RandomFloat(-0.1f, 0.1f), above ? 1.0f : -1.0f, 0};
            info.Speed = 75;
            info.Delay = 2;
            text->Instance(info);
        }
    }
    object().SetActive(false);
}

void qv_EnemyController::DefenseHit(Ref<Object> defense) {
    Shake(1);
    Burst();
    PlayAtCamera(DestroySound, warnedDestroySound_, "DestroySound");
    defense->SetActive(false);
    object().SetActive(false);
}

void qv_EnemyController::PlanetHit(Ref<Object> planet) {
    Shake(1);
    if (auto p = planet ? planet->GetComponent<qv_Planet>() : Ref<qv_Planet>()) p->DoDamage();
    PlayAtCamera(PlanelHitSound, warnedPlanetSound_, "PlanelHitSound");
    object().SetActive(false);
}

void qv_EnemyController::Burst() {
    if (!ParticleHit) return;
    // The effect is an object of its own, so it outlives the enemy's deactivation and is removed
    // after 1.5 seconds.
    Destroy(Instantiate(*ParticleHit, transform().Position(), Quat(1, 0, 0, 0)), 1.5f);
}

void qv_EnemyController::PlayAtCamera(const std::vector<AssetRef<AudioClip>>& clips, bool& warned,
                                      const char* field) {
    if (clips.empty()) {
        if (!warned) Log::Warning(LogName() + ": " + field + " holds no clip");
        // The caller's flag is passed by reference, so each enemy warns once per sound list, not
        // at every hit.
        warned = true;
        return;
    }
    const auto& clip = clips[size_t(RandomInt(0, int(clips.size())))];
    // With the sound off the listener is paused and a play would wait for it: every hit
    // of a silent run would sound at once when the sound comes back on.
    auto hubData = hub::Singleton<hub::GameData>::Instance();
    // The manager's setting wins when there is one. Otherwise the hub's flag decides, where 0
    // means on; with neither, the hit is silent.
    const bool soundOn = manager ? manager->audioOn : hubData && hubData->GetGameAudio() == 0;
    const auto cam = Camera::Main();
    if (soundOn && clip && cam) AudioSource::PlayClipAtPoint(clip, cam->transform().Position());
}

}  // namespace Varnholt
