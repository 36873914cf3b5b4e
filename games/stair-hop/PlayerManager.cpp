/*
 * Turns touches into hops and hops into a score or a game over. DoMove is the gate: it refuses a
 * touch while any of the three movement flags is set, then notifies the camera and the listeners
 * and starts the tweens. Each tween lowers its own flag when it completes, and the one that finds
 * all flags down runs the landing check. A miss leads through LaunchGameOver to the game-over
 * routine, and Continue undoes that state before putting the player on a platform. The skin is
 * kept as an index in the prefs, which ties it to the order of listMask.
 */
#include "games/stair-hop/PlayerManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics2d/Physics2D.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiImage.h"
#include "games/stair-hop/CameraShake.h"
#include "games/stair-hop/CanvasManager.h"
#include "games/stair-hop/ContinuousMove.h"
#include "games/stair-hop/GameManager.h"
#include "games/stair-hop/InputTouch.h"
#include "games/stair-hop/MainCameraManager.h"
#include "games/stair-hop/MaskIcon.h"
#include "games/stair-hop/PlatformLogic.h"
#include "games/stair-hop/SoundManager.h"

namespace Torvanel::Plimsor {

using namespace engine;

void PlayerManager::Describe(TypeBuilder<PlayerManager>& t) {
    t.Field("spriteTransform", &PlayerManager::spriteTransform);
    t.Field("shadowTransform", &PlayerManager::shadowTransform);
    t.Field("mask", &PlayerManager::mask);
    t.Field("groundLayers", &PlayerManager::groundLayers);
    t.Field("canJump", &PlayerManager::canJump);
    t.Field("isGameOver", &PlayerManager::isGameOver);
    t.Field("isDoingMoveX", &PlayerManager::isDoingMoveX);
    t.Field("isDoingMoveY", &PlayerManager::isDoingMoveY);
    t.Field("isDoingRotate", &PlayerManager::isDoingRotate);
    t.Method("OnTouchLeft", &PlayerManager::OnTouchLeft);
    t.Method("OnTouchRight", &PlayerManager::OnTouchRight);
    t.Method("LaunchGameOver", &PlayerManager::LaunchGameOver);
    t.Method("Continue", &PlayerManager::Continue);
    t.Method("ChangePlayerMask", &PlayerManager::ChangePlayerMask);
    t.Method("GameOver", &PlayerManager::GameOver);
}

void PlayerManager::EngineCreate() {
    // The skins, one per icon of the shop, in the shop's order.
    listMask.clear();
    if (auto canvas = canvasManager()) {
        // An icon without a sprite still adds an empty entry, since skipping it would shift the
        // numbers of the skins after it.
        for (auto& icon : canvas->object().GetComponentsInChildren<MaskIcon>(true))
            listMask.push_back(icon->spriteMask ? icon->spriteMask->sprite : nullptr);
    }
    // Needs the filled list, because the saved index is looked up in it.
    ChangePlayerMask();
}

void PlayerManager::EngineEnable() {
    InputTouch::OnTouchLeft.Add(this, &PlayerManager::OnTouchLeft);
    InputTouch::OnTouchRight.Add(this, &PlayerManager::OnTouchRight);
    // The handler removes itself when it runs, so the skin's entrance plays once per enable.
    CanvasManager::OnAnimationTransitionOutStart.Add(this, &PlayerManager::OnAnimationTransitionOutStart);
}

void PlayerManager::EngineDisable() {
    InputTouch::OnTouchLeft.Remove(this, &PlayerManager::OnTouchLeft);
    InputTouch::OnTouchRight.Remove(this, &PlayerManager::OnTouchRight);
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &PlayerManager::OnAnimationTransitionOutStart);
}

void PlayerManager::EngineStart() {
    canJump = true;
    isGameOver = false;
}

// ---- hops ----

void PlayerManager::DoMove(bool isSmall) {
    // Touches during a hop or a game over are dropped, not queued.
    if (!canJump || isGameOver || isMoving()) return;
    if (auto sound = soundManager()) sound->PlayJumpFX();

    // The ray has to start from the step being left, so it is cast before any tween moves the
    // player.
    Vec3 from = transform().Position();
    // The platform being left drops away.
    if (auto hit = Physics2D::Raycast({from.x, from.y}, {0, -1}, 1, groundLayers)) {
        if (auto platform = hit.collider->object().GetComponent<PlatformLogic>()) platform->DoMove();
        else Log::Warning("error!!");
    }

    float space = gameManager() ? gameManager()->smallSpace : 3;
    // A small hop goes one space across and 2 up, a big one two spaces and 4 up: with a space of
    // 3, (3, 2) or (6, 4). DoMoveX and DoMoveY work out the same targets again, so a change here
    // must be made there too.
    float d = isSmall ? space : 2 * space;
    float h = isSmall ? 2.0f : 4.0f;
    Vec3 to{from.x + d, from.y + h, 0};
    if (auto camera = mainCameraManager()) camera->UpdatePos(from, to);

    OnPlayerJumpStarted.Raise();
    // Listeners get the full distance of the hop while the player is still at its start.
    OnPlayerJump.Raise(animTime, d, h, jumpHeight);

    DoMoveY(isSmall);
    DoMoveX(isSmall);
    DoRotate(isSmall);
}

// Called by each finished part after it has lowered its own flag. If x and y end while the turn is
// still running, both calls do nothing and the turn's call does the check, so a hop is judged
// once, with the player at rest.
void PlayerManager::HopPartDone(bool isSmall) {
    if (!isMoving()) CheckIfOnPlatform(isSmall);
}

void PlayerManager::DoMoveX(bool isSmall) {
    float space = gameManager() ? gameManager()->smallSpace : 3;
    float x = transform().Position().x + (isSmall ? space : 2 * space);
    Ref<PlayerManager> self(this);
    isDoingMoveX = true;
    Tweens::MoveX(object(), x, animTime)
        .SetLink(this)
        .OnUpdate([self] { self->isDoingMoveX = true; })
        .OnComplete([self, x, isSmall] {
            Vec3 p = self->transform().Position();
            // Setting the exact target keeps small tween errors from adding up over a long run of
            // hops.
            self->transform().SetPosition({x, p.y, p.z});
            self->isDoingMoveX = false;
            self->HopPartDone(isSmall);
        });
}

void PlayerManager::DoMoveY(bool isSmall) {
    float y = transform().Position().y + (isSmall ? 2.0f : 4.0f);
    Ref<PlayerManager> self(this);
    isDoingMoveY = true;
    auto flag = [self] { self->isDoingMoveY = true; };
    Sequence hop = Tweens::NewSequence();
    // The peak is measured from the landing height, not from the start: a small hop from y 0 rises
    // to 2.2 in 0.06 s and settles at 2 in another 0.06 s.
    hop.Append(Tweens::MoveY(object(), y + jumpHeight, animTime / 2).OnUpdate(flag))
        .Append(Tweens::MoveY(object(), y, animTime / 2).SetEase(Ease::Linear).OnUpdate(flag))
        .SetTarget(object())
        .SetLink(this)
        .OnComplete([self, y, isSmall] {
            Vec3 p = self->transform().Position();
            self->transform().SetPosition({p.x, y, p.z});
            self->isDoingMoveY = false;
            self->HopPartDone(isSmall);
        });
}

void PlayerManager::DoRotate(bool isSmall) {
    // With no body to turn, the flag stays down and the hop waits for the other two parts alone.
    if (!spriteTransform) {
        return;
    }
    float z = spriteTransform->transform().EulerAngles().z;
    Ref<PlayerManager> self(this);
    isDoingRotate = true;
    if (shadowTransform) shadowTransform->transform().SetEulerAngles(spriteTransform->transform().EulerAngles());
    // The raw difference (a quarter turn clockwise), not the shortest way.
    Tweens::Rotate(spriteTransform, {0, 0, z - 90}, animTime, RotateMode::FastBeyond360)
        .SetLink(this)
        .OnUpdate([self] {
            self->isDoingRotate = true;
            if (self->shadowTransform) self->shadowTransform->transform().SetRotation(self->transform().Rotation());
        })
        .OnComplete([self, z, isSmall] {
            Vec3 own = self->transform().EulerAngles();
            // Writes the final angle outright so the body rests on an exact quarter turn: from 0
            // it ends at -90. The x and y angles come from the player itself.
            if (self->spriteTransform) self->spriteTransform->transform().SetEulerAngles({own.x, own.y, z - 90});
            if (self->shadowTransform) self->shadowTransform->transform().SetRotation(self->transform().Rotation());
            self->isDoingRotate = false;
            self->HopPartDone(isSmall);
        });
}

// The ended event goes out for a miss as well as for a landing. The ray reaches one unit down and
// sees only groundLayers.
void PlayerManager::CheckIfOnPlatform(bool isSmall) {
    OnPlayerJumpEnded.Raise();
    Vec3 p = transform().Position();
    // A hop still in the air when a game over began lands and scores all the same.
    if (Physics2D::Raycast({p.x, p.y}, {0, -1}, 1, groundLayers)) {
        if (auto gm = gameManager()) gm->AddPoint(isSmall ? 4 : 8);
    } else {
        LaunchGameOver();
    }
}

// ---- game over and continue ----

void PlayerManager::LaunchGameOver() {
    if (isGameOver) return;  // the wall and a missed step never start two
    // Raised before the routine starts, so DoMove refuses touches from this moment on.
    isGameOver = true;
    // Has to come before the start below, or it would stop the new game-over routine too.
    StopAllRoutines(this);
    engine::StartRoutine(this, GameOver(), "GameOver");
}

// Reports the start and plays the music at once, shakes the camera from the next frame, and a
// second later reports the end and lets the player fall by a view height. The shake is a routine
// of its own, so the one-second wait runs alongside it.
Routine PlayerManager::GameOver() {
    if (auto gm = gameManager()) gm->GameOverStart();
    if (auto sound = soundManager()) sound->PlayMusicGameOver();
    co_await NextFrame();
    if (auto camera = cam()) engine::StartRoutine(this, CameraShake::Shake(Ref<Object>(&camera->object()), 0.1f), "Shake");
    co_await WaitSeconds(1);
    if (auto gm = gameManager()) gm->GameOverEnd();
    float fall = cam() ? 2 * cam()->orthographicSize : 30;
    Tweens::MoveY(object(), transform().Position().y - fall, 1).SetEase(Ease::Linear).SetLink(this);
}

void PlayerManager::Continue() {
    // The fall (and anything else still moving the player) would pull a quick continue
    // back down and end the run again.
    Tweens::Kill(object());
    if (spriteTransform) {
        Tweens::Kill(*spriteTransform);
        Vec3 e = spriteTransform->transform().EulerAngles();
        // A turn cut short would leave the body tilted; this snaps it to the nearest quarter turn,
        // for example 130 to 90 or 140 to 180.
        spriteTransform->transform().SetEulerAngles({e.x, e.y, std::round(e.z / 90) * 90});
    }
    // The killed tweens can no longer be relied on to lower their flags, and one left up would
    // make DoMove refuse every touch.
    isDoingMoveX = isDoingMoveY = isDoingRotate = false;
    canJump = true;
    isGameOver = false;

    // The nearest platform ahead that is not dropping away; else the nearest behind.
    Vec3 before = transform().Position();
    Ref<PlatformLogic> ahead, behind;
    if (auto gm = gameManager()) {
        for (auto& p : gm->obstacleRectangleList) {
            if (!p || !p->object().ActiveInHierarchy() || p->IsDropping()) continue;
            float x = p->transform().Position().x;
            // With the player at 10 and platforms at 4, 9, 12 and 15, the choice is 12; if 12 and
            // 15 are both dropping it is 9. A platform at exactly the player's x counts as behind.
            if (x > before.x) {
                if (!ahead || x < ahead->transform().Position().x) ahead = p;
            } else if (!behind || x > behind->transform().Position().x) {
                behind = p;
            }
        }
    }
    Ref<PlatformLogic> chosen = ahead ? ahead : behind;
    auto wall = continuousMove();
    // With no platform to stand on the player stays where it is, and only the wall is moved.
    if (!chosen) {
        if (wall) wall->Reposition();
        return;
    }
    // Half a unit above the platform's position, which leaves it within reach of the one-unit ray
    // of the next hop.
    Vec3 after = chosen->transform().Position() + Vec3(0, 0.5f, 0);
    transform().SetPosition(after);
    auto cameraManager = mainCameraManager();
    if (cameraManager) cameraManager->UpdatePos(before, after);
    // The wall waits at the left edge of the view the camera is on its way to: over the
    // player's new step, zoomed in no further than maxZoomIn (where it settles until the
    // next hop). The edge of the view before the move would leave it off screen.
    if (wall) {
        auto camera = Camera::Main();
        float half = camera ? camera->orthographicSize : 0;
        // With a current size of 8 and a maxZoomIn of 5, the wall is placed for a half height of
        // 5.
        if (cameraManager) half = std::min(half, cameraManager->maxZoomIn);
        if (camera) wall->RepositionAt(after.x, half);
        else wall->Reposition();
    }
}

// ---- skins ----

void PlayerManager::SetMask(const AssetRef<Sprite>& sprite) {
    // Only the saved choice changes here; ChangePlayerMask is what puts it on the player. No
    // sprite means skin 0, and a sprite whose name is not in the list leaves the saved choice as
    // it was.
    if (!sprite) {
        Log::Info("mask 0");
        Prefs::SetInt(kMask, 0);
        Prefs::Save();
        return;
    }
    // Index 0 is the entry without a skin and never matches by name.
    for (size_t i = 1; i < listMask.size(); ++i) {
        if (listMask[i] && listMask[i]->name == sprite->name) {
            Log::Info("mask " + std::to_string(i));
            Prefs::SetInt(kMask, int(i));
            Prefs::Save();
            return;
        }
    }
}

void PlayerManager::ChangePlayerMask() {
    if (!mask) return;
    int i = Prefs::GetInt(kMask, 0);
    // An index past the icons (or before them) shows no skin.
    AssetRef<Sprite> skin = i >= 0 && size_t(i) < listMask.size() ? listMask[size_t(i)] : nullptr;
    mask->sprite = skin;
    // The object's active state doubles as the sign that a skin is worn, which the entrance
    // animation tests.
    mask->object().SetActive(bool(skin));
}

void PlayerManager::OnAnimationTransitionOutStart() {
    if (mask && mask->object().ActiveSelf()) {
        Object& m = mask->object();
        m.transform().SetLocalScale({30, 30, 0});
        Tweens::Scale(m, Vec3(1.2f, 1.2f, 0), 1).SetLink(this);
        // A full turn ends at the angle it began with, so a shortest-way rotation would not move
        // at all.
        Tweens::LocalRotate(m, {0, 0, -360}, 1, RotateMode::FastBeyond360).SetLink(this);
    }
    CanvasManager::OnAnimationTransitionOutStart.Remove(this, &PlayerManager::OnAnimationTransitionOutStart);
}

}  // namespace Torvanel::Plimsor
