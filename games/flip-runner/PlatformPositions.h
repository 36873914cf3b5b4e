// The heights of one platform: the open local y of its ceiling and floor parents, and
// whether it shows a middle block and at what height. The first platforms of a run take
// the default heights; every later one walks at random from the one placed before it.
//
//   PlatformPositions flat(0, 0);                          // ceiling 28, floor -28, no middle block
//   PlatformPositions next = PlatformPositions::Next(flat);  // one step of the walk
#pragma once

#include <functional>

#include "engine/core/Types.h"

namespace Torvanel::Ombrastel {

class PlatformPositions {
public:
    float positionTopY = 28;
    float positionBottomY = -28;
    bool activateMiddlePlatform = false;
    float positionMiddle = 14;

    // The default heights: those of (0, 0).
    PlatformPositions() = default;
    // The ceiling clamped into [28, 32] and the floor into [-32, -28]; no middle block,
    // its height halfway between the floor as given and the clamped ceiling.
    PlatformPositions(float positionTopY, float positionBottomY);

    // The next heights of the walk from `other`, drawn from the engine's global source.
    static PlatformPositions Next(const PlatformPositions& other);
    // The same with the draws taken from `draw` (each in [0, 100), in the order the walk
    // makes them).
    static PlatformPositions Walk(const PlatformPositions& other, const std::function<float()>& draw);

    void SetPosition(float positionTopY, float positionBottomY);

    engine::json ToJson() const;
    bool operator==(const PlatformPositions& o) const = default;
};

}  // namespace Torvanel::Ombrastel
