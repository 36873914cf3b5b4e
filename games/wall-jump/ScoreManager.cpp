/*
 * Keeps the score records in the preference store, judging each new score against the stored best.
 */
#include "games/wall-jump/ScoreManager.h"

#include "engine/prefs/Prefs.h"

namespace Torvanel::Pelligrin {

namespace Prefs = engine::Prefs;

void ScoreManager::SaveScore(int lastScore) {
    Prefs::SetInt(kLastScore, lastScore);
    // With 12 stored, 13 is a new best and a tie is not; with nothing stored the best reads 0, so
    // a first score of 0 is none either.
    if (lastScore > GetBestScore()) {
        Prefs::SetInt(kBestScore, lastScore);
        Prefs::SetInt(kLastIsBest, 1);
    } else {
        Prefs::SetInt(kLastIsBest, 0);
    }
}

int ScoreManager::GetBestScore() { return Prefs::GetInt(kBestScore, 0); }
int ScoreManager::GetLastScore() { return Prefs::GetInt(kLastScore, 0); }
bool ScoreManager::GetLastScoreIsBest() { return Prefs::GetInt(kLastIsBest, 0) == 1; }

}  // namespace Torvanel::Pelligrin
