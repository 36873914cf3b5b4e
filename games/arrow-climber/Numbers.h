// Heights that become whole scores without an undefined conversion.
#pragma once

#include <climits>
#include <cmath>

namespace Brenwold {

// The floor of a float as an int, clamped to the int range; NaN gives 0.
inline int FloorToInt(float v) {
    if (std::isnan(v)) return 0;
    double f = std::floor(double(v));
    if (f >= double(INT_MAX)) return INT_MAX;
    if (f <= double(INT_MIN)) return INT_MIN;
    return int(f);
}

}  // namespace Brenwold
