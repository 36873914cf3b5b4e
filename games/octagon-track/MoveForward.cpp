/*
 * Moves its object forward each frame between the game's start and end events, which it hears only
 * while enabled.
 */
#include "games/octagon-track/MoveForward.h"

#include "games/octagon-track/GameManager.h"

namespace Torvanel::Farrowen {

using namespace engine;

void MoveForward::Describe(TypeBuilder<MoveForward>& t) {
    t.Field("sensitivity", &MoveForward::sensitivity);
    t.Field("isStarted", &MoveForward::isStarted);
}

void MoveForward::EngineEnable() {
    GameManager::OnGameStarted.Add(this, &MoveForward::OnGameStarted);
    GameManager::OnGameEnded.Add(this, &MoveForward::OnGameEnded);
}

void MoveForward::EngineDisable() {
    GameManager::OnGameStarted.Remove(this, &MoveForward::OnGameStarted);
    GameManager::OnGameEnded.Remove(this, &MoveForward::OnGameEnded);
}

void MoveForward::EngineUpdate() {
    // Scaling by the frame time keeps the speed independent of the frame rate: at sensitivity 1, a
    // 0.02 s frame moves 0.02 units.
    if (isStarted) transform().Translate({0, 0, sensitivity * Time::DeltaTime()}, Space::Self);
}

}  // namespace Torvanel::Farrowen
