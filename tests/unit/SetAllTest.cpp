/*
 * Checks setAllSteps, which puts one value into a chosen field of the steps inside a unit's
 * window. The tests build a unit tree, make the call, then compare a column of step values or the
 * whole tree with its earlier content. They cover windows that wrap past step 32, locked steps,
 * the field a target picks for each kind, calls that must write nothing, and change notifications.
 * In the column comparisons a step counts as written only if its value differs, so the value
 * passed in must not equal the starting one.
 */
#include "state/SetAll.h"
#include "UnitTreeBuilder.h"

#include <gtest/gtest.h>

using namespace stepops;

namespace
{
// Steps are numbered from 1. writtenSteps is in ascending order, not window order: start 30 with
// size 5 covers 30, 31, 32, 1, 2 but is listed as 1, 2, 30, 31, 32. A start of -33 becomes 31.
struct WindowCase
{
    // Held as var so that a case can give text, such as "30" and "5", as well as numbers.
    juce::var start, size;
    std::vector<int> lockedSteps;
    std::vector<int> writtenSteps;
};

// Window edges shared by the three step operations; the start is taken modulo 32 and the size
// limited to 0..32.
const std::vector<WindowCase> windowCases {
    { 1, 32, {}, { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 } },
    { 1, 32, { 1, 32 }, { 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31 } },
    { 30, 5, {}, { 1, 2, 30, 31, 32 } },
    { 31, 4, { 1 }, { 2, 31, 32 } },
    { 7, 1, {}, { 7 } },
    { 7, 0, {}, {} },
    { 7, -3, {}, {} },
    { 0, 2, {}, { 1, 32 } },
    { -33, 3, {}, { 1, 31, 32 } },
    { 33, 2, {}, { 1, 2 } },
    { "30", "5", { 31 }, { 1, 2, 30, 32 } },
    { 3, 1000000, { 5 }, { 1, 2, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32 } },
    { -2147483647, 4, {}, { 1, 2, 3, 4 } },
};
} // namespace

TEST (SetAll, WritesTheUnlockedStepsOfTheWindow)
{
    for (const auto& c : windowCases)
    {
        UnitTreeBuilder unit (pitchKind, 0);
        unit.unitTree.setProperty (unit.prefix() + "strt", c.start, nullptr);
        unit.unitTree.setProperty (unit.prefix() + "size", c.size, nullptr);

        for (int step : c.lockedSteps)
            unit.lockStep (step);

        const auto before = unit.column ("vel");
        setAllSteps (unit.paramTree, unit.masks, pitchKind, 0, 2, 64.0);
        const auto after = unit.column ("vel");

        EXPECT_EQ (changedSteps (before, after), c.writtenSteps) << "start " << c.start.toString() << " size " << c.size.toString();

        // The comparison above only proves a change, so the value is checked too; columns count
        // from 0, hence step - 1.
        for (int step : c.writtenSteps)
            EXPECT_EQ (after[(size_t) step - 1], 64.0);
    }
}

TEST (SetAll, TargetsSelectTheFieldPerKind)
{
    struct Case { int kind; int target; const char* field; };

    for (const auto& c : { Case { pitchKind, 0, "pch" }, Case { pitchKind, 6, "spwr" }, Case { pitchKind, 7, "relpch" },
                           Case { paramKind, 0, "sval" }, Case { ccKind, 2, "spwr" }, Case { octTpKind, 1, "soct" } })
    {
        // No window is set here, so the 16 changes expected below come from the builder's starting
        // window.
        UnitTreeBuilder unit (c.kind, 0);
        const auto before = unit.column (c.field);
        setAllSteps (unit.paramTree, unit.masks, c.kind, 0, c.target, 0.5);
        EXPECT_EQ (changedSteps (before, unit.column (c.field)).size(), 16u) << c.kind << " " << c.target;
    }
}

TEST (SetAll, TargetsWithoutAFieldAndUnitsWithoutATreeWriteNothing)
{
    struct Case { int kind; int unitIndex; int target; };

    for (const auto& c : { Case { pitchKind, 0, 8 }, Case { pitchKind, 0, -1 }, Case { paramKind, 0, 3 },
                           Case { ccKind, 0, 3 }, Case { octTpKind, 0, 4 }, Case { rackKind, 0, 0 },
                           Case { pitchKind, 1, 2 }, Case { 5, 0, 0 }, Case { -1, 0, 0 }, Case { octTpKind, 1, 0 } })
    {
        // A rack or an invalid kind gets a pitch unit instead, so there is still a tree to
        // compare, while setAllSteps receives the case's own kind.
        UnitTreeBuilder unit (c.kind == rackKind || ! isValidUnit (c.kind, 0) ? pitchKind : c.kind, 0);
        // Copying a ValueTree object only shares its data; without createCopy the tree would be
        // compared with itself.
        const auto before = unit.unitTree.createCopy();
        setAllSteps (unit.paramTree, unit.masks, c.kind, c.unitIndex, c.target, 3.0);
        EXPECT_TRUE (unit.unitTree.isEquivalentTo (before)) << c.kind << " " << c.unitIndex << " " << c.target;
    }
}

TEST (SetAll, ValueIsWrittenUnchangedAndNoKeyIsCreated)
{
    UnitTreeBuilder unit (pitchKind, 0);
    unit.unitTree.removeProperty (unit.key ("vel", 3), nullptr);

    setAllSteps (unit.paramTree, unit.masks, pitchKind, 0, 2, 200.0);

    EXPECT_EQ (unit.get ("vel", 1), 200.0);
    EXPECT_FALSE (unit.unitTree.hasProperty (unit.key ("vel", 3)));
}

TEST (SetAll, RewritingTheSameValueNotifiesNobody)
{
    struct Counter : juce::ValueTree::Listener
    {
        void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier&) override { ++changes; }
        int changes = 0;
    } counter;

    // Declared after counter and so destroyed first, because the listener is never removed.
    UnitTreeBuilder unit (pitchKind, 0);
    unit.paramTree.addListener (&counter);

    // The builder already starts this field at 50, and a ValueTree reports a property only when
    // its value changes.
    setAllSteps (unit.paramTree, unit.masks, pitchKind, 0, 3, 50.0);
    EXPECT_EQ (counter.changes, 0);

    setAllSteps (unit.paramTree, unit.masks, pitchKind, 0, 3, 75.0);
    EXPECT_EQ (counter.changes, 16);
}
