// The run's records in the preference store, and the clamped integer sums the game's
// counts go through (a stored value can be anything a user wrote into the file).
#pragma once

#include <cstdint>
#include <limits>

namespace Torvanel::Farrowen {

// a + b clamped to the int range instead of wrapping.
inline int ClampedSum(int a, int b) {
    int64_t s = int64_t(a) + int64_t(b);
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(s);
}

// The shown score of a run: its points times 10, clamped to the int range.
inline int PointsToScore(int points) {
    int64_t s = int64_t(points) * 10;
    if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return int(s);
}

struct Score {
    static inline const char* kLastScore = "FarrowenLAST_SCORE";
    static inline const char* kBestScore = "FarrowenBEST_SCORE";
    static inline const char* kLastWasBest = "FarrowenLastScoreWasBestScore";

    // Stores `score` as the last score and as the best when it beats the stored best
    // (an equal score does not), records which of the two it was and saves the store.
    // Returns whether the best was replaced.
    static bool SaveLastScore(int score);
    static int LoadBestScore();
    static int LoadLastScore();
    static bool LastScoreWasBestScore();
};

}  // namespace Torvanel::Farrowen
