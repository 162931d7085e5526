/*
 * Checks shiftUnitSteps, which works on the steps in a unit's window. Left and right rotate the
 * values inside the window; up and down change them by one increment within the field's limits.
 * The target stored in the main tree selects one field, or with 7 all of them together with the
 * step locks. Each test sets window, target and values first, as the shift reads them when called,
 * and then compares single steps or the whole tree.
 */
#include "state/Shift.h"
#include "UnitTreeBuilder.h"

#include <gtest/gtest.h>

using namespace stepops;

namespace
{
struct ShiftUnit : UnitTreeBuilder
{
    explicit ShiftUnit (int kind = pitchKind) : UnitTreeBuilder (kind, 0) {}

    // The target is not an argument of the shift but a panel property in the main tree, so it has
    // to be set before shift is called.
    void setTarget (int target) { mainTree.setProperty (panel() + "_setall_tar", target, nullptr); }
    void shift (int direction) { shiftUnitSteps (paramTree, mainTree, masks, kind, 0, direction); }

    void fill (const juce::String& field, std::vector<double> values)
    {
        // Fills from step 1 on; steps beyond the given values keep what the builder put there.
        for (size_t i = 0; i < values.size(); ++i)
            set (field, (int) i + 1, values[i]);
    }

    std::vector<double> firstSteps (const juce::String& field, int count) const
    {
        auto values = column (field);
        values.resize ((size_t) count);
        return values;
    }
};

// The target number that selects the "vel" field.
constexpr int velo = 2;
} // namespace

TEST (Shift, RotatesTheWindowAndLeavesTheRest)
{
    struct Case { int direction; std::vector<double> expected; };

    // Step 5 lies outside the window and is not filled, so it must keep the builder's starting
    // velocity of 100.
    for (const auto& c : { Case { shiftLeft, { 20, 30, 40, 10, 100 } }, Case { shiftRight, { 40, 10, 20, 30, 100 } } })
    {
        ShiftUnit unit;
        unit.setWindow (1, 4);
        unit.setTarget (velo);
        unit.fill ("vel", { 10, 20, 30, 40 });

        unit.shift (c.direction);
        EXPECT_EQ (unit.firstSteps ("vel", 5), c.expected) << c.direction;
    }
}

TEST (Shift, RotationWrapsPastStep32)
{
    // Start 31 and the same window written as a start below 1 and a size above 32.
    struct Case { int start, size; };

    // -1 is taken modulo 32 and gives 31, so both cases cover steps 31, 32, 1, 2. Shifting right
    // moves each value one place along that ring, and the value of step 2 returns to 31.
    for (const auto& c : { Case { 31, 4 }, Case { -1, 4 } })
    {
        ShiftUnit unit;
        unit.setWindow (c.start, c.size);
        unit.setTarget (velo);
        unit.set ("vel", 31, 31.0);
        unit.set ("vel", 32, 32.0);
        unit.set ("vel", 1, 1.0);
        unit.set ("vel", 2, 2.0);

        unit.shift (shiftRight);
        EXPECT_EQ (unit.get ("vel", 32), 31.0);
        EXPECT_EQ (unit.get ("vel", 1), 32.0);
        EXPECT_EQ (unit.get ("vel", 2), 1.0);
        EXPECT_EQ (unit.get ("vel", 31), 2.0);
    }
}

TEST (Shift, OversizedWindowRotatesEveryStepOnceWithoutLosingValues)
{
    ShiftUnit unit;
    // Limited to 32 steps, the window runs from 5 round to 4. Taken as 40 it would reach steps 5
    // to 12 twice.
    unit.setWindow (5, 40);
    unit.setTarget (velo);
    for (int step = 1; step <= 32; ++step)
        unit.set ("vel", step, step);

    unit.shift (shiftLeft);

    // Each step takes the value of the next one: step 32 gets 1, and step 4, the last of the
    // window, gets 5 from the first.
    for (int step = 1; step <= 32; ++step)
        EXPECT_EQ (unit.get ("vel", step), step == 4 ? 5.0 : (double) (step % 32 + 1)) << step;
}

TEST (Shift, NoteCarriesItsModulationSlots)
{
    ShiftUnit unit;
    unit.setWindow (1, 3);
    unit.setTarget (0);
    unit.set ("pch", 1, 7.0);
    unit.set ("pch1_ms1", 3);
    unit.set ("pch1_md1", 0.5);
    unit.set ("pch1_ms2", 9);
    unit.set ("pch1_md2", -0.25);

    unit.shift (shiftRight);

    EXPECT_EQ (unit.get ("pch", 2), 7.0);
    EXPECT_EQ (unit.get ("pch2_ms1"), 3.0);
    EXPECT_EQ (unit.get ("pch2_md1"), 0.5);
    EXPECT_EQ (unit.get ("pch2_ms2"), 9.0);
    EXPECT_EQ (unit.get ("pch2_md2"), -0.25);
    // Step 1 receives the slots of step 3, the end of the window, which were never set.
    EXPECT_EQ (unit.get ("pch1_ms1"), 0.0);
}

TEST (Shift, UpAndDownClampAndSkipLockedSteps)
{
    struct Case { int kind; int target; const char* field; double start; int direction; double expected; };

    // The cases show both the increment and the limits: velocity goes from 126 to 127 and stops
    // there, while a parameter value moves by 1/128, from 0.5 to 0.5078125.
    for (const auto& c : { Case { pitchKind, velo, "vel", 127, shiftUp, 127 },
                           Case { pitchKind, velo, "vel", 126, shiftUp, 127 },
                           Case { pitchKind, 4, "prob", 0, shiftDown, 0 },
                           Case { pitchKind, 5, "slr", 0, shiftUp, 1 },
                           Case { paramKind, 0, "sval", 0.5, shiftUp, 0.5078125 },
                           Case { octTpKind, 0, "stp", -12, shiftDown, -12 },
                           Case { octTpKind, 1, "soct", 2, shiftDown, 1 } })
    {
        ShiftUnit unit (c.kind);
        unit.setWindow (1, 4);
        unit.setTarget (c.target);
        unit.fill (c.field, { c.start, c.start, c.start, c.start, c.start });
        unit.lockStep (2);

        unit.shift (c.direction);
        // Step 2 keeps its value because it is locked, step 5 because it is outside the window.
        EXPECT_EQ (unit.firstSteps (c.field, 5), (std::vector<double> { c.expected, c.start, c.expected, c.expected, c.start }))
            << c.field << " " << c.direction;
    }
}

TEST (Shift, RotationMovesLockedStepsAndAllCarriesTheLocks)
{
    ShiftUnit unit;
    unit.setWindow (1, 3);
    unit.setTarget (velo);
    unit.fill ("vel", { 1, 2, 3 });
    unit.lockStep (1);

    unit.shift (shiftLeft);
    // The value of locked step 1 moves like the others, to step 3; a lock does not hold a value
    // back during rotation.
    EXPECT_EQ (unit.firstSteps ("vel", 3), (std::vector<double> { 2, 3, 1 }));

    unit.setTarget (7);
    unit.shift (shiftRight);
    EXPECT_EQ (unit.firstSteps ("vel", 3), (std::vector<double> { 1, 2, 3 }));
    // The lock is now on step 2, so the first shift left it on step 1 and only this one, with
    // target 7, moved it.
    EXPECT_EQ (unit.firstSteps ("slk", 3), (std::vector<double> { 0, 1, 0 }));
}

TEST (Shift, FieldLocksAndSmallWindowsChangeNothing)
{
    struct Case { int target; int lockedField; int size; std::vector<int> directions; };

    // Locked field 3 belongs to velocity, whose target number is 2. The other cases are windows of
    // one or no step, directions 4 and -1, and target 8, which has no field.
    for (const auto& c : { Case { velo, 3, 4, { 0, 1, 2, 3 } }, Case { velo, 0, 1, { 0, 1, 2, 3 } },
                           Case { velo, 0, 0, { 0, 1, 2, 3 } }, Case { 7, 7, 4, { 2, 3 } },
                           Case { velo, 0, 4, { 4, -1 } }, Case { 8, 0, 4, { 0, 2 } } })
    {
        for (int direction : c.directions)
        {
            ShiftUnit unit;
            unit.setWindow (1, c.size);
            unit.setTarget (c.target);
            unit.fill ("vel", { 10, 20, 30, 40 });
            // Makes the locks uneven, so that rotating them by mistake would also change the tree.
            unit.lockStep (1);
            if (c.lockedField > 0)
                unit.setPanel ("_prmlck", c.lockedField, 1);

            const auto before = unit.unitTree.createCopy();
            unit.shift (direction);
            EXPECT_TRUE (unit.unitTree.isEquivalentTo (before)) << c.target << " " << c.size << " " << direction;
        }
    }
}

TEST (Shift, AllWithTheOnOffLockMovesOnlyTheStepLocks)
{
    ShiftUnit unit;
    unit.setWindow (1, 3);
    unit.setTarget (7);
    unit.setPanel ("_prmlck", 7, 1);
    unit.fill ("vel", { 1, 2, 3 });
    unit.lockStep (1);

    unit.shift (shiftLeft);
    EXPECT_EQ (unit.firstSteps ("vel", 3), (std::vector<double> { 1, 2, 3 }));
    // The field lock holds the velocities, yet the step lock still rotates left from step 1 to
    // step 3.
    EXPECT_EQ (unit.firstSteps ("slk", 3), (std::vector<double> { 0, 0, 1 }));
}

TEST (Shift, UnitsWithoutStepsOrTreesChangeNothing)
{
    ShiftUnit unit;
    const auto before = unit.unitTree.createCopy();

    for (int kind : { rackKind, 7, -1 })
        shiftUnitSteps (unit.paramTree, unit.mainTree, unit.masks, kind, 0, shiftUp);
    // The builder made only unit 0, so index 1 has no tree to shift.
    shiftUnitSteps (unit.paramTree, unit.mainTree, unit.masks, pitchKind, 1, shiftUp);

    EXPECT_TRUE (unit.unitTree.isEquivalentTo (before));
}
