// The score and height of the current run and the two records, best score ("HIGHSCORE")
// and best height in storeys ("BESTHEIGHT"), stored the moment they are beaten. A single
// instance that survives scene loads; changes are announced through static events.
//
//   ScoreManager::Instance->SetScore(cubes * 6);
//   ScoreManager::HeightUpdated.Add(this, &Hud::OnHeight);
#pragma once

#include "engine/core/Core.h"

namespace Pardavel {

class ScoreManager : public engine::Component {
public:
    static inline const char* kHighScoreKey = "HIGHSCORE";
    static inline const char* kBestHeightKey = "BESTHEIGHT";
    static inline engine::Ref<ScoreManager> Instance;

    static inline engine::Event<int> ScoreUpdated;
    static inline engine::Event<int> HighscoreUpdated;
    static inline engine::Event<int> HeightUpdated;
    static inline engine::Event<int> BestHeightUpdated;

    int Score() const { return score_; }
    int HighScore() const { return highScore_; }
    bool HasNewHighScore() const { return hasNewHighScore_; }
    int Height() const { return height_; }
    int BestHeight() const { return bestHeight_; }
    bool HasNewBestHeight() const { return hasNewBestHeight_; }

    // Clears the run and reloads the records from the preference store; raises nothing.
    void Reset();
    void SetScore(int newScore);
    void AddScore(int amount) { SetScore(score_ + amount); }
    void SetHeight(int newHeight);
    void AddHeight(int amount) { SetHeight(height_ + amount); }

    void EngineCreate() override;
    void EngineDumpState(engine::json& fields) const override;

private:
    void UpdateHighScore();
    void UpdateBestHeight();

    int score_ = 0;
    int highScore_ = 0;
    bool hasNewHighScore_ = false;
    int height_ = 0;
    int bestHeight_ = 0;
    bool hasNewBestHeight_ = false;
};

}  // namespace Pardavel
