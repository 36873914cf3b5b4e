// One element of the dot tail's chain: the head, a joined part, or a loose dot.
//
// A loose dot pops in. When the head's trigger touches it, its collider and body go, it
// runs along the whole chain (0.2 s) and joins as the new last part, linked to the
// element before it by a line. Every frame a part lays its line to the element it
// follows and casts along it: the head lying across the line ends the run (except for
// parts taken before the first score, whose line ends at the head itself).
//
//   dot template: CircleTrellow + SpriteRenderer + trigger CircleCollider2D
//                 + kinematic Body2D + LineRenderer (world space, two points)
#pragma once

#include "engine/core/Core.h"
#include "engine/physics2d/Physics2D.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
}  // namespace engine

namespace dot_tail {

class GameManagerTrellow;

class CircleTrellow : public engine::Component, public engine::ContactListener2D {
public:
    // ---- scene data ----
    bool isOnTrellow = false;  // belongs to the chain (the head from the start)
    bool isItem = true;        // takes no contacts (only the head takes them)
    engine::Ref<engine::LineRenderer> line;  // the link to circleToFollow (parts only)

    // ---- state ----
    engine::Ref<CircleTrellow> circleToFollow;  // none for the head and loose dots
    engine::Ref<engine::Collider2D> _collider;
    engine::Vec3 posOld{0};
    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<GameManagerTrellow> gm;
    bool imFirstBody = false;  // taken before any dot had scored: no crossing test

    // The size a dot grows to when it pops in.
    static constexpr float kDotScale = 0.5f;

    static void Describe(engine::TypeBuilder<CircleTrellow>& t);
    void EngineCreate() override;
    void EngineLateUpdate() override;
    void EngineTriggerEnter2D(engine::Ref<engine::Collider2D> other) override;
    void EngineDumpState(engine::json& fields) const override;

    void ActivateAsTrellowPart();
    void DOActivateElement();
    void DOMove();
    void SetLinePosition(engine::Vec3 start, engine::Vec3 end);
    void DOLineCast(engine::Vec3 start, engine::Vec3 end);
    void ActivateAsItem();

private:
    void DisableCollider();
    void HideLine();
};

}  // namespace dot_tail
