// The form switch's static helpers: the shared records, the scene reload, the engine-wide
// frame settings the game plays at, and its random numbers (the engine's global
// generator, seeded by --seed, so headless runs and door shapes repeat).
//
//   Util::SetLastScore(18);       // "LAST_SCORE" = 18; "BEST_SCORE" too when 18 beats it
//   Util::ReloadLevel();          // the running scene again, from its menu
//   float r = Util::GetRandomNumber(0.0f, 100.0f);
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "shared/SharedRecords.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace Torvanel::Cantreth {

class Util {
public:
    Util() = delete;

    static inline const std::string bestScore = shared::SharedRecords::bestScore;
    static inline const std::string lastScore = shared::SharedRecords::lastScore;

    // Every random draw of the game comes from here.
    static engine::Rng& random() { return engine::GlobalRng(); }

    // The records shared with the flip runner: the last always, the best only when
    // strictly beaten, then the store is written to disk.
    static void SetLastScore(int score) { shared::SharedRecords::SetLastScore(score); }
    static int GetBestScore() { return shared::SharedRecords::GetBestScore(); }
    static int GetLastScore() { return shared::SharedRecords::GetLastScore(); }

    // Cleans up, loads the running scene again by its name (at the end of the frame),
    // cleans up again.
    static void ReloadLevel();
    // Kills every tween and sets the frame settings the game plays at: on a phone 60
    // frames a second and a 1/60 s physics step, elsewhere 100 and 0.01 s; the longest
    // frame is three steps. They hold until a scene of another subsystem loads.
    static void CleanMemory();

    // minimum + (maximum - minimum) x u, u uniform in [0, 1).
    static double GetRandomNumber(double minimum, double maximum);
    static float GetRandomNumber(float minimum, float maximum);

    // Small UI and camera helpers the game keeps at hand (it does not call them).
    static void SetAlpha(engine::Text& text, float alpha);
    static void SetScaleX(engine::RectTransform& rect, float scale);
    static float GetOrthoMainCamWidth();   // 0 without a main camera
    static float GetOrthoMainCamHeight();  // 0 without a main camera
};

}  // namespace Torvanel::Cantreth
