// The colour floor's static helpers: its record keys, the scene reload and the colour
// comparisons of its elements.
//
//   Utils::SetLast(12);
//   bool beaten = Utils::SetBest(12);   // only when 12 is above the stored best
//   Utils::ReloadLevel();               // the active scene again, from its menu
#pragma once

#include <string>

#include "engine/core/Core.h"
#include "games/colour-floor/DBase.h"

namespace engine {
class Collider2D;
}

namespace Torvanel::Mirrowel {

class Utils {
public:
    Utils() = delete;

    static inline const std::string LAST_SCORE = "MirrowelLAST_SCORE";
    static inline const std::string BEST_SCORE = "MirrowelBEST_SCORE";

    // The last score, stored and saved.
    static void SetLast(int score);
    static int GetLast();
    // Raises the best only when `score` is strictly above it (then saves): true then.
    static bool SetBest(int score);
    static int GetBest();

    // Cleans up, reloads the active scene by its name in place of the loaded ones, and
    // cleans up again.
    static void ReloadLevel();
    // Kills every running tween without completing it and asks for 60 frames a second.
    static void CleanMemory();

    // Whether two coloured elements have the same colour. A transform or a collider
    // stands for the element on its object; one without an element matches nothing.
    static bool HaveSameColor(const DBase& a, const DBase& b);
    static bool HaveSameColor(const engine::Transform& a, const engine::Transform& b);
    static bool HaveSameColor(const engine::Collider2D& a, const engine::Transform& b);
    static bool HaveSameColor(const engine::Collider2D& a, const DBase& b);
    static bool HaveSameColor(DColor c, const engine::Transform& b);
};

}  // namespace Torvanel::Mirrowel
