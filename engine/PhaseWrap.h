#pragma once

#include <cmath>

// x - floor (x), the fractional part of a phase. In steady play a phase only leaves 0..1 when it
// wraps, so the library floor is called once per cycle instead of once per sample; the result is
// the same number in every case.
template <typename T>
inline T wrapPhase (T x) noexcept
{
    return x >= T (0) && x < T (1) ? x : x - std::floor (x);
}
