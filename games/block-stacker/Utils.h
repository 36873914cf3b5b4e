// The stacker's helpers: its two records, its random numbers, a colour step, the scene
// reload and the frame settings.
//
//   Utils::SetLastScore(12);              // always written, then saved
//   if (12 > Utils::bestScore()) Utils::SetBestScore(12);
//   float d = Utils::RandomRange(0.05f, 0.11f);
//   Utils::ReloadLevel();                 // the same scene again, from its menu
#pragma once

#include <string>

#include "engine/core/Math.h"

namespace Torvanel::Sablonne {

class Utils {
public:
    Utils() = delete;

    static inline const std::string BEST_SCORE = "Constant.BEST_SCORE";
    static inline const std::string LAST_SCORE = "Constant.LAST_SCORE";

    // The records (integer preferences, default 0); each write saves the store.
    static int bestScore();
    static void SetBestScore(int value);
    static int lastScore();
    static void SetLastScore(int value);

    // min + (max - min) x RandomValue(). The draws come from the engine's global source,
    // so a run repeats for the same seed.
    static float RandomRange(float min, float max);
    // Uniform in [0, 1).
    static float RandomValue();

    // One channel of a hue, saturation, lightness to RGB conversion (h in turns).
    static float GetRGB(float v1, float v2, float h);
    // All four components exactly equal.
    static bool IsEqual(const engine::Color& c, const engine::Color& d);

    // Loads the active scene again (the frame settings are reset on both sides of the request).
    static void ReloadLevel();
    // Stops every tween without completing it and sets the frame settings: 60 frames a
    // second, a physics step of 1/60 s and a longest frame of three times this frame's
    // duration, never less than three physics steps.
    static void CleanMemory();
};

}  // namespace Torvanel::Sablonne
