// The flip runner's small helpers: random numbers, the shuffle, the records (kept with
// the other game that shares them, in shared/SharedRecords.h), the scene reload and a
// few camera and UI conveniences.
//
//   float r = Util::GetRandomNumber(0.0f, 100.0f);   // [0, 100)
//   Util::SetLastScore(point);                       // last always, best when beaten
//   Util::ReloadLevel();                             // the same scene, from its menu
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Torvanel::Ombrastel {

class Util {
public:
    Util() = delete;

    static const std::string bestScore;  // "BEST_SCORE"
    static const std::string lastScore;  // "LAST_SCORE"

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
    static int GetBestScore();
    static int GetLastScore();

    // Loads the active scene again by its name (at the end of the frame).
    static void ReloadLevel();
    // Asks for 60 frames a second (there is no collector to run here).
    static void CleanMemory();

    static void SetAlpha(engine::Text& text, float alpha);
    static void SetScaleX(engine::RectTransform& rect, float scale);
    // The main camera's visible width and height in world units (0 without a camera).
    static float GetOrthoMainCamWidth();
    static float GetOrthoMainCamHeight();
};

}  // namespace Torvanel::Ombrastel
