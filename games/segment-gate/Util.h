// The gate flapper's static helpers: its record keys, the scene reload, the camera's
// size, colour comparison and shuffling on the one random source (the engine's global
// generator, seeded by --seed, so headless runs repeat).
//
//   bool newBest = Util::SetLastScore(12);   // last = 12; best = 12 when 12 beats it
//   Util::Shuffle(colors);
//   Util::ReloadLevel();                     // "Drumbeck" again, from its menu
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Core.h"

namespace Torvanel::Drumbeck {

class Util {
public:
    Util() = delete;

    static inline const std::string LAST_SCORE = "DrumbeckLAST_SCORE";
    static inline const std::string BEST_SCORE = "DrumbeckBEST_SCORE";
    static inline const std::string GAMEOVER_COUNT = "DrumbeckGAMEOVER_COUNT";
    static inline const std::string RESTART_FROM_GAMEOVER = "Drumbeck_RestartFromGameOver";
    static inline const std::string SCENE = "Drumbeck";

    // Every random draw of the game comes from here.
    static engine::Rng& rng() { return engine::GlobalRng(); }

    // Stores the last score; raises the best only when strictly beaten (true then);
    // saves the store either way.
    static bool SetLastScore(int score);
    static int GetBestScore();
    static int GetLastScore();
    // Whether the stored restart flag is 1.
    static bool RestartFromGameOver();

    // Cleans up, loads "Drumbeck" in place of the current scene, cleans up again.
    static void ReloadLevel();
    // Kills every tween and asks for 60 frames a second.
    static void CleanMemory();

    // Red, green and blue exactly equal; alpha is ignored.
    static bool IsEqual(const engine::Color& c, const engine::Color& o);

    // The main camera's visible width and height in world units (0 without one).
    static float GetCamWidth();
    static float GetCamHeight();
    static engine::Vec2 GetCamSize() { return {GetCamWidth(), GetCamHeight()}; }

    // In place: while n > 1, k uniform in [0, n), n - 1, swap the elements at k and n.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = int(list.size());
        while (n > 1) {
            int k = rng().Next(n);
            --n;
            std::swap(list[size_t(k)], list[size_t(n)]);
        }
    }
};

}  // namespace Torvanel::Drumbeck
