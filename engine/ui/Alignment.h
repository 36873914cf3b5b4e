// The nine alignments of texts and layout groups, numbered row by row from the upper left.
#pragma once

#include "engine/core/Types.h"

namespace engine {

enum class UiAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

inline EnumNames UiAlignNames() {
    return {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
            "LowerLeft", "LowerCenter", "LowerRight"};
}
// 0 = left, 0.5 = centre, 1 = right.
inline float AlignX(UiAlign a) { return float(int(a) % 3) * 0.5f; }
// 0 = top, 0.5 = middle, 1 = bottom (measured downward, as layouts place rows).
inline float AlignFromTop(UiAlign a) { return float(int(a) / 3) * 0.5f; }

}  // namespace engine
