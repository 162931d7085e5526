/*
 * Compares the interface's text tables, chord intervals and easing curve with expected results.
 * The table tests reach one common NameTables object through juce::SharedResourcePointer and read
 * strings by index or through formatValue. The easing tests call cubicBezierEase directly and
 * check it against properties of the curve or points computed from its parametric form.
 */
#include <gtest/gtest.h>

#include "gui/foundation/CubicBezierEase.h"
#include "gui/foundation/NameTables.h"

#include <cmath>
#include <stdexcept>

namespace
{
struct FormatCase
{
    int type;
    bool bipolar;
    float value;
    const char* text;
};

// Unipolar rows spread 0..1 over the full span, so type 5 runs from -12 to +12 st, and results are
// rounded: type 8 at 0.5 is 63.5, shown as 64. Bipolar rows show a signed amount without a unit.
// Types outside the known ones give an empty string.
const FormatCase formatCases[] {
    { 0, false, 0.25f, "0.25" },   { 0, true, 0.25f, "0.25" },   { 0, false, 1.0f / 3.0f, "0.333333" },
    { 1, false, 1.0f, "??" },      { 1, false, 0.0f, ">" },      { 1, false, 0.34f, "><1" },
    { 2, false, 0.0f, "1" },       { 2, false, -0.7f, "1" },     { 3, false, 1.0f / 32.0f, "2" },
    { 3, false, 1.0f, "32" },
    { 4, false, 0.5f, "0 oct" },   { 4, false, 1.0f, "+3 oct" }, { 4, false, 0.0f, "-3 oct" },
    { 5, false, 1.0f, "+12 st" },  { 5, false, 0.0f, "-12 st" },
    { 6, false, 1.0f, "C" },       { 6, false, 0.0f, "C" },      { 6, false, 0.5f, "F#" },
    { 7, false, 1.0f, "+2 oct" },  { 7, false, 0.1f, "-2 oct" },
    { 8, false, 1.0f, "127" },     { 8, false, 0.5f, "64" },
    { 9, false, 1.0f, "100%" },    { 9, false, 0.5f, "50%" },    { 10, false, 0.0f, "0%" },
    { 11, false, 0.5f, "ON" },     { 11, false, 0.4999f, "OFF" }, { 13, false, 1.0f, "ON" },
    { 14, false, 0.5f, "" },       { -1, false, 0.5f, "" },
    { 5, true, 0.5f, "+6" },       { 5, true, -1.0f, "-12" },    { 6, true, 1.0f, "+6" },
    { 1, true, 0.1f, "0" },        { 1, true, -0.5f, "-2" },     { 8, true, 1.0f, "+64" },
    { 12, true, -0.6f, "-1" },     { 14, true, 0.5f, "" },
};
} // namespace

TEST (NameTables, formatValueTable)
{
    // The object is created with the first such pointer and destroyed with the last, so the tables
    // live at least as long as this test.
    const juce::SharedResourcePointer<NameTables> names;

    for (const auto& c : formatCases)
        EXPECT_EQ (names->formatValue (c.type, c.bipolar, c.value), juce::String (c.text))
            << "type " << c.type << (c.bipolar ? " bipolar " : " ") << c.value;
}

TEST (NameTables, formatValueNeverIndexesOutsideForHostileValues)
{
    const juce::SharedResourcePointer<NameTables> names;

    // The results are ignored here; getting through without a bad table access is the check.
    for (int type = 0; type < 14; ++type)
        for (float value : { std::nanf (""), INFINITY, -INFINITY, 1.0e30f, -1.0e30f })
            for (bool bipolar : { false, true })
                names->formatValue (type, bipolar, value);

    // NaN gives the same text as 0, and a huge value that of the top entry.
    EXPECT_EQ (names->formatValue (1, false, std::nanf ("")), ">");
    EXPECT_EQ (names->formatValue (2, false, 1.0e30f), "32");
}

TEST (NameTables, tablesInIndexOrder)
{
    const juce::SharedResourcePointer<NameTables> names;

    // The index is the division number of the synced rates: entry 7 + n is 1/2^n of a bar, so 13
    // is 1/64.
    EXPECT_EQ (names->clockDivisionNames[0], "128/1");
    EXPECT_EQ (names->clockDivisionNames[11], "1/16");
    EXPECT_EQ (names->clockDivisionNames[13], "1/64");
    EXPECT_EQ (names->noteNames[12], "C");
    EXPECT_EQ (names->modSourceNames.joinIntoString (","), "Dummy,MOD1,MOD2,MOD3,MOD4,MOD5,MOD6,MOD7,MOD8,"
                                                            "MACRO1,MACRO2,MACRO3,MACRO4");
    EXPECT_EQ (names->chordNames[19], "aug");

    ASSERT_EQ (names->chordIntervals.size(), 20u);

    for (const auto& set : names->chordIntervals)
    {
        // Checked with ASSERT before front() is called, which needs a non-empty set.
        ASSERT_GE (set.size(), 3u);
        ASSERT_LE (set.size(), 5u);
        EXPECT_EQ (set.front(), 0);
        EXPECT_TRUE (std::is_sorted (set.begin(), set.end()));
    }
}

TEST (NameTables, chordIntervalsByIndex)
{
    const juce::SharedResourcePointer<NameTables> names;

    EXPECT_EQ (names->getChordIntervals (3), (std::vector<int> { 0, 4, 7, 11, 14 }));
    EXPECT_EQ (names->getChordIntervals (12), (std::vector<int> { 0, 4, 6, 10 }));
    // Index 20 is one past the last set. Both ends must throw and not hand back a neighbour.
    EXPECT_THROW (names->getChordIntervals (20), std::out_of_range);
    EXPECT_THROW (names->getChordIntervals (-1), std::out_of_range);
}

TEST (KnobModeNames, captionsInOrder)
{
    const juce::SharedResourcePointer<KnobModeNames> modes;
    EXPECT_EQ (modes->names.joinIntoString (","), "Oct,TP,Shift,Shuffle,P-Shift,Clk Mul");
}

TEST (CubicBezierEase, endsAndOvershootOfTheLibraryCurve)
{
    // The y values 1.5 and -0.5 lie outside 0..1 and cause the overshoot.
    auto ease = [] (float x) { return cubicBezierEase (x, 0.1f, 1.5f, 0.9f, -0.5f); };

    EXPECT_NEAR (ease (0.0f), 0.0f, 1.0e-6f);
    EXPECT_NEAR (ease (1.0f), 1.0f, 1.0e-6f);
    EXPECT_NEAR (ease (0.5f), 0.5f, 1.0e-5f);    // symmetric control points
    EXPECT_GT (ease (0.15f), 0.5f);              // rises fast and overshoots
    // Each control point is 1 minus the other, so the curve satisfies f(x) + f(1 - x) = 1.
    EXPECT_NEAR (ease (0.3f) + ease (0.7f), 1.0f, 1.0e-4f);
}

TEST (CubicBezierEase, linearControlPointsGiveTheIdentity)
{
    // With control points at the thirds of the diagonal, X(t) and Y(t) both reduce to t.
    for (float x : { 0.0f, 0.2f, 0.5f, 0.77f, 1.0f })
        EXPECT_NEAR (cubicBezierEase (x, 1.0f / 3.0f, 1.0f / 3.0f, 2.0f / 3.0f, 2.0f / 3.0f), x, 1.0e-5f);
}

TEST (CubicBezierEase, solvesTheParametricCurve)
{
    // Ease-in-out: check that Y(t) is returned for the t with X(t) = x.
    const float x1 = 0.42f, y1 = 0.0f, x2 = 0.58f, y2 = 1.0f;

    for (float t : { 0.1f, 0.3f, 0.6f, 0.9f })
    {
        auto bezier = [t] (float p1, float p2) { const float u = 1.0f - t; return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t; };
        // For t = 0.3, X is about 0.322 and Y is 0.216, so easing 0.322 must return 0.216.
        EXPECT_NEAR (cubicBezierEase (bezier (x1, x2), x1, y1, x2, y2), bezier (y1, y2), 1.0e-4f) << t;
    }
}
