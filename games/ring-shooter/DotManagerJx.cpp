/*
 * Carries one dot through its life as a queued dot, a shot or a ring dot by switching its body
 * type, collider and depth. The game manager decides which: it calls ActivateTrail for ring dots
 * and Shoot for the front of the queue, and a dot left alone stays as Reset made it. Contacts come
 * back through Touched, which reports either a hit on the target or a loss to the manager.
 */
#include "games/ring-shooter/DotManagerJx.h"

#include <algorithm>

#include "games/ring-shooter/GameManagerJx.h"

namespace ring_shooter {

using namespace engine;

void DotManagerJx::Describe(TypeBuilder<DotManagerJx>& t) {
    t.Field("DotSprite", &DotManagerJx::DotSprite).Required();
    t.Method("Reset", &DotManagerJx::Reset);
    t.Method("Shoot", &DotManagerJx::Shoot);
    t.Method("ActivateTrail", &DotManagerJx::ActivateTrail);
    t.Method("OnSpawned", &DotManagerJx::OnSpawned);
    t.Method("OnDespawned", &DotManagerJx::OnDespawned);
    t.Method("Replace", &DotManagerJx::Replace);
}

void DotManagerJx::EngineCreate() {
    // The manager and the collider are looked up before Reset, which silently skips the colour and
    // the collider switch when they are null.
    GameManager = FindObjectOfType<GameManagerJx>();
    collide = object().GetComponent<Collider2D>();
    Reset();
}

void DotManagerJx::SetZ(float z) {
    Vec3 p = transform().Position();
    transform().SetPosition({p.x, p.y, z});
}

void DotManagerJx::Reset() {
    isMoving = false;
    if (DotSprite && GameManager) DotSprite->color = GameManager->currentKqColor().colorDark;
    SetZ(-0.1f);
    StopAllRoutines(this);
    rigid = object().GetComponent<Body2D>();
    if (!rigid) rigid = object().AddComponent<Body2D>();
    rigid->SetVelocity({0, 0});
    rigid->SetBodyType(BodyType2D::Dynamic);
    if (collide) collide->SetEnabled(false);
}

void DotManagerJx::Shoot() {
    if (collide) collide->SetEnabled(true);
    if (rigid) rigid->AddForce({0, kShotImpulse}, ForceMode2D::Impulse);
}

void DotManagerJx::ActivateTrail() {
    if (collide) collide->SetEnabled(true);
    SetZ(0);
    // A kinematic body is not pushed by contacts, so a hit cannot knock the dot off the ring.
    if (rigid) rigid->SetBodyType(BodyType2D::Kinematic);
}

void DotManagerJx::GameOverLogic(Ref<Object> obj) {
    // The manager keeps isGameOver true while a level is being built and again after it ends, so
    // contacts then are ignored and a second contact cannot lose the level twice.
    if (!GameManager || GameManager->isGameOver || isOnCircle) return;
    if (rigid) rigid->SetVelocity({0, 0});
    if (obj)
        if (auto other = obj->GetComponent<Body2D>()) other->SetVelocity({0, 0});
    // The shot and what it touched show the loss.
    if (GameManager->hitColor.a > 0) {
        // A hitColor with alpha 0 turns this marking off and both dots keep their colours.
        if (DotSprite) DotSprite->color = GameManager->hitColor;
        auto hit = obj ? obj->GetComponent<DotManagerJx>() : Ref<DotManagerJx>();
        if (hit && hit->DotSprite) hit->DotSprite->color = GameManager->hitColor;
    }
    GameManager->GameOver();
}

void DotManagerJx::OnSpawned() {
    isOnCircle = false;
    Reset();
}

void DotManagerJx::OnDespawned() {
    StopAllRoutines(this);
    Reset();
}

void DotManagerJx::Replace() {
    isMoving = false;
    if (rigid) rigid->SetVelocity({0, 0});
    if (collide) collide->SetEnabled(false);
}

void DotManagerJx::Touched(Ref<Object> other) {
    if (!other) return;
    // The target is recognised by its object's name, so renaming that object in the scene would
    // turn each hit on it into a loss.
    if (other->Name().find("DestroyerCollider") != std::string::npos) {
        if (!GameManager) return;
        GameManager->OnDespawnedDotOnTarget(Ref<Object>(&object()));
        auto& shots = GameManager->lastShoots;
        shots.erase(std::remove(shots.begin(), shots.end(), Ref<DotManagerJx>(this)), shots.end());
    } else {
        GameOverLogic(other);
    }
}

void DotManagerJx::EngineCollisionEnter2D(const Collision2D& collision) { Touched(collision.object); }

void DotManagerJx::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (other) Touched(Ref<Object>(&other->object()));
}

void DotManagerJx::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["isMoving"] = isMoving;
    fields["isOnCircle"] = isOnCircle;
}

}  // namespace ring_shooter
