/*
 * Runs both kinds of ball, with is_hazard choosing the branch. DOPosition places the ball and
 * DOStart sets the root turning; a hazard calls DOStart itself once its slide ends. is_jumping is
 * the shared gate: it blocks a second leap or bump, and for the player it decides whether touching
 * a hazard destroys the hazard or ends the run. A landing raises the game manager's event, which
 * makes orbiting hazards bump.
 */
#include "games/ring-crossing/BallVessiko.h"

#include "engine/tween/Tween.h"
#include "games/ring-crossing/CircleVessiko.h"
#include "games/ring-crossing/DotToCollectVessiko.h"
#include "games/ring-crossing/GameManagerVessiko.h"
#include "games/ring-crossing/SoundManagerVessiko.h"
#include "games/ring-crossing/UtilVessiko.h"

namespace Torvanel::Vessiko {

using namespace engine;

void BallVessiko::Describe(TypeBuilder<BallVessiko>& t) {
    t.Field("is_hazard", &BallVessiko::is_hazard);
    t.Field("playerSprite", &BallVessiko::playerSprite).Required();
    t.Field("sr", &BallVessiko::sr).Required();
    t.Method("DOStart", &BallVessiko::DOStart);
    t.Method("ActivateTouchControl", &BallVessiko::ActivateTouchControl);
    t.Method("DesactivateTouchControl", &BallVessiko::DesactivateTouchControl);
    t.Method("OnPlayerJumpFinished", &BallVessiko::OnPlayerJumpFinished);
}

void BallVessiko::EngineCreate() {
    // Either lookup may find nothing, so later uses check for null and fall back to fixed times.
    gameManager = FindObjectOfType<GameManagerVessiko>();
    soundManager = FindObjectOfType<SoundManagerVessiko>();
    if (sr) sr->color = Color::White();
}

// These events are static and outlive the ball, so its handlers have to be taken off.
void BallVessiko::Unsubscribe() {
    GameManagerVessiko::OnMainColorChanged.Remove(this, &BallVessiko::OnMainColorChanged);
    GameManagerVessiko::OnPlayerJumpFinished.Remove(this, &BallVessiko::OnPlayerJumpFinished);
}

void BallVessiko::EngineDisable() { Unsubscribe(); }

void BallVessiko::EngineDestroy() {
    Unsubscribe();
    InputTouchVessiko::OnTouchedDown.Remove(this, &BallVessiko::OnTouchDown);
}

float BallVessiko::SpriteSize() const {
    if (!sr) return 0;
    return -0.5f * sr->WorldBounds().Size().x * sr->transform().LocalScale().x;
}

float BallVessiko::GetRotation() const { return transform().EulerAngles().z; }

void BallVessiko::DOPosition(float x, float y) {
    transform().SetPosition({0, 0, 0});
    if (!playerSprite || !sr) return;
    if (is_hazard) {
        object().SetName("HAZARD");
        is_jumping = true;
        // The body slides along the root's local axes, so a random root angle makes each hazard
        // come in from its own direction.
        transform().SetEulerAngles({0, 0, UtilVessiko::GetRandomNumber(0.0f, 360.0f)});
        const float s = UtilVessiko::GetRandomNumber(1.2f, 2.5f);
        sr->transform().SetLocalScale({s, s, 0});
        // With x = 3 and y = 0 the body starts at 15 and slides in to 3.
        playerSprite->transform().SetLocalPosition({5 * x, 5 * y, 10});
        if (gameManager) sr->color = gameManager->currentMainColor();
        Tweens::LocalMove(playerSprite, {x, y, 2}, 2).SetLink(this).OnComplete([self = Ref<BallVessiko>(this)] {
            if (!self) return;
            self->is_jumping = false;
            self->DOStart();
        });
        // Removing before adding keeps a single subscription if the ball is placed again.
        GameManagerVessiko::OnMainColorChanged.Remove(this, &BallVessiko::OnMainColorChanged);
        GameManagerVessiko::OnMainColorChanged.Add(this, &BallVessiko::OnMainColorChanged);
        return;
    }
    object().SetName("PLAYER");
    const float s = SpriteSize(), w = CircleVessiko::real_width;
    // s is negative, so both terms pull the body inward: x = 3, y = 0, s = -0.25 and w = 0.1 give
    // (2.65, -0.35).
    playerSprite->transform().SetPosition({x + s - w, y + s - w, 2});
}

void BallVessiko::DOStart() {
    float k = 1;
    if (is_hazard) {
        // Scales of 1.2 to 2.5 give factors of 0.6 to 1.25, so with an orbit time of 2.5 a turn
        // takes 1.5 to about 3.1 s and bigger hazards are slower.
        k = sr ? 0.5f * sr->transform().LocalScale().x : 1.0f;
        GameManagerVessiko::OnPlayerJumpFinished.Remove(this, &BallVessiko::OnPlayerJumpFinished);
        GameManagerVessiko::OnPlayerJumpFinished.Add(this, &BallVessiko::OnPlayerJumpFinished);
    }
    const float orbit = gameManager ? gameManager->timeForCompleteCirclePlayer : 2.5f;
    const float z = transform().EulerAngles().z;
    // FastBeyond360 is needed because z + 360 is the same orientation as z, and a shortest-way
    // rotation would not move. Linear easing keeps the speed even across loops.
    Tweens::Rotate(object(), {0, 0, z + 360}, k * orbit, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetLink(this);
}

void BallVessiko::ActivateTouchControl() {
    InputTouchVessiko::OnTouchedDown.Remove(this, &BallVessiko::OnTouchDown);
    if (!is_hazard) InputTouchVessiko::OnTouchedDown.Add(this, &BallVessiko::OnTouchDown);
}

void BallVessiko::DesactivateTouchControl() {
    if (!is_hazard) InputTouchVessiko::OnTouchedDown.Remove(this, &BallVessiko::OnTouchDown);
}

void BallVessiko::OnTouchDown(TouchDirection td) {
    (void)td;  // every tap leaps straight across, whichever side it is on
    if (is_hazard || is_jumping || !playerSprite) return;
    is_jumping = true;
    // The root sits at the world origin, so negating x and y mirrors the body through the centre:
    // (2, 1) lands at (-2, -1).
    const Vec3 p = playerSprite->transform().Position();
    const float time = gameManager ? gameManager->playerJumpSpeedInSeconds : 0.12f;
    Ref<BallVessiko> self(this);
    auto jumping = [self] {
        if (self) self->is_jumping = true;
    };
    Tweens::Move(playerSprite, {-p.x, -p.y, p.z}, time)
        .SetLink(this)
        .OnStart(jumping)
        .OnUpdate(jumping)
        .OnComplete([self] {
            if (!self) return;
            // The flag stays up for another 0.05 s after landing, so a hazard touched at the
            // landing point still counts as hit during the leap.
            self->is_jumping = true;
            Tweens::DelayedCall(
                self.Get(), 0.05f,
                [self] {
                    if (self) self->is_jumping = false;
                },
                true);
            if (self->soundManager) self->soundManager->PlayMetal();
            GameManagerVessiko::DOPlayerJumpFinished();
        });
}

void BallVessiko::OnPlayerJumpFinished() {
    // The bump starts from the current x. A second one begun midway would take the shifted x as
    // its base and come to rest out of place.
    if (is_jumping || !sr) return;
    is_jumping = true;
    Ref<BallVessiko> self(this);
    // Two yoyo loops of 0.2 s go out by 0.5 and back, so with the delay a bump takes 0.42 s.
    Tweens::LocalMoveX(sr->object(), sr->transform().LocalPosition().x + 0.5f, 0.2f)
        .SetDelay(0.02f)
        .SetLoops(2, LoopType::Yoyo)
        .SetLink(this)
        .OnUpdate([self] {
            if (self) self->is_jumping = true;
        })
        .OnComplete([self] {
            if (self) self->is_jumping = false;
        });
}

void BallVessiko::OnMainColorChanged(Color c) {
    if (sr) sr->color = c;
}

void BallVessiko::DOOnContactEnter(Ref<Collider2D> other) {
    // Only the player's side acts, so a contact reported to both balls is handled once.
    if (is_hazard || !other) return;
    // Once the run is over nothing more happens to it.
    if (gameManager && gameManager->isGameOver) return;
    Object& o = other->object();
    if (auto hazard = o.GetComponent<CollisionDetectionVessiko>()) {
        // On the ring a hazard ends the run; in a leap the player destroys it, root and all.
        if (!is_jumping) {
            if (gameManager) gameManager->GameOver(sr ? Ref<Object>(&sr->object()) : Ref<Object>());
            return;
        }
        if (gameManager) gameManager->DOParticle(o.transform().Position());
        if (soundManager) soundManager->PlayHit();
        if (hazard->myPlayer) Destroy(Ref<Object>(&hazard->myPlayer->object()));
        return;
    }
    // Searches the parents as well, since the collider may sit on a child of the dot. A dot that
    // is not an item ends the run like a hazard.
    if (auto dot = o.GetComponentInParent<DotToCollectVessiko>()) {
        if (dot->isItem) dot->DOCollect();
        else if (gameManager) gameManager->GameOver(dot->sr ? Ref<Object>(&dot->sr->object()) : Ref<Object>());
        return;
    }
    Log::Warning(object().Name() + " with something else than an obstacle : " + o.Name());
}

void BallVessiko::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["is_jumping"] = is_jumping;
    fields["rotation"] = JsonFloat(GetRotation());
}

void CollisionDetectionVessiko::Describe(TypeBuilder<CollisionDetectionVessiko>& t) {
    t.Field("myPlayer", &CollisionDetectionVessiko::myPlayer).Required();
}

void CollisionDetectionVessiko::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (myPlayer && other) myPlayer->DOOnContactEnter(other);
}

}  // namespace Torvanel::Vessiko
