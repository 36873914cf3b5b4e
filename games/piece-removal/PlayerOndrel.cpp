/*
 * Ends a run in one of two ways. The per-frame update watches the block's x position and, once it
 * leaves the allowed band, marks the shared GameManager as over, pays the hub wallet and starts a
 * delayed freeze of the body. The collision callback reports a win when the block touches an
 * object tagged "Base". In a level, both results go to LevelGuiManager as flags; the endless run
 * sets neither.
 */
#include "games/piece-removal/PlayerOndrel.h"

#include "games/piece-removal/FollowOndrel.h"
#include "games/piece-removal/GameManager.h"
#include "games/piece-removal/LevelGuiManager.h"
#include "hub/GameData.h"

namespace Kestrune {

using namespace engine;

void PlayerOndrel::Describe(TypeBuilder<PlayerOndrel>& t) { t.Method("DeactivateGravity", &PlayerOndrel::DeactivateGravity); }

void PlayerOndrel::EngineCreate() { mybody = object().GetComponent<Body2D>(); }

void PlayerOndrel::EngineStart() {
    if (auto cam = FollowOndrel::instance) cam->PlayerSettings();
}

void PlayerOndrel::EngineUpdate() {
    auto gm = GameManager::instance;
    if (!gm || gm->gameOver) return;
    float x = transform().Position().x;
    // The bounds are strict: x = 1.99 plays on, while x = 2 or x = -2 already loses.
    if (x > -kEdge && x < kEdge) return;
    // Set before the payout and the routine, so the guard above stops later frames from paying or
    // starting the freeze again.
    gm->gameOver = true;
    // Only the endless run pays into the wallet; a level pays 0.
    int pay = gm->IsEndless() ? gm->currentScore : 0;
    if (auto store = hub::Singleton<hub::GameData>::Instance()) store->AddGamePoint(pay);
    StartRoutine(this, DeactivateGravity(), "DeactivateGravity");
    if (!gm->IsEndless())
        if (auto gui = LevelGuiManager::instance) gui->levelFailed = true;
}

Routine PlayerOndrel::DeactivateGravity() {
    co_await WaitSeconds(2);
    if (mybody) mybody->SetKinematic(true);
}

void PlayerOndrel::EngineCollisionEnter2D(const Collision2D& collision) {
    if (!collision.object || !collision.object->CompareTag("Base")) return;
    auto gm = GameManager::instance;
    if (gm && !gm->IsEndless())
        if (auto gui = LevelGuiManager::instance) gui->levelComplete = true;
}

}  // namespace Kestrune
