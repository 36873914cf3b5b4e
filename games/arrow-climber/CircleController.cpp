/*
 * Starts a ring's fade, ends it and makes the ring fit for use again. FadeOut just sets a trigger;
 * Recycle finishes the job later and reports DEAD to the arrow if that very ring is still held.
 */
#include "games/arrow-climber/CircleController.h"

#include "games/arrow-climber/ArrowController.h"

namespace Brenwold {

using namespace engine;

void CircleController::Describe(TypeBuilder<CircleController>& t) {
    t.Method("FadeOut", &CircleController::FadeOut);
    t.Method("Recycle", &CircleController::Recycle);
    t.Method("Reset", &CircleController::Reset);
}

void CircleController::EngineCreate() {
    spriteRenderer = object().GetComponent<SpriteRenderer>();
    animator = object().GetComponent<Animator>();
}

float CircleController::Radius() const { return spriteRenderer ? spriteRenderer->WorldBounds().extents.x : 0.0f; }

void CircleController::FadeOut() {
    if (object().Name() == "StartCircle") return;
    if (animator) animator->SetTrigger("FadeOut");
}

void CircleController::Recycle() {
    object().SetActive(false);
    auto arrow = ArrowController::Instance();
    // An arrow that has moved on to another ring, or flies free, survives this ring's end.
    if (arrow && arrow->circle.Get() == this) arrow->ArrowState(ArrowController::State::DEAD);
}

void CircleController::Reset() {
    if (spriteRenderer) spriteRenderer->color = Color::White();
    object().SetActive(true);
}

}  // namespace Brenwold
