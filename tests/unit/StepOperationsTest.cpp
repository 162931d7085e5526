#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateTreePaths.h"

#include <gtest/gtest.h>

// The step operations as the unit panel calls them on the processor: they edit the live unit
// tree, and the pitch model follows through the tree listener.
namespace
{
struct StepOperations : ::testing::Test
{
    juce::ValueTree live() { return state::liveUnitTree (processor.paramTree, 0, 0); }
    const PitchStepRecord& step (int number) { return processor.pitchData.units[0].snapshots[0].steps[(size_t) number - 1]; }

    NqMarlov3AudioProcessor processor;
};
} // namespace

TEST_F (StepOperations, SetAllReachesTheModel)
{
    live().setProperty ("p1m11_strt", 30.0, nullptr);
    live().setProperty ("p1m11_size", 5.0, nullptr);
    live().setProperty ("p1m11_slk31", 1.0, nullptr);

    processor.setAllSteps (0, 0, 2, 64.0f);

    for (int number : { 30, 32, 1, 2 })
        EXPECT_FLOAT_EQ (step (number).vel.value, 64.0f) << number;
    for (int number : { 31, 3, 29 })
        EXPECT_FLOAT_EQ (step (number).vel.value, 100.0f) << number;
}

TEST_F (StepOperations, InitialiseUsesTheStoredSetAllValues)
{
    // The dice of "G" initialises to the main tree's set-all value of gate, 50 by default.
    processor.setAllSteps (0, 0, 3, 20.0f);
    processor.randomiseUnitSteps (0, 0, 4, true);
    EXPECT_FLOAT_EQ (step (1).gate.value, 50.0f);

    processor.mainTree.setProperty ("c_pchsq1_setall_val3", 90.0, nullptr);
    processor.randomiseUnitSteps (0, 0, 0, true);
    EXPECT_FLOAT_EQ (step (16).vel.value, 90.0f);
    EXPECT_EQ (step (16).oct.value, 2);
    EXPECT_FLOAT_EQ (step (17).vel.value, 100.0f);
}

TEST_F (StepOperations, ShiftReachesTheModel)
{
    processor.mainTree.setProperty ("c_pchsq1_setall_tar", 2, nullptr);
    live().setProperty ("p1m11_vel1", 10.0, nullptr);

    processor.shiftUnitSteps (0, 0, 0);
    EXPECT_FLOAT_EQ (step (16).vel.value, 10.0f);
    EXPECT_FLOAT_EQ (step (1).vel.value, 100.0f);

    processor.shiftUnitSteps (0, 0, 3);
    EXPECT_FLOAT_EQ (step (16).vel.value, 9.0f);
}

TEST_F (StepOperations, UnitsWithoutATreeChangeNothing)
{
    const auto before = processor.paramTree.createCopy();

    processor.setAllSteps (1, 1, 0, 0.5f);
    processor.randomiseUnitSteps (2, 0, 0, false);
    processor.randomiseUnitSteps (3, 0, 0, true);
    processor.shiftUnitSteps (0, 3, 2);
    processor.setAllSteps (4, 0, 0, 1.0f);

    EXPECT_TRUE (processor.paramTree.isEquivalentTo (before));
}
