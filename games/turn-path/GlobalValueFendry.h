// The values of the turn path that outlive its scene: the level being played and its
// counters, the sound flags and the restart flag, plain statics for the whole app run.
#pragma once

#include <string>

namespace turn_path {

class GlobalValueFendry {
public:
    GlobalValueFendry() = delete;

    static inline bool isSound = true;   // effects on (mirrors the hub's flag at the menu)
    static inline bool isMusic = true;   // flipped with isSound; nothing reads it
    // Set by every restart; from then on a scene start keeps levelPlaying.
    static inline bool isRestart = false;
    static inline int levelPlaying = 1;          // the level played or selected
    static inline int levelPlayingPathLeft = 1;  // the in-game counter: turns still to make
    static inline int levelPathLeft = 1;         // bounces left before the door segment

    // Preference keys.
    static inline const std::string levelHighest = "levelHighest";  // the highest level reached
    static inline const std::string totalScore = "totalScore";      // nothing reads or writes it

    // The values of a fresh app run.
    static void Reset() {
        isSound = true;
        isMusic = true;
        isRestart = false;
        levelPlaying = 1;
        levelPlayingPathLeft = 1;
        levelPathLeft = 1;
    }
};

}  // namespace turn_path
