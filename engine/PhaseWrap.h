#pragma once

#include <cmath>

// x - floor (x), the fractional part of a phase, calling the library floor only where the phase
// left 0..1; the result is the same number in every case.
template <typename T>
inline T wrapPhase (T x) noexcept
{
    return x >= T (0) && x < T (1) ? x : x - std::floor (x);
}

template <typename T>
inline bool isUnitPhase (T x) noexcept
{
    return x >= T (0) && x < T (1);
}

// The sum of two values in 0..1 stays below 2, where subtracting 1 gives exactly x - floor (x).
// Branch-free, so a per-sample loop over it stays fast.
template <typename T>
inline T wrapSumOfUnitPhases (T x) noexcept
{
    return x >= T (1) ? x - T (1) : x;
}
