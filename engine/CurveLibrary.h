#pragma once

#include <cmath>
#include <functional>

// Numbered shaping functions on 0..1 (numbers 0..20) from which the modulator engines and the
// waveform display build their shape tables. Number 18 and numbers outside 0..20 give curve 0.
std::function<float (float)> makeCurveFunction (int curveNumber);

// Curve 7, the S-curve.
std::function<float (float)> makeSCurveFunction();

// Shapes that the curve library and the modulator engines share, single precision.
namespace curveShapes
{
// 0.46 - 0.5 cos(2 pi x) + 0.04 cos(4 pi x): 0 at both ends, 1 in the middle (not clamped).
inline float bell (float x) noexcept
{
    constexpr float twoPi = 6.283185307179586f;
    return 0.46f - 0.5f * std::cos (twoPi * x) + 0.04f * std::cos (2.0f * twoPi * x);
}

inline float triangle (float x) noexcept
{
    const float t = 2.0f * x;
    return t <= 1.0f ? t : 2.0f - t;
}

inline float zigzagUp (float x) noexcept
{
    if (x < 0.35f) return 1.85714f * x;
    if (x < 0.65f) return 1.0f - x;
    return 1.85714f * x - 0.85714f;
}

inline float threeSteps (float x) noexcept
{
    if (x <= 0.333333f) return 0.0f;
    if (x <= 0.666666f) return 0.5f;
    return 1.0f;
}

inline float fourSteps (float x) noexcept
{
    if (x <= 0.25f) return 0.0f;
    if (x <= 0.5f)  return 0.333333f;
    if (x <= 0.75f) return 0.666666f;
    return 1.0f;
}
} // namespace curveShapes
