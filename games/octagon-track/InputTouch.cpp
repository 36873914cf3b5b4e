/*
 * Turns the start of a first touch into static screen events that listeners such as the player
 * subscribe to. The run's own start and end events open and close the input.
 */
#include "games/octagon-track/InputTouch.h"

#include "engine/input/Input.h"
#include "games/octagon-track/GameManager.h"

namespace Torvanel::Farrowen {

using namespace engine;

void InputTouch::Describe(TypeBuilder<InputTouch>& t) { t.Field("BLOCK_INPUT", &InputTouch::BLOCK_INPUT); }

void InputTouch::EngineEnable() {
    GameManager::OnGameStarted.Add(this, &InputTouch::OnGameStarted);
    GameManager::OnGameEnded.Add(this, &InputTouch::OnGameEnded);
}

// The events are static and outlive this component, so each Add needs its matching Remove.
void InputTouch::EngineDisable() {
    GameManager::OnGameStarted.Remove(this, &InputTouch::OnGameStarted);
    GameManager::OnGameEnded.Remove(this, &InputTouch::OnGameEnded);
}

void InputTouch::EngineUpdate() {
    if (BLOCK_INPUT) return;
    const auto& touches = Input::Touches();
    if (touches.empty()) return;
    const Touch& touch = touches.front();
    if (touch.phase != TouchPhase::Began) return;
    Log::Debug("on touch");
    OnTouchScreen.Raise();
    // On a screen 1080 wide, x = 539 is left and x = 540 is right.
    if (touch.position.x < float(Screen::Width()) / 2) OnTouchLeft.Raise();
    else OnTouchRight.Raise();
}

}  // namespace Torvanel::Farrowen
