/*
 * Follows the game state with the score: a new run sets it back to zero, and a failed one settles
 * the final number and stores it if it beats the best. In between, DisplayScore starts a routine
 * that raises the shown count step by step through CurrentScore.
 */
#include "games/arrow-climber/ScoreManager.h"

#include <algorithm>
#include <string>

#include "engine/prefs/Prefs.h"

namespace Brenwold {

using namespace engine;

void ScoreManager::Describe(TypeBuilder<ScoreManager>& t) {
    t.Field("_currentScore", &ScoreManager::_currentScore);
    t.Field("highestTarget", &ScoreManager::highestTarget);
    t.Field("scoreText", &ScoreManager::scoreText);
    t.Method("DisplayScore", &ScoreManager::DisplayScore);
    t.Method("UpdateScore", &ScoreManager::UpdateScore);
}

void ScoreManager::EngineStart() {
    if (auto gm = GameManager::Instance()) gm->gameStateChangeEvent.Add(this, &ScoreManager::OnGameStateChanged);
}

int ScoreManager::BestScore() const { return Prefs::GetInt(_bestScore, 0); }
void ScoreManager::BestScore(int value) { Prefs::SetInt(_bestScore, value); }

void ScoreManager::CurrentScore(int value) {
    if (value < _currentScore) return;
    _currentScore = value;
    if (scoreText) scoreText->SetText(std::to_string(value));
}

void ScoreManager::DisplayScore(int score) {
    highestTarget = std::max(highestTarget, score);
    StartRoutine(this, "UpdateScore", Arg(score));
}

Routine ScoreManager::UpdateScore(int score) {
    while (_currentScore < score) {
        // The saturating sum stays at the int maximum instead of wrapping, so the loop still ends
        // for a target that high.
        CurrentScore(SaturatingAdd(_currentScore, 2));
        co_await WaitSeconds(0.05);
    }
}

void ScoreManager::OnGameStateChanged(GameManager::State state) {
    if (state == GameManager::State::Playing) {
        // Stopped before the reset: a count-up left from the last run would go on climbing from 0
        // to its old target.
        StopRoutine(this, "UpdateScore");
        // Written directly, because CurrentScore(0) would be ignored as lower than the last run's
        // score.
        _currentScore = 0;
        highestTarget = 0;
        if (scoreText) scoreText->SetText("0");
    } else if (state == GameManager::State::Failed) {
        // The run ends at the height it reached, whatever the count-up shows.
        StopRoutine(this, "UpdateScore");
        // With 4 shown and a highest target of 9 this jumps to 9; a count that already overshot, 6
        // for a target of 5, stays at 6.
        CurrentScore(std::max(_currentScore, highestTarget));
        if (BestScore() < _currentScore) BestScore(_currentScore);
    }
}

}  // namespace Brenwold
