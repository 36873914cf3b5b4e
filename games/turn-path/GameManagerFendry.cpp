/*
 * Takes a level from the menu through play to a win or a loss, and ends both in WaitForRestart,
 * which reloads the active scene. What must survive that reload sits in GlobalValueFendry's
 * statics or in Prefs, not in the component. Other classes read the state and score through static
 * accessors that fall back to Menu or 0 when there is no manager.
 */
#include "games/turn-path/GameManagerFendry.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/prefs/Prefs.h"
#include "games/turn-path/GlobalValueFendry.h"
#include "hub/GameData.h"

namespace turn_path {

using namespace engine;

void GameManagerFendry::Describe(TypeBuilder<GameManagerFendry>& t) {
    t.Field("state", &GameManagerFendry::state, {"Menu", "Playing", "Pause", "Dead"});
    t.Field("score", &GameManagerFendry::score);
    t.Method("Play", &GameManagerFendry::Play);
    t.Method("GameSuccess", &GameManagerFendry::GameSuccess);
    t.Method("GameOver", &GameManagerFendry::GameOver);
    t.Method("Restart", &GameManagerFendry::Restart);
    t.Method("WaitForRestart", &GameManagerFendry::WaitForRestart);
}

void GameManagerFendry::EngineStart() {
    instance = Ref<GameManagerFendry>(this);
    // Overrides a state given by the scene data, so a loaded scene begins in the menu.
    state = GameState::Menu;
}

GameManagerFendry::GameState GameManagerFendry::CurrentState() {
    return instance ? instance->state : GameState::Menu;
}

void GameManagerFendry::SetCurrentState(GameState s) {
    if (instance) instance->state = s;
}

int GameManagerFendry::Score() { return instance ? instance->score : 0; }

void GameManagerFendry::SetScore(int s) {
    if (instance) instance->score = s;
}

int GameManagerFendry::HighLevel() {
    // An edited or damaged key never names a level below the first: a level 0 or below
    // would end at once and pay a negative amount.
    return std::max(1, Prefs::GetInt(GlobalValueFendry::levelHighest, 1));
}

void GameManagerFendry::Play() {
    state = GameState::Playing;
    // Both counters start at the level's own number: level 3 begins with 3 turns to make.
    GlobalValueFendry::levelPlayingPathLeft = GlobalValueFendry::levelPlaying;
    GlobalValueFendry::levelPathLeft = GlobalValueFendry::levelPlaying;
}

void GameManagerFendry::GameSuccess() {
    const int won = GlobalValueFendry::levelPlaying;
    // Level 3 pays 6 * 3 = 18. The product is taken in 64 bits, so a huge level number is capped
    // at the int maximum instead of overflowing.
    const int64_t pay = std::clamp<int64_t>(int64_t(kPointsPerLevel) * won, 0, std::numeric_limits<int>::max());
    if (auto data = hub::Singleton<hub::GameData>::Instance()) data->AddGamePoint(int(pay));
    GlobalValueFendry::levelPlaying = SaturatingAdd(won, 1);
    const int stored = Prefs::GetInt(GlobalValueFendry::levelHighest, 1);
    if (GlobalValueFendry::levelPlaying >= stored)
        Prefs::SetInt(GlobalValueFendry::levelHighest, SaturatingAdd(stored, 1));
    StartRoutine(this, WaitForRestart(kSuccessDelay), "WaitForRestart");
}

void GameManagerFendry::GameOver() {
    state = GameState::Dead;
    StartRoutine(this, WaitForRestart(kGameOverDelay), "WaitForRestart");
}

void GameManagerFendry::Restart() { StartRoutine(this, WaitForRestart(0), "WaitForRestart"); }

Routine GameManagerFendry::WaitForRestart(float time) {
    // Without a delay the reload still waits for the next frame, so Restart does not load the
    // scene inside the call that asked for it.
    if (time > 0) co_await WaitSeconds(time);
    else co_await NextFrame();
    GlobalValueFendry::isRestart = true;
    Scenes::Load(Scenes::ActiveIndex());
}

}  // namespace turn_path
