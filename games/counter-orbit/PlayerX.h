// One of the two dots. The root stays at the centre and turns about z; its body
// (`playerSprite`) sits on the ring's radius, so turning the root carries the dot around
// the ring; the sprite rides the outer (+w) or the inner (-w) edge of the line and hops
// across on a tap of its own side. Dot A turns counter-clockwise and starts inside, dot B
// clockwise and outside; each completed turn of dot A brings a wave of obstacles.
//
//   root (PlayerX) -> playerSprite -> sprite `sr` + trigger collider + CollisionDetection
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/counter-orbit/InputTouch.h"
#include "games/counter-orbit/Item.h"

namespace Torvanel::Kernwick {

class GameManager;
class SoundManager;

class PlayerX : public engine::Component {
public:
    KqTYPE kqType = KqTYPE::A;
    engine::Ref<engine::Object> playerSprite;  // the body, child of the root
    engine::Ref<engine::SpriteRenderer> sr;    // the dot's sprite, child of the body
    engine::Ref<GameManager> gameManager;
    engine::Ref<SoundManager> soundManager;
    engine::Vec3 defaultPosition{0};

    static void Describe(engine::TypeBuilder<PlayerX>& t);
    void EngineCreate() override;
    void EngineDestroy() override;
    void EngineDumpState(engine::json& fields) const override;

    // Half the ring's line width minus half the sprite's drawn width: the sprite's offset
    // from the line's middle when it rides an edge.
    float jumpWidth() const;
    // Places the body at (x, y, 2) and the sprite on its edge: B outside, A inside.
    void DOPosition(float x, float y);
    // The orbit: one turn in the manager's time, for ever (A counter-clockwise, B clockwise).
    void DOStart();
    void ActivateTouchControl();
    void DesactivateTouchControl();
    // The hop across the line, for a touch on this dot's side.
    void OnTouchDown(TouchDirection td);
    // The contact rule: the other dot or an obstacle of the other colour ends the run,
    // an obstacle of this dot's colour is collected.
    void DOOnContactEnter(engine::Ref<engine::Collider2D> other);
    float GetRotation() const;
    void AnimPlayer(float targetPos);
    engine::Routine _AnimPlayer(float targetPos);
    // Inside the line (the sprite's offset is not positive).
    bool IsInside() const;
};

// On a dot's collider: hands every trigger contact to its dot.
class CollisionDetection : public engine::Component, public engine::ContactListener2D {
public:
    engine::Ref<PlayerX> myPlayer;

    static void Describe(engine::TypeBuilder<CollisionDetection>& t);
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
};

}  // namespace Torvanel::Kernwick
