/*
 * Eases a value by finding the curve parameter for x and evaluating y there.
 */
#include "gui/foundation/CubicBezierEase.h"

#include <algorithm>

namespace
{
// Coefficients of a t^3 + b t^2 + c t for one coordinate with end points 0 and 1.
struct CubicCoefficients
{
    float a, b, c;

    // The three coefficients sum to 1, so the curve ends at 1: p1 = 0.25 and p2 = 0.75 give -0.5,
    // 0.75 and 0.75.
    CubicCoefficients (float p1, float p2) noexcept
        : a (1.0f - 3.0f * p2 + 3.0f * p1), b (3.0f * p2 - 6.0f * p1), c (3.0f * p1) {}

    float at (float t) const noexcept         { return ((a * t + b) * t + c) * t; }
    float slopeAt (float t) const noexcept    { return (3.0f * a * t + 2.0f * b) * t + c; }
};

constexpr int newtonSteps = 5;
} // namespace

float cubicBezierEase (float x, float x1, float y1, float x2, float y2) noexcept
{
    const CubicCoefficients xCurve (x1, x2);
    const CubicCoefficients yCurve (y1, y2);

    float t = x;

    for (int i = 0; i < newtonSteps; ++i)
        t = std::clamp (t - (xCurve.at (t) - x) / xCurve.slopeAt (t), 0.0f, 1.0f);

    return yCurve.at (t);
}
