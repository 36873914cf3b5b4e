// The press animation of a menu button: a press (pointer down, click or submit)
// squeezes it to half its current size and lets it spring back, at most once a second;
// a pointer resting on it (or keyboard selection) enlarges it to 1.3, leaving brings it
// back to 1. Each new animation ends the one under way, its completion included. It only
// animates: the canvas binds the button's click handlers.
#pragma once

#include <functional>

#include "engine/core/Core.h"
#include "engine/ui/PointerEvents.h"

namespace Torvanel::Farrowen {

class ButtonAnimation : public engine::Component,
                        public engine::PointerDownHandler,
                        public engine::PointerClickHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler,
                        public engine::SelectHandler,
                        public engine::DeselectHandler,
                        public engine::SubmitHandler {
public:
    static constexpr float kDuration = 0.2f;
    static constexpr float kHoverScale = 1.3f;
    static constexpr float kPressLock = 1;  // seconds between two accepted presses

    static void Describe(engine::TypeBuilder<ButtonAnimation>& t);

    bool isClicked() const { return _isClicked; }
    // Setting true also schedules TurnIsClickedFalse a second later.
    void isClicked(bool value);
    void TurnIsClickedFalse() { _isClicked = false; }

    void EnginePointerDown(const engine::PointerEventData&) override { Press(); }
    void EnginePointerClick(const engine::PointerEventData&) override { Press(); }
    void EngineSubmit() override { Press(); }
    void EnginePointerEnter(const engine::PointerEventData&) override { DoScale(kHoverScale, kDuration); }
    void EngineSelect() override { DoScale(kHoverScale, kDuration); }
    void EnginePointerExit(const engine::PointerEventData&) override { DoScale(1, kDuration); }
    void EngineDeselect() override { DoScale(1, kDuration); }

    // Ends the scale animation under way and starts one to `toS` over `duration`,
    // calling OnCompete when it has arrived.
    void DoScale(float toS, float duration, std::function<void()> OnCompete = {});

private:
    bool _isClicked = false;
    void Press();
    engine::Routine Scale(float toS, float duration, std::function<void()> OnCompete);
};

}  // namespace Torvanel::Farrowen
