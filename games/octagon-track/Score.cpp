/*
 * Keeps the last score, the best score and a flag for whether the last was the best, all in the
 * preference store.
 */
#include "games/octagon-track/Score.h"

#include "engine/prefs/Prefs.h"
#include "shared/ArrayPrefs.h"

namespace Torvanel::Farrowen {

using engine::Prefs::GetInt;
using engine::Prefs::SetInt;

bool Score::SaveLastScore(int score) {
    SetInt(kLastScore, score);
    // The old best is read before it is overwritten. It defaults to 0, so a first score of 0 is no
    // record.
    bool best = GetInt(kBestScore, 0) < score;
    if (best) SetInt(kBestScore, score);
    shared::ArrayPrefs::SetBool(kLastWasBest, best);
    engine::Prefs::Save();
    return GetInt(kLastWasBest, 0) == 1;
}

int Score::LoadBestScore() { return GetInt(kBestScore, 0); }
int Score::LoadLastScore() { return GetInt(kLastScore, 0); }
bool Score::LastScoreWasBestScore() { return shared::ArrayPrefs::GetBool(kLastWasBest); }

}  // namespace Torvanel::Farrowen
