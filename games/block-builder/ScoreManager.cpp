/*
 * Keeps the run's score and height and raises the stored records as soon as a value passes them.
 * During a run both values change through their setters, which store the value, raise its event
 * and then check the record, so the record's own event comes second.
 */
#include "games/block-builder/ScoreManager.h"

#include "engine/prefs/Prefs.h"
#include "games/block-builder/SingleInstance.h"

namespace Pardavel {

using namespace engine;

void ScoreManager::EngineCreate() { ClaimSingleInstance(this, Instance); }

void ScoreManager::Reset() {
    height_ = 0;
    score_ = 0;
    highScore_ = Prefs::GetInt(kHighScoreKey, 0);
    hasNewHighScore_ = false;
    bestHeight_ = Prefs::GetInt(kBestHeightKey, 0);
    hasNewBestHeight_ = false;
}

void ScoreManager::SetScore(int newScore) {
    score_ = newScore;
    ScoreUpdated.Raise(newScore);
    UpdateHighScore();
}

void ScoreManager::SetHeight(int newHeight) {
    height_ = newHeight;
    HeightUpdated.Raise(newHeight);
    UpdateBestHeight();
}

void ScoreManager::UpdateHighScore() {
    // A tie is no record: with a record of 40, a score of 40 changes nothing, while 41 is stored
    // and sets the flag, which then stays set until Reset.
    if (score_ <= highScore_) return;
    highScore_ = score_;
    Prefs::SetInt(kHighScoreKey, highScore_);
    hasNewHighScore_ = true;
    HighscoreUpdated.Raise(highScore_);
}

void ScoreManager::UpdateBestHeight() {
    if (height_ <= bestHeight_) return;
    bestHeight_ = height_;
    Prefs::SetInt(kBestHeightKey, bestHeight_);
    hasNewBestHeight_ = true;
    BestHeightUpdated.Raise(bestHeight_);
}

void ScoreManager::EngineDumpState(json& out) const {
    DumpFields f(out);
    f["Score"] = score_;
    f["HighScore"] = highScore_;
    f["HasNewHighScore"] = hasNewHighScore_;
    f["Height"] = height_;
    f["BestHeight"] = bestHeight_;
    f["HasNewBestHeight"] = hasNewBestHeight_;
}

}  // namespace Pardavel
