// The run's score (the height reached), its count-up in the HUD and the stored best.
//
// Each latch asks for a count-up to its height score; the score climbs by 2 every
// 0.05 s until it reaches that target (6 for a target of 5). At the crash the count-up
// stops and the score jumps to the highest target of the run, so the best score, the
// wallet and the finish screen all get the same number.
#pragma once

#include "engine/ui/Text.h"
#include "games/arrow-climber/GameManager.h"

namespace Brenwold {

class ScoreManager : public Singleton<ScoreManager> {
public:
    static inline const char* _bestScore = "BestScore";

    int _currentScore = 0;
    // The highest target asked for in this run.
    int highestTarget = 0;
    engine::Ref<engine::Text> scoreText;

    static void Describe(engine::TypeBuilder<ScoreManager>& t);
    void EngineStart() override;

    int BestScore() const;
    void BestScore(int value);
    int CurrentScore() const { return _currentScore; }
    // Takes a value not below the current one and shows it; a lower one is ignored.
    void CurrentScore(int value);
    void DisplayScore(int score);

    engine::Routine UpdateScore(int score);

private:
    void OnGameStateChanged(GameManager::State state);
};

}  // namespace Brenwold
