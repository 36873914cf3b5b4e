// Small number helpers of the climber: counts that never wrap and heights that become
// whole scores without undefined conversions.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace Brenwold {

// a + b clamped to the int range (the engine's saturating add does the same).
inline int SaturatingAdd(int a, int b) {
    int64_t s = int64_t(a) + int64_t(b);
    return s > INT_MAX ? INT_MAX : (s < INT_MIN ? INT_MIN : int(s));
}

// The floor of a float as an int, clamped to the int range; NaN gives 0.
inline int FloorToInt(float v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(double(v));
    if (f >= double(INT_MAX)) return INT_MAX;
    if (f <= double(INT_MIN)) return INT_MIN;
    return int(f);
}

}  // namespace Brenwold
