/*
 * Keeps one current state and passes changes on through an event that the manager itself also
 * listens to, so that a failed run asks for an ad 1.5 seconds later. Pausing works on the time
 * scale alone and leaves the state as it is.
 */
#include "games/arrow-climber/GameManager.h"

#include "engine/render/Render.h"
#include "games/arrow-climber/AdsManager.h"

namespace Brenwold {

using namespace engine;

void GameManager::Describe(TypeBuilder<GameManager>& t) {
    t.Field("gameState", &GameManager::gameState, {"MainScreen", "Playing", "Failed", "Paused"});
    t.Method("PauseGame", &GameManager::PauseGame);
    t.Method("ResumeGame", &GameManager::ResumeGame);
    t.Method("ShowAd", &GameManager::ShowAd);
}

void GameManager::EngineCreate() {
    gameState = State::MainScreen;
    ScreenSettings::SetSleepTimeoutNever(true);
    gameStateChangeEvent.Add(this, &GameManager::OnGameStateChanged);
}

void GameManager::GameState(State state) {
    if (state == gameState) return;
    // Stored before the event, so that a handler reading gameState sees the new state.
    gameState = state;
    gameStateChangeEvent.Raise(state);
}

void GameManager::OnGameStateChanged(State state) {
    if (state == State::Failed) Invoke(this, "ShowAd", 1.5f);
}

void GameManager::PauseGame() { Time::SetTimeScale(0); }
void GameManager::ResumeGame() { Time::SetTimeScale(1); }

void GameManager::ShowAd() {
    if (auto ads = AdsManager::Instance()) ads->RequestAd();
}

}  // namespace Brenwold
