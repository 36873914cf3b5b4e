/*
 * Gives the ball its flap, colour, bursts and score pop, mostly on the manager's orders. It is
 * created with its collider off, and DOStart switches that on and subscribes it to taps, until
 * DisableTouch ends them. The sprite's colour is the only record of the ball's colour: bars
 * compare against it through GetColor.
 */
#include "games/segment-gate/Player.h"

#include "engine/physics2d/Physics2D.h"
#include "engine/tween/Tween.h"
#include "games/segment-gate/GameManager.h"
#include "games/segment-gate/InputTouch.h"
#include "games/segment-gate/Util.h"

namespace Torvanel::Drumbeck {

using namespace engine;

void Player::Describe(TypeBuilder<Player>& t) {
    t.Field("sr", &Player::sr);
    t.Field("particle", &Player::particle).Required();
    t.Field("text3D", &Player::text3D).Required();
    t.Field("isStarted", &Player::isStarted);
    t.Method("DOStart", &Player::DOStart);
    t.Method("DisableTouch", &Player::DisableTouch);
    t.Method("OnTouchScreen", &Player::OnTouchScreen);
    t.Method("DOParticle", &Player::DOParticle);
    t.Method("DOPointAnim", &Player::DOPointAnim);
    t.Method("DesactivateRenderer", &Player::DesactivateRenderer);
}

void Player::EngineCreate() {
    gameManager = FindObjectOfType<GameManager>();
    if (!sr) sr = object().GetComponent<SpriteRenderer>();
    _collider = object().GetComponent<Collider2D>();
    // Keeps the ball from touching anything during its entry slide; DOStart turns it on.
    if (_collider) _collider->SetEnabled(false);
    if (text3D) {
        text3D->color.a = 0;
        // Read before any pop has moved the text, so DOPointAnim can return to it.
        popRestY_ = text3D->transform().LocalPosition().y;
    }
}

void Player::EngineDestroy() { DisableTouch(); }

void Player::DOStart() {
    // The manager can call this twice in a row at the end of the slide; a second subscription
    // would make each tap flap twice.
    if (isStarted) return;
    if (_collider) _collider->SetEnabled(true);
    InputTouch::OnTouchScreen.Add(this, &Player::OnTouchScreen);
    isStarted = true;
}

void Player::DisableTouch() { InputTouch::OnTouchScreen.Remove(this, &Player::OnTouchScreen); }

void Player::OnTouchScreen() {
    // Set, not added, so a fall at -8 also becomes 5 upward. Under gravity 20, at a gravity scale
    // of 1 and without drag, the flap rises 25 / 40 = 0.625 units in 0.25 s.
    if (auto body = object().GetComponent<Body2D>()) body->SetVelocity({0, 5});
    if (gameManager) gameManager->PlaySoundJump();
    DOParticle(5);
}

void Player::DOColor(std::vector<Color>& colors) {
    if (!sr || colors.empty()) return;
    const Color present = sr->color;
    // A list of one colour over and over would draw for ever: the draws are capped, and
    // the first other colour is taken after them (none: the ball keeps its colour).
    for (int draw = 0; draw < kMaxColorDraws; ++draw) {
        // Reorders the caller's list, not a copy.
        Util::Shuffle(colors);
        const Color& c = colors[size_t(Util::rng().Next(int(colors.size())))];
        if (!Util::IsEqual(c, present)) {
            sr->color = c;
            return;
        }
    }
    // Reached only after 32 misses in a row; with two different colours in equal number that is a
    // chance of 1 in 2^32.
    for (const Color& c : colors)
        if (!Util::IsEqual(c, present)) {
            sr->color = c;
            return;
        }
}

Color Player::GetColor() const { return sr ? sr->color : Color::White(); }

void Player::DOParticle(int count) {
    if (!particle || !gameManager || gameManager->colors.empty()) return;
    // Works on a copy, since the drawn entry is erased and the manager's list must stay whole.
    std::vector<Color> left = gameManager->colors;
    Util::Shuffle(left);
    const size_t first = size_t(Util::rng().Next(int(left.size())));
    const Color firstColor = left[first];
    left.erase(left.begin() + long(first));
    particle->startColor = firstColor;
    particle->Emit(count);
    Tweens::DelayedCall(
        this, 0.05f,
        [self = Ref<Player>(this), left, firstColor, count] {
            if (!self || !self->particle) return;
            // With a single colour nothing is left: the second puff repeats the first one's.
            Color c = firstColor;
            if (!left.empty()) c = left[size_t(Util::rng().Next(int(left.size())))];
            self->particle->startColor = c;
            self->particle->Emit(count);
        },
        true);
}

void Player::DOPointAnim() {
    if (!text3D) return;
    Ref<TextMesh> pop = text3D;
    // Ends a pop still running, or its fade-out would fight the new fade-in.
    Tweens::Kill(pop->object());
    pop->color = GetColor().WithAlpha(0);
    // Every pop rises from the same place, not from where the last one ended.
    Vec3 p = pop->transform().LocalPosition();
    pop->transform().SetLocalPosition({p.x, popRestY_, p.z});
    Tweens::LocalMoveY(pop->object(), 0.15f, 1).SetLink(this);
    auto alpha = [pop] { return pop ? pop->color.a : 0.0f; };
    auto setAlpha = [pop](const float& a) {
        if (pop) pop->color.a = a;
    };
    Tweens::To(pop->object(), alpha, setAlpha, 1.0f, 0.3f).SetLink(this);
    // Over the 1 s rise the text fades in until 0.3 s, holds, and fades out from 0.7 s.
    Tweens::To(pop->object(), alpha, setAlpha, 0.0f, 0.3f).SetDelay(0.7f).SetLink(this);
}

void Player::DesactivateRenderer() {
    // Hides only the sprite; the object stays active for the bursts that run until the reload.
    if (sr) sr->SetEnabled(false);
}

}  // namespace Torvanel::Drumbeck
