/*
 * Computes platform heights within fixed limits, either from given values or as one random step
 * from an earlier set. In the walk the ceiling and floor step independently, then the middle block
 * is switched on or off and perhaps shifted. How many draws a step consumes depends on the
 * branches taken, so reordering or skipping a draw changes every later result from the same
 * source.
 */
#include "games/flip-runner/PlatformPositions.h"

#include <nlohmann/json.hpp>
#include <algorithm>

#include "engine/core/Fields.h"
#include "games/flip-runner/Constants.h"
#include "games/flip-runner/Util.h"

namespace Torvanel::Ombrastel {

namespace {

float ClampTop(float y) { return std::clamp(y, Constants::upMinY, Constants::upMaxY); }
float ClampBottom(float y) { return std::clamp(y, Constants::downMinY, Constants::downMaxY); }

// A ceiling or floor step: one in five is +1 or -1, and half of those (and half of the
// zero steps, which stay zero) are multiplied by 2, 3 or 4.
float Step(const std::function<float()>& draw) {
    // Draws of 10, 70, 20, 60 give -3: 10 allows a step, 70 makes it -1, 20 allows a multiplier
    // and 60 picks 3.
    float step = 0;
    if (draw() < 20) step = draw() < 50 ? 1.0f : -1.0f;
    if (draw() < 50) {
        float r = draw();
        step *= r < 50 ? 2.0f : r < 90 ? 3.0f : 4.0f;
    }
    return step;
}

}  // namespace

PlatformPositions::PlatformPositions(float top, float bottom) {
    positionTopY = ClampTop(top);
    positionBottomY = ClampBottom(bottom);
    activateMiddlePlatform = false;
    // The floor goes in unclamped: for (0, 0) this is 0 + (28 - 0) / 2 = 14, the default height.
    positionMiddle = bottom + (positionTopY - bottom) / 2;
}

PlatformPositions PlatformPositions::Next(const PlatformPositions& other) {
    return Walk(other, [] { return Util::GetRandomNumber(0.0f, 100.0f); });
}

PlatformPositions PlatformPositions::Walk(const PlatformPositions& other, const std::function<float()>& draw) {
    PlatformPositions p;
    // Separate statements fix the order of the draws, ceiling before floor.
    const float top = Step(draw);
    const float bottom = Step(draw);
    // A step past the limit is cut off: 31 + 3 gives 32.
    p.positionTopY = ClampTop(other.positionTopY + top);
    p.positionBottomY = ClampBottom(other.positionBottomY + bottom);

    // A block tends to persist: 90 in 100 stay, while 10 in 100 appear where there was none.
    p.activateMiddlePlatform = draw() < (other.activateMiddlePlatform ? 90 : 10);
    p.positionMiddle = 0;
    if (!p.activateMiddlePlatform) return p;

    const float m = other.positionMiddle;
    p.positionMiddle = m;
    const float sign = draw() < 50 ? -1.0f : 1.0f;
    // Nine times in ten the height stays. With the ceiling at 28, a block at 22 moved by 2 would
    // reach 24, not below 23, so it falls back to 22.
    if (draw() < 10) {
        float r = draw();
        p.positionMiddle = m + sign * (r < 50 ? 1.0f : r < 90 ? 2.0f : 3.0f);
    }
    // The middle block keeps clear of the floor and the ceiling.
    if (!(p.positionMiddle > p.positionBottomY + 5 && p.positionMiddle < p.positionTopY - 5)) p.positionMiddle = m;
    return p;
}

// Unlike the constructor, this leaves the middle block as it is.
void PlatformPositions::SetPosition(float top, float bottom) {
    positionTopY = ClampTop(top);
    positionBottomY = ClampBottom(bottom);
}

engine::json PlatformPositions::ToJson() const {
    return {{"positionTopY", engine::JsonFloat(positionTopY)},
            {"positionBottomY", engine::JsonFloat(positionBottomY)},
            {"activateMiddlePlatform", activateMiddlePlatform},
            {"positionMiddle", engine::JsonFloat(positionMiddle)}};
}

}  // namespace Torvanel::Ombrastel
