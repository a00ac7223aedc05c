// Float-to-integer conversion as the game does it: truncation toward zero. Positions and
// colours can come from runaway values (a star that has drifted for hours), so out-of-range
// values are clamped instead of overflowing, and NaN reads as 0.
#pragma once
#include <cmath>
#include <cstdint>

inline int TruncInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<int>(v);
}
