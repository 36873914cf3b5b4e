// The press animation of every game button: a click shrinks the button to half its rest
// size, runs the canvas manager's click dispatcher with the button, and grows it back. A
// second click during the first half cancels that half, so the dispatcher runs once,
// for the last click.
#pragma once

#include <functional>

#include "engine/ui/UI.h"

namespace Torvanel::Plimsor {

class ButtonAnimation : public engine::Component, public engine::PointerClickHandler {
public:
    bool interactable = true;
    float animTime = 0.2f;

    static void Describe(engine::TypeBuilder<ButtonAnimation>& t);
    void EngineCreate() override;
    void EnginePointerClick(const engine::PointerEventData& e) override;

    // Kills the button's running scale tweens and scales it uniformly to `toS`.
    void DoScale(float toS, float duration, std::function<void()> onDone = {});
    // The scale the button rests at, taken when it was created.
    float RestScale() const { return restScale; }

private:
    float restScale = 1;
};

}  // namespace Torvanel::Plimsor
