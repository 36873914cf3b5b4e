/*
 * Keeps scores in the preferences; with no best stored, a score of -5 is not below-par enough to
 * replace the default 0.
 */
#include "shared/SharedRecords.h"

#include "engine/prefs/Prefs.h"

namespace shared {

void SharedRecords::SetLastScore(int score) {
    engine::Prefs::SetInt(lastScore, score);
    if (GetBestScore() < score) engine::Prefs::SetInt(bestScore, score);
    engine::Prefs::Save();
}

int SharedRecords::GetBestScore() { return engine::Prefs::GetInt(bestScore, 0); }

int SharedRecords::GetLastScore() { return engine::Prefs::GetInt(lastScore, 0); }

}  // namespace shared
