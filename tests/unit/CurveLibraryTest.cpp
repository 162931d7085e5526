/*
 * Pins down the functions that makeCurveFunction returns for a number and the one
 * makeSCurveFunction returns. A table checks chosen points of the numbered curves, a second test
 * ties curve 10 to one minus the S-curve, and the last shows that numbers without a curve of their
 * own behave like curve 0.
 */
#include "engine/CurveLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
float curveAt (int number, float x) { return makeCurveFunction (number) (x); }
} // namespace

TEST (CurveLibrary, valuesAtTheCornersOfEveryCurve)
{
    // Close pairs of points fix which side of a step owns its edge: curve 20 still gives 0 at 0.25
    // and a third at 0.2501, and curve 14 gives 1 at 0.5 but 0 at 0.51.
    const struct { int curve; float x; float expected; } cases[] = {
        { 0, 0.0f, 0.0f }, { 0, 0.5f, 1.0f }, { 0, 1.0f, 0.0f },
        { 1, 0.0f, 1.0f }, { 1, 0.5f, 0.0f }, { 1, 1.0f, 1.0f },
        { 2, 0.25f, 0.5f }, { 2, 0.5f, 1.0f }, { 2, 0.75f, 0.5f },
        { 3, 0.0f, 1.0f }, { 3, 0.5f, 0.0f }, { 3, 0.75f, 0.5f },
        { 4, 0.5f, 1.0f }, { 4, 0.25f, std::pow (0.5f, 2.3f) },
        { 5, 0.25f, std::pow (0.5f, 2.8f) }, { 5, 0.75f, std::pow (0.5f, 0.3f) },
        { 6, 0.3f, 0.3f }, { 7, 0.5f, 0.5f }, { 7, 0.0f, 0.0f }, { 7, 1.0f, 1.0f },
        { 8, 0.0f, 0.0f }, { 8, 1.0f, 1.0f },
        { 9, 0.3f, 0.7f }, { 10, 0.0f, 1.0f }, { 11, 0.5f, 0.9375f },
        { 12, 0.2f, 0.371428f }, { 12, 0.5f, 0.5f }, { 12, 0.8f, 0.628572f },
        { 13, 0.2f, 0.628572f }, { 13, 0.5f, 0.5f }, { 13, 0.8f, 0.371428f },
        { 14, 0.5f, 1.0f }, { 14, 0.51f, 0.0f }, { 15, 0.5f, 0.0f }, { 16, 0.51f, 1.0f }, { 17, 0.2f, 1.0f },
        { 19, 0.333f, 0.0f }, { 19, 0.5f, 0.5f }, { 19, 0.7f, 1.0f },
        { 20, 0.25f, 0.0f }, { 20, 0.2501f, 0.333333f }, { 20, 0.6f, 0.666666f }, { 20, 0.76f, 1.0f },
    };

    for (const auto& c : cases)
        EXPECT_NEAR (curveAt (c.curve, c.x), c.expected, 1.0e-5f) << "curve " << c.curve << " at " << c.x;
}

TEST (CurveLibrary, sCurveIsSymmetricAndMatchesItsFormula)
{
    const auto s = makeSCurveFunction();

    // A step of 1/16 is exact in binary, so x reaches 1.0 without drift and both ends are tested.
    for (float x = 0.0f; x <= 1.0f; x += 0.0625f)
    {
        EXPECT_NEAR (s (1.0f - x), 1.0f - s (x), 1.0e-6f) << x;
        EXPECT_NEAR (curveAt (10, x), 1.0f - s (x), 1.0e-6f) << x;
    }

    // The formula of the lower half; at 0.5 it would give 2^-2.8 * 2^1.8 = 0.5.
    EXPECT_NEAR (s (0.25f), std::pow (0.25, 2.8) * std::pow (2.0, 1.8), 1.0e-6);
}

TEST (CurveLibrary, unknownNumbersGiveTheBell)
{
    // 18 is a gap inside the used range, the others lie outside it.
    for (int number : { 18, -1, 21, 1000 })
        for (float x : { 0.1f, 0.4f, 0.5f, 0.9f })
            EXPECT_EQ (curveAt (number, x), curveAt (0, x)) << number;
}
