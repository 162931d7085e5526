#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversions of values that arrive from hosts, trees and files. A value that is not finite
// counts as 0 and a value beyond the int range saturates, so no conversion is undefined.
namespace nq
{
inline float finiteOrZero (float x) noexcept   { return std::isfinite (x) ? x : 0.0f; }
inline double finiteOrZero (double x) noexcept { return std::isfinite (x) ? x : 0.0; }

// Narrows to float; a result beyond the float range (or not a number) counts as 0.
inline float toFiniteFloat (double x) noexcept { return finiteOrZero ((float) x); }

// The integer part (truncation toward zero).
inline int32_t truncateToInt (double x) noexcept
{
    if (! std::isfinite (x))
        return 0;

    constexpr double lowest = (double) std::numeric_limits<int32_t>::min();
    constexpr double highest = (double) std::numeric_limits<int32_t>::max();

    if (x <= lowest)  return std::numeric_limits<int32_t>::min();
    if (x >= highest) return std::numeric_limits<int32_t>::max();
    return (int32_t) x;
}

inline bool isSwitchOn (float x) noexcept { return x > 0.5f; }

// Modulated integer values round half away from zero.
inline int roundHalfAwayFromZero (double x) noexcept
{
    return (int) (x >= 0.0 ? std::floor (x + 0.5) : -std::floor (0.5 - x));
}
} // namespace nq
