// The flip runner's fixed numbers: block heights, the row's length, distances at which
// platforms open and close, block tweens and the runner's speeds and look-ahead.
#pragma once

#include <string_view>

#include "engine/tween/Ease.h"

namespace Torvanel::Ombrastel {

struct Constants {
    Constants() = delete;

    // Open heights of the ceiling and floor parents (local y).
    static constexpr float upMinY = 28, upMaxY = 32;
    static constexpr float downMinY = -32, downMaxY = -28;
    // Closed height of the ceiling parent; the floor parent closes at its negative.
    static constexpr float middlePosY = 25;
    // Where blocks come in from and leave to.
    static constexpr float outPosY = 64;
    // Platforms placed at the start of a run.
    static constexpr int numberOfPlatform = 45;
    // Visible width of the world.
    static constexpr float screenWidth = 22.0f;
    static constexpr std::string_view ScreenShotName = "Screenshot";
    // A platform opens once the runner is this close along x...
    static constexpr float distFront = 20.0f;
    // ...and closes once the runner is this far past it.
    static constexpr float distBehind = 1.0f;
    // A passed platform is reused at the front beyond this distance from the runner.
    static constexpr float distRecycle = 14.666667f;
    static constexpr engine::Ease easeIn = engine::Ease::OutBack;
    static constexpr engine::Ease easeOut = engine::Ease::InBack;
    static constexpr float animInOutTime = 0.7f;
    static constexpr float PLAYER_speedHorizontal = 15.0f;
    static constexpr float PLAYER_speedVertical = 60.0f;
    static constexpr float PLAYER_raycastForward = 1.5f;
};

}  // namespace Torvanel::Ombrastel
