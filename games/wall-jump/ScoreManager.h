// The wall jump's records in the preference store: the last score, the best score and
// whether the last run set a new best (1 or 0).
#pragma once

namespace Torvanel::Pelligrin {

class ScoreManager {
public:
    ScoreManager() = delete;
    static inline const char* kLastScore = "PelligrinLAST_SCORE";
    static inline const char* kBestScore = "PelligrinBEST_SCORE";
    static inline const char* kLastIsBest = "PelligrinLAST_SCORE_IS_NEW_BEST";

    // Stores the last score; a score above the stored best becomes the best and marks
    // the run as a new best, any other marks it as not.
    static void SaveScore(int lastScore);
    static int GetBestScore();
    static int GetLastScore();
    static bool GetLastScoreIsBest();
};

}  // namespace Torvanel::Pelligrin
