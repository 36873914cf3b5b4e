// The best and last scores that two games of the collection share: the integer
// preferences "BEST_SCORE" and "LAST_SCORE", written by one rule for both, so that a
// run of either game changes what the other shows.
//
//   shared::SharedRecords::SetLastScore(point);        // at game over
//   panel->SetUIBestScore(shared::SharedRecords::GetBestScore());
#pragma once

namespace shared {

class SharedRecords {
public:
    SharedRecords() = delete;

    static constexpr const char* bestScore = "BEST_SCORE";
    static constexpr const char* lastScore = "LAST_SCORE";

    // Stores "LAST_SCORE" = score, always; stores "BEST_SCORE" = score when the stored best
    // (0 when absent) is lower, so a tie keeps it; then writes the store to disk.
    static void SetLastScore(int score);
    // The stored values, 0 when absent.
    static int GetBestScore();
    static int GetLastScore();
};

}  // namespace shared
