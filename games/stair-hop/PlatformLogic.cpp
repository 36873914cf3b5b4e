/*
 * Runs a platform through its cycle of use, drop and reuse, and handles diamond pick-up and the
 * switching off of obstacles on contact. Enabling a platform resets its drop state, and disabling
 * it hides its extras, so a reused platform starts plain and whoever places it turns on what it
 * needs. The end of a drop switches the platform off first and then asks the game manager for a
 * spawn.
 */
#include "games/stair-hop/PlatformLogic.h"

#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "games/stair-hop/DiamondLogic.h"
#include "games/stair-hop/GameManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void PlatformLogic::Describe(TypeBuilder<PlatformLogic>& t) {
    t.Field("diamond", &PlatformLogic::diamond);
    t.Field("lastScore", &PlatformLogic::lastScore);
    t.Field("bestScore", &PlatformLogic::bestScore);
    t.Method("DoMove", &PlatformLogic::DoMove);
    t.Method("ActivateDiamond", &PlatformLogic::ActivateDiamond);
}

void PlatformLogic::EngineCreate() {
    collider = object().GetComponent<Collider2D>();
    HideExtras();
}

void PlatformLogic::EngineEnable() {
    // A reused platform still carries the flag from its last drop, and Continue would skip it.
    dropping = false;
    if (collider) collider->SetEnabled(true);
    Tweens::Kill(object());
}

void PlatformLogic::EngineDisable() {
    HideExtras();
    Tweens::Kill(object());
}

void PlatformLogic::HideExtras() {
    ShowBestScore(false);
    ShowLastScore(false);
    if (diamond) diamond->object().SetActive(false);
}

void PlatformLogic::position(const Vec2& p) { transform().SetPosition({p.x, p.y, 0}); }

void PlatformLogic::ActivateDiamond() {
    if (diamond) diamond->object().SetActive(true);
}

void PlatformLogic::ShowBestScore(bool show) {
    if (bestScore) bestScore->SetActive(show);
}

void PlatformLogic::ShowLastScore(bool show) {
    if (lastScore) lastScore->SetActive(show);
}

void PlatformLogic::DoMove() {
    dropping = true;
    auto camera = cam();
    // A full view height takes a platform from anywhere in the view to below its lower edge: size
    // 5 gives a fall of 10 units.
    float fall = camera ? 2 * camera->orthographicSize : 30;
    Ref<PlatformLogic> self(this);
    Tweens::MoveY(object(), transform().Position().y - fall, 2).SetLink(this).OnComplete([self] {
        if (!self) return;
        // Deactivation also kills a second drop begun meanwhile, so each drop recycles once.
        self->object().SetActive(false);
        if (auto gm = self->gameManager()) gm->DoSpawn();
        Tweens::Kill(self->object());
    });
}

void DiamondLogic::EngineUpdate() {
    Transform* player = playerTransform();
    if (!player) return;
    Vec3 p = player->Position();
    Vec3 d = transform().Position();
    // Pick-up goes by distance in the plane, with no collider involved; z is ignored.
    if (glm::length(Vec2(p.x - d.x, p.y - d.y)) >= kPickUpDistance) return;
    // The sum stops at the largest value instead of wrapping round. Switching the diamond off
    // right after keeps it from being counted again on the next frame.
    if (auto gm = gameManager()) gm->diamond(SaturatingAdd(gm->diamond(), 1));
    object().SetActive(false);
}

void ObstacleDestroyer::EngineTriggerEnter2D(Ref<Collider2D>) {
    object().SetActive(false);
    transform().SetPosition({0, 0, 0});
}

}  // namespace Torvanel::Plimsor
