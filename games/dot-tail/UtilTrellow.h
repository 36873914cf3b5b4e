// The dot tail's records, its random numbers and its scene reload.
//
//   UtilTrellow::SetLastScore(12);   // last = 12; best = 12 when 12 beats it; saved
//   float x = UtilTrellow::GetRandomNumber(-2.0f, 2.0f);
//   UtilTrellow::ReloadLevel();      // the scene again, from its title
#pragma once

#include <string>

#include "engine/core/Random.h"

namespace dot_tail {

class UtilTrellow {
public:
    UtilTrellow() = delete;

    static inline const std::string LAST_SCORE = "Trellow_LASTSCORE";
    static inline const std::string BEST_SCORE = "Trellow_BESTSCORE";
    static inline const std::string HAVE_VIDEO = "Trellow_HAVE_VODEO_";

    // The game's one random source: the engine's global one, seeded by --seed.
    static engine::Rng& random() { return engine::GlobalRng(); }

    // minimum + (maximum - minimum) x u, u uniform in [0, 1).
    static float GetRandomNumber(float minimum, float maximum);
    static double GetRandomNumber(double minimum, double maximum);
    // Two draws, then the first (in [min1, min2)) or the second (in [max1, max2)) at even odds.
    static float GetRandomNumber(float min1, float min2, float max1, float max2);

    // Stores the last score, raises the best when beaten, and saves.
    static void SetLastScore(int score);
    // Stores the best score when `score` beats it.
    static void SetBestScore(int score);
    static int GetBestScore();
    static int GetLastScore();

    // The score of `dots` joined dots (3 each), held at the int range.
    static int ScoreOf(int dots);

    // Loads the active scene again by its name.
    static void ReloadLevel();
};

}  // namespace dot_tail
