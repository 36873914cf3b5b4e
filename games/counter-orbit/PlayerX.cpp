/*
 * Carries a dot around the ring, hops it across the line and settles what a contact means.
 * DOPosition lays out body and sprite, DOStart sets the root turning without end, and taps reach
 * OnTouchDown once ActivateTouchControl has registered it. The sign of the sprite's local x
 * records which edge the dot rides: DOPosition and the hop write it, IsInside and the next hop
 * read it. Contacts come in through CollisionDetection and end in a catch or in the manager's
 * GameOver.
 */
#include "games/counter-orbit/PlayerX.h"
#include "engine/core/DumpFields.h"
#include "engine/tween/Tween.h"
#include "games/counter-orbit/Circle.h"
#include "games/counter-orbit/GameManager.h"
#include "games/counter-orbit/ObstacleLogic.h"
#include "games/counter-orbit/SoundManager.h"

namespace Torvanel::Kernwick {

using namespace engine;

namespace {

// Looked up on each call, so a hop uses the ring's width of that moment; 1.2 stands in when the
// scene has no Circle.
float RingWidth() {
    auto circle = FindObjectOfType<Circle>();
    return circle ? circle->GetWidth() : 1.2f;
}

}  // namespace

void PlayerX::Describe(TypeBuilder<PlayerX>& t) {
    t.Field("kqType", &PlayerX::kqType, EnumNames{"A", "B"});
    t.Field("playerSprite", &PlayerX::playerSprite).Required();
    t.Field("sr", &PlayerX::sr).Required();
    t.Method("DOStart", &PlayerX::DOStart);
    t.Method("ActivateTouchControl", &PlayerX::ActivateTouchControl);
    t.Method("DesactivateTouchControl", &PlayerX::DesactivateTouchControl);
    t.Method("AnimPlayer", &PlayerX::AnimPlayer);
}

void PlayerX::EngineCreate() {
    gameManager = FindObjectOfType<GameManager>();
    soundManager = FindObjectOfType<SoundManager>();
    if (sr && gameManager) sr->color = kqType == KqTYPE::B ? gameManager->playerColorB : gameManager->playerColorA;
}

// The touch event outlives the dot, so the handler must go before the dot does.
void PlayerX::EngineDestroy() { InputTouch::OnTouchedDown.Remove(this, &PlayerX::OnTouchDown); }

float PlayerX::jumpWidth() const {
    if (!sr) return 0;
    // Keeps the sprite's rim flush with the line's edge: a line of 1.2 and a sprite drawn 0.5 wide
    // give 0.6 - 0.25 = 0.35.
    return 0.5f * RingWidth() - 0.5f * sr->LocalBounds().Size().x * sr->transform().LocalScale().x;
}

bool PlayerX::IsInside() const { return !sr || sr->transform().LocalPosition().x <= 0; }

float PlayerX::GetRotation() const { return transform().EulerAngles().z; }

void PlayerX::DOPosition(float x, float y) {
    defaultPosition = {x, y, 2};
    if (!playerSprite || !sr) return;
    playerSprite->transform().SetPosition(defaultPosition);
    const float w = jumpWidth();
    sr->transform().SetLocalPosition({kqType == KqTYPE::B ? w : -w, 0, 0});
}

void PlayerX::DOStart() {
    const float turn = gameManager ? gameManager->timeForCompleteCirclePlayer : 8.0f;
    const float z = kqType == KqTYPE::A ? 360.0f : -360.0f;
    // A full turn ends at the angle it began with, so the mode must allow the long way round. Each
    // loop adds to the last; at the fallback of 8 s the dot covers 45 degrees a second.
    Tween orbit = Tweens::Rotate(object(), {0, 0, z}, turn, RotateMode::FastBeyond360)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1, LoopType::Incremental)
                      .SetLink(this);
    // Dot A alone reports its laps, otherwise two dots would bring two waves a turn.
    if (kqType != KqTYPE::A) return;
    orbit.OnStepComplete([self = Ref<PlayerX>(this)] {
        if (!self || !self->gameManager) return;
        self->gameManager->Add1Turn();
        self->gameManager->DOInstantiateObstacle();
    });
}

void PlayerX::ActivateTouchControl() {
    // Removing first keeps the dot registered once, even when control is activated twice in a row.
    InputTouch::OnTouchedDown.Remove(this, &PlayerX::OnTouchDown);
    InputTouch::OnTouchedDown.Add(this, &PlayerX::OnTouchDown);
}

void PlayerX::DesactivateTouchControl() { InputTouch::OnTouchedDown.Remove(this, &PlayerX::OnTouchDown); }

void PlayerX::OnTouchDown(TouchDirection td) {
    if (kqType == KqTYPE::A && td != TouchDirection::left) return;
    if (kqType == KqTYPE::B && td != TouchDirection::right) return;
    if (!sr) return;
    if (soundManager) soundManager->PlayJump();
    const float w = jumpWidth();
    // Chosen by the side the dot is on now: with w = 0.35, x = 0.1 goes to -0.35, while x = -0.1
    // or exactly 0 goes to 0.35.
    const float target = sr->transform().LocalPosition().x > 0 ? -w : w;
    // A hop started during another one takes over from where the dot is; the earlier
    // tween is left to run, the later write wins.
    Tweens::LocalMove(sr->object(), {target, 0, 0}, 0.1f).SetLink(this);
}

void PlayerX::AnimPlayer(float targetPos) {
    StopAllRoutines(this);
    if (gameManager && gameManager->isGameOver) return;
    StartRoutine(this, _AnimPlayer(targetPos), "_AnimPlayer");
}

Routine PlayerX::_AnimPlayer(float targetPos) {
    (void)targetPos;
    co_await NextFrame();
}

void PlayerX::DOOnContactEnter(Ref<Collider2D> other) {
    if (!other || !gameManager) return;
    // Once the run is over nothing more happens to it: the pulse of the game-over effect
    // grows the colliders, and the records and the wallet are already written.
    if (gameManager->isGameOver) return;
    Object& o = other->object();
    if (o.GetComponent<CollisionDetection>()) {
        auto a = gameManager->playerA, b = gameManager->playerB;
        // Passed as A, then B, whichever dot reports the contact.
        gameManager->GameOver(a && a->sr ? Ref<Object>(&a->sr->object()) : Ref<Object>(),
                              b && b->sr ? Ref<Object>(&b->sr->object()) : Ref<Object>());
        return;
    }
    // The trigger sits on the obstacle's body, below the root that holds the component, hence the
    // search through the parents.
    if (auto obstacle = o.GetComponentInParent<ObstacleLogic>()) {
        if (obstacle->item.kqType == kqType) obstacle->DOCollect();
        else
            gameManager->GameOver(sr ? Ref<Object>(&sr->object()) : Ref<Object>(),
                                  obstacle->sr ? Ref<Object>(&obstacle->sr->object()) : Ref<Object>());
        return;
    }
    Log::Warning("DOOnContactEnter with something else than an obstacle : " + o.Name());
}

void PlayerX::EngineDumpState(json& out) const {
    DumpFields fields(out);
    fields["rotation"] = JsonFloat(GetRotation());
    fields["inside"] = IsInside();
}

void CollisionDetection::Describe(TypeBuilder<CollisionDetection>& t) {
    t.Field("myPlayer", &CollisionDetection::myPlayer).Required();
}

void CollisionDetection::EngineTriggerEnter2D(Ref<Collider2D> other) {
    if (myPlayer && other) myPlayer->DOOnContactEnter(other);
}

}  // namespace Torvanel::Kernwick
