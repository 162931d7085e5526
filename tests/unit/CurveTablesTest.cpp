/*
 * Compares the shared lookup tables with the formula they hold, 3x^p - 2x^q, and checks how
 * depthCurve extends one of them to negative and out-of-range input. The tests reach the tables
 * through a SharedResourcePointer, whose counting of holders the last test checks.
 */
#include <gtest/gtest.h>

#include "engine/CurveTables.h"

#include <cmath>

namespace
{
double curve (double x, double p, double q) { return 3.0 * std::pow (x, p) - 2.0 * std::pow (x, q); }
}

TEST (CurveTables, depthCurveEndsAndSymmetry)
{
    const juce::SharedResourcePointer<CurveTables> tables;

    EXPECT_EQ (tables->depthCurve (0.0f), 0.0f);
    EXPECT_NEAR (tables->depthCurve (1.0f), 1.0f, 1.0e-6f);
    EXPECT_EQ (tables->depthCurve (-0.5f), -tables->depthCurve (0.5f));
    EXPECT_NEAR (tables->depthCurve (0.5f), curve (0.5, 2.3, 3.3), 2.0e-4);
    // By the formula: 3 * 0.5^2.3 - 2 * 0.5^3.3 = 0.609 - 0.203 = 0.406.
    EXPECT_NEAR (tables->depthCurveDouble (0.5), 0.406, 1.0e-3);
    EXPECT_EQ (tables->depthCurveDouble (-0.25), -tables->depthCurveDouble (0.25));
}

TEST (CurveTables, inputsOutsideTheRangeReadTheEnds)
{
    const juce::SharedResourcePointer<CurveTables> tables;

    EXPECT_NEAR (tables->depthCurve (3.0f), 1.0f, 1.0e-6f);
    EXPECT_NEAR (tables->depthCurve (-7.0f), -1.0f, 1.0e-6f);
    // NaN has no nearer end to be limited to, so it must give silence of the curve, 0.
    EXPECT_EQ (tables->depthCurve (std::nanf ("")), 0.0f);
}

TEST (CurveTables, everyTableFollowsItsCurve)
{
    const juce::SharedResourcePointer<CurveTables> tables;
    const double exponents[5][2] { { 2.3, 3.3 }, { 3.1, 4.5 }, { 3.8, 4.5 }, { 1.6, 2.4 }, { 3.2, 4.8 } };

    for (size_t t = 0; t < 5; ++t)
    {
        for (double x : { 0.0, 0.1, 0.37, 0.5, 0.9, 1.0 })
        {
            const double expected = curve (x, exponents[t][0], exponents[t][1]);
            // The tolerance leaves room for the error of reading between table points.
            EXPECT_NEAR (tables->tables[t].processSample ((float) x), expected, 2.0e-3) << "table " << t << " x " << x;
        }
    }
}

TEST (CurveTables, holdersShareOneInstanceWhileAnyHoldsIt)
{
    // Held by a unique_ptr so that this holder can be released while the second one lives on.
    auto first = std::make_unique<juce::SharedResourcePointer<CurveTables>>();
    const juce::SharedResourcePointer<CurveTables> second;

    EXPECT_EQ (&first->get(), &second.get());
    // Exactly 2 also requires that no other test has left a holder alive.
    EXPECT_EQ (second.getReferenceCount(), 2);

    first.reset();
    EXPECT_EQ (second.getReferenceCount(), 1);
    EXPECT_NEAR (second->depthCurve (1.0f), 1.0f, 1.0e-6f);
}
