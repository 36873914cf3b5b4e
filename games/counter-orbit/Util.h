// The counter orbit's records, its scene reload and a few small helpers.
//
//   Util::SetLastScore(9);   // last = 9; best = 9 when 9 beats it
//   Util::ReloadLevel();     // the same scene again, from its intro
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Torvanel::Kernwick {

class Util {
public:
    Util() = delete;

    static inline const std::string LAST_SCORE = "Kernwick_LASTSCORE";
    static inline const std::string BEST_SCORE = "Kernwick_BESTSCORE";

    // minimum + (maximum - minimum) x u, u uniform in [0, 1) from the engine's global source.
    static double GetRandomNumber(double minimum, double maximum);
    static float GetRandomNumber(float minimum, float maximum);

    // In place: while n > 1, k uniform in [0, n), n - 1, swap the elements at k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = int(list.size());
        while (n > 1) {
            int k = engine::GlobalRng().Next(n);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }

    // Stores the last score, raises the best only when strictly beaten, and saves.
    static void SetLastScore(int score);
    static void SetBestScore(int score);
    static int GetBestScore();
    static int GetLastScore();

    // Reloads the active scene by its place in the scene list.
    static void ReloadLevel();
    // Kills every tween and asks for 60 frames a second.
    static void CleanMemory();

    static void SetAlpha(engine::Text& text, float alpha);
    static void SetScaleX(engine::RectTransform& rect, float scale);
};

}  // namespace Torvanel::Kernwick
