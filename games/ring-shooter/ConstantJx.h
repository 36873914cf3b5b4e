// The ring shooter's preference keys and its one shared timing constant, with the
// readers of the two level keys.
#pragma once

#include <string>

namespace ring_shooter {

class ConstantJx {
public:
    ConstantJx() = delete;
    // The level being played (int).
    static inline const std::string LAST_LEVEL_PLAYED = "LEVEL_PLAYED";
    // The highest level reached (int).
    static inline const std::string LEVEL_UNLOCKED = "LEVEL";
    // Kept for old saves; nothing reads or writes it.
    static inline const std::string SOUND_ON = "SOUND_ON";
    // Seconds of the canvas manager's fades and camera shake.
    static constexpr float DELAY_TRANSITION = 0.3f;

    // The played and the highest level as stored, default 1, always within 1..1200: a
    // missing, edited or stale key never names a level outside the level list.
    static int LevelPlayed();
    static int LevelUnlocked();
    static int ClampLevel(int level);
};

}  // namespace ring_shooter
