/*
 * Runs randomiseUnitSteps on units made by UnitTreeBuilder and checks the step values it leaves in
 * the tree. The last argument selects the mode: true writes the stored "_setall_val" value, false
 * draws new values. In the drawing mode "_rndrng" decides how far a value may go: 1.0 gives a
 * fresh random value, a smaller positive range drifts the present one, and zero or less changes
 * nothing. Window, locks and panel values must be set before the call, as they steer it.
 */
#include "state/Randomise.h"
#include "UnitTreeBuilder.h"

#include <gtest/gtest.h>

using namespace stepops;

namespace
{
// Decides the rounding check in expectInRange: whole applies to both modes, onOff to the full
// range only, continuous to neither.
enum ValueKind { whole, continuous, onOff };

struct FieldRange
{
    int kind;
    int diceField;
    const char* key;
    double minimum, maximum;
    ValueKind valueKind;
};

// Field numbers start again with each kind, so a key has no fixed number: "prob" is 5 for
// pitchKind, 2 for paramKind and 3 for octTpKind. Both limits are inclusive.
const std::vector<FieldRange> fieldRanges {
    { pitchKind, 1, "pch", 0, 12, whole },     { pitchKind, 2, "oct", 0, 4, whole },
    { pitchKind, 3, "vel", 0, 127, whole },    { pitchKind, 4, "gate", 0, 100, whole },
    { pitchKind, 5, "prob", 0, 100, whole },   { pitchKind, 6, "slr", 0, 1, onOff },
    { pitchKind, 7, "spwr", 0, 1, onOff },     { paramKind, 1, "sval", 0, 1, continuous },
    { paramKind, 2, "prob", 0, 100, whole },   { paramKind, 3, "spwr", 0, 1, onOff },
    { ccKind, 1, "sval", 0, 1, continuous },   { ccKind, 3, "spwr", 0, 1, onOff },
    { octTpKind, 1, "stp", -12, 12, whole },   { octTpKind, 2, "soct", 0, 4, whole },
    { octTpKind, 3, "prob", 0, 100, whole },   { octTpKind, 4, "spwr", 0, 1, onOff },
};

// On/off fields come out as 0 or 1 at full range; a partial range drifts them like any field.
void expectInRange (const UnitTreeBuilder& unit, const FieldRange& f, bool fullRange)
{
    const auto mode = fullRange ? "random " : "drift ";

    for (double v : unit.column (f.key))
    {
        EXPECT_GE (v, f.minimum) << mode << f.key;
        EXPECT_LE (v, f.maximum) << mode << f.key;

        // A drifted on/off field may hold a fraction such as 0.4, so only its limits are checked
        // then.
        if (f.valueKind == whole || (f.valueKind == onOff && fullRange))
        {
            EXPECT_EQ (v, std::round (v)) << mode << f.key;
        }
    }
}
} // namespace

TEST (Randomise, RandomAndDriftStayInTheFieldsRange)
{
    for (const auto& f : fieldRanges)
    {
        // The unit is kept for all twenty rounds, so each drift starts from values just drawn over
        // the full range, including ones near a limit where a move could overshoot.
        UnitTreeBuilder unit (f.kind, 0);
        unit.setWindow (1, 32);

        for (int round = 0; round < 20; ++round)
        {
            unit.setPanel ("_rndrng", f.diceField, 1.0);
            randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, f.kind, 0, f.diceField, false);
            expectInRange (unit, f, true);

            unit.setPanel ("_rndrng", f.diceField, 0.9);
            randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, f.kind, 0, f.diceField, false);
            expectInRange (unit, f, false);
        }
    }
}

TEST (Randomise, ContinuousValuesAreNotRounded)
{
    UnitTreeBuilder unit (paramKind, 0);
    randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, paramKind, 0, 1, false);

    const auto values = unit.column ("sval");
    // One fractional value is enough, since rounding would leave whole numbers in every step it
    // touched.
    EXPECT_TRUE (std::any_of (values.begin(), values.end(), [] (double v) { return v != std::round (v); }));
}

TEST (Randomise, DriftMovesAtMostTheSpread)
{
    // The largest move is measured from start, whichever way the value goes. From 90 a gate may
    // fall to 65 but rise by 10 at most, as its limit is 100.
    struct Case { int diceField; const char* key; double range; double start; double maxMove; };

    // Gate: range 0.5 gives spread 0.25 of 100. Velocity: range 0.05 raises the spread to 0.01 of
    // 127, so at most 1.27 and after rounding 1.
    for (const auto& c : { Case { 4, "gate", 0.5, 50.0, 25.0 }, Case { 4, "gate", 0.5, 90.0, 25.0 },
                           Case { 3, "vel", 0.05, 64.0, 1.0 } })
    {
        UnitTreeBuilder unit (pitchKind, 0);
        unit.setWindow (1, 32);
        for (int step = 1; step <= 32; ++step)
            unit.set (c.key, step, c.start);
        unit.setPanel ("_rndrng", c.diceField, c.range);

        // There is one call per unit because a second drift would start from the moved values and
        // could end further than maxMove from the start.
        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, c.diceField, false);

        for (double v : unit.column (c.key))
            EXPECT_LE (std::abs (v - c.start), c.maxMove) << c.key << " " << c.start;
    }
}

TEST (Randomise, RangeZeroChangesNothing)
{
    for (double range : { 0.0, -0.5 })
    {
        UnitTreeBuilder unit (pitchKind, 0);
        unit.setPanel ("_rndrng", 3, range);
        // A ValueTree is a reference to shared data, so a plain assignment would change along with
        // the unit and the comparison could not fail.
        const auto before = unit.unitTree.createCopy();
        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 3, false);
        EXPECT_TRUE (unit.unitTree.isEquivalentTo (before)) << range;
    }
}

TEST (Randomise, FieldAndStepLocksHoldInBothModes)
{
    for (bool initialise : { false, true })
    {
        UnitTreeBuilder unit (pitchKind, 0);
        // Four steps from 31 wrap round the end and cover 31, 32, 1 and 2. With step 1 locked,
        // only 2, 31 and 32 may change.
        unit.setWindow (31, 4);
        unit.lockStep (1);
        unit.setPanel ("_prmlck", 3, 1);
        // The stored 7 differs from the gates' starting 50, so each step that initialise writes
        // shows up as changed.
        for (int t = 1; t <= 7; ++t)
            unit.setPanel ("_setall_val", t, 7.0);

        const auto velocities = unit.column ("vel");
        const auto gates = unit.column ("gate");

        // The locked velocity is first aimed at directly, then reached through target 0, which
        // takes in the unit's fields together; the lock must hold both ways.
        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 3, initialise);
        EXPECT_EQ (unit.column ("vel"), velocities);

        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 0, initialise);
        EXPECT_EQ (unit.column ("vel"), velocities);

        // Gates start at 50; the full range almost never leaves all three at 50.
        const auto changed = changedSteps (gates, unit.column ("gate"));
        for (int step : changed)
            EXPECT_TRUE (step == 2 || step == 31 || step == 32) << step;

        // A random draw can land on 50 again, so only initialise, which writes 7, can demand the
        // exact list of steps.
        if (initialise)
        {
            EXPECT_EQ (changed, (std::vector<int> { 2, 31, 32 }));
        }

        EXPECT_EQ (unit.get ("gate", 1), 50.0);
        EXPECT_EQ (unit.get ("pch", 1), 0.0);
    }
}

TEST (Randomise, InitialiseWritesTheStoredValueAsItIs)
{
    // The stored value is a juce::var so that numbers and text run through the same test.
    struct Case { juce::var stored; double expected; };

    // Initialise neither limits nor rounds: 200 is kept although random velocities stop at 127,
    // and 0.3 stays a fraction. Text is read as a number, and "abc" gives 0.
    for (const auto& c : { Case { 100.0, 100.0 }, Case { 200.0, 200.0 }, Case { "63.5", 63.5 }, Case { 0.3, 0.3 },
                           Case { "abc", 0.0 } })
    {
        UnitTreeBuilder unit (pitchKind, 0);
        unit.setPanel ("_setall_val", 3, c.stored);
        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 3, true);
        EXPECT_EQ (unit.get ("vel", 5), c.expected) << c.stored.toString();
        // Step 5 lies inside the builder's default window and step 17 outside it, so 17 keeps its
        // starting 100.
        EXPECT_EQ (unit.get ("vel", 17), 100.0);
    }

    UnitTreeBuilder unit (pitchKind, 0);
    randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 2, true);
    EXPECT_EQ (unit.get ("oct", 1), 0.0) << "an absent initialise value reads 0";
}

TEST (Randomise, RelativeModeDrawsRelativePitch)
{
    UnitTreeBuilder unit (pitchKind, 0);
    unit.setWindow (1, 32);
    unit.unitTree.setProperty (unit.prefix() + "relmode", 1.0, nullptr);
    const auto pitches = unit.column ("pch");

    // Ten rounds over the window make it next to impossible that no negative value turns up below.
    for (int round = 0; round < 10; ++round)
        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 1, false);

    EXPECT_EQ (unit.column ("pch"), pitches);
    const auto relative = unit.column ("relpch");
    // A negative value proves that the range is -12 to 12 and not the 0 to 12 of "pch".
    EXPECT_TRUE (std::any_of (relative.begin(), relative.end(), [] (double v) { return v < 0.0; }));
    for (double v : relative)
        EXPECT_TRUE (v >= -12.0 && v <= 12.0 && v == std::round (v)) << v;

    // Initialise follows the same switch: field 1 now writes "relpch".
    unit.setPanel ("_setall_val", 1, 5.0);
    randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 0, 1, true);
    EXPECT_EQ (unit.get ("relpch", 9), 5.0);
}

TEST (Randomise, TargetsOutsideTheKindAndRacksChangeNothing)
{
    // The positive targets are one past the last field of their kind, such as 8 for the seven
    // pitchKind fields; -1 lies below target 0.
    struct Case { int kind; int target; };

    for (const auto& c : { Case { pitchKind, 8 }, Case { paramKind, 4 }, Case { octTpKind, 5 }, Case { pitchKind, -1 },
                           Case { rackKind, 0 } })
    {
        // For rackKind a pitchKind unit stands ready and only the call names the rack, so there
        // are step values that a wrong write would alter.
        UnitTreeBuilder unit (c.kind == rackKind ? pitchKind : c.kind, 0);
        const auto before = unit.unitTree.createCopy();
        randomiseUnitSteps (unit.paramTree, unit.mainTree, unit.masks, c.kind, 0, c.target, true);
        EXPECT_TRUE (unit.unitTree.isEquivalentTo (before)) << c.kind << " " << c.target;
    }
}
