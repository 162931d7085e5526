/*
 * Evaluates a numbered curve at a point of 0..1 and wraps the choice in a callable that shape
 * tables can be filled from. The number is captured by value and looked up at each call, so the
 * callable depends on nothing else.
 */
#include "engine/CurveLibrary.h"

#include "gui/foundation/CubicBezierEase.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace
{
using namespace curveShapes;

// Powers in double precision so that the curve is exactly symmetric about (0.5, 0.5).
float sCurve (float x)
{
    // This factor makes both halves meet at 0.5: 0.5^2.8 x 0.5^-1.8 = 0.5.
    const double k = std::pow (0.5, -1.8);
    const double xd = x;
    return (float) (xd < 0.5 ? std::pow (xd, 2.8) * k : 1.0 - std::pow (1.0 - xd, 2.8) * k);
}

float zigzagDown (float x)
{
    // The pieces join: falling to 0.35 at x = 0.35, rising to 0.65 at x = 0.65, then falling to 0.
    if (x < 0.35f) return 1.0f - 1.85714f * x;
    if (x < 0.65f) return x;
    return 1.85714f - 1.85714f * x;
}

float curve (int number, float x)
{
    switch (number)
    {
        case 1:  return bell (x + 0.5f);
        case 2:  return triangle (x);
        // Half a cycle late: x = 0 gives t = 0.5 and so 1, while x = 0.5 wraps to t = 0 and gives
        // 0.
        case 3:  { float t = x + 0.5f; if (t >= 1.0f) t -= 1.0f; return triangle (t); }
        case 4:  return std::pow (1.0f - 2.0f * std::abs (x - 0.5f), 2.3f);
        case 5:  { const float b = 1.0f - 2.0f * std::abs (x - 0.5f); return std::pow (b, x <= 0.5f ? 2.8f : 0.3f); }
        case 6:  return x;
        case 7:  return sCurve (x);
        case 8:  return cubicBezierEase (x, 0.1f, 1.5f, 0.9f, -0.5f);
        case 9:  return 1.0f - x;
        case 10: return 1.0f - sCurve (x);
        case 11: return 1.0f - x * x * x * x;
        case 12: return zigzagUp (x);
        case 13: return zigzagDown (x);
        case 14: return x <= 0.5f ? 1.0f : 0.0f;
        case 15:
        case 16: return x > 0.5f ? 1.0f : 0.0f;
        case 17: return 1.0f;
        case 19: return threeSteps (x);
        case 20: return fourSteps (x);
        default: return juce::jlimit (0.0f, 1.0f, bell (x));
    }
}
} // namespace

std::function<float (float)> makeCurveFunction (int curveNumber)
{
    return [curveNumber] (float x) { return curve (curveNumber, x); };
}

std::function<float (float)> makeSCurveFunction()
{
    return makeCurveFunction (7);
}
