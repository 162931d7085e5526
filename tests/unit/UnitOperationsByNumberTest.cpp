// The processor's unit operations by unit number: a snapshot copy named by unit numbers 1..15 and
// the step shift passed on to the unit panels' shift.
#include "core/NqMarlov3AudioProcessor.h"
#include "state/Shift.h"
#include "state/StateTreePaths.h"

#include <gtest/gtest.h>

namespace
{
// Drives the processor's snapshot copy and step shift on the first pitch unit, with no editor
// open. A test puts values into the live unit tree, calls the processor, then checks the live
// tree, the stored snapshots and the step records in pitchData, which have to agree. The copy
// counts units from 1 but snapshots from 0, while the shift takes a unit kind and a unit index,
// here both 0. Refused calls are checked by comparing whole trees with copies taken before the
// call.
constexpr int pitch = 0;

struct ByNumber : ::testing::Test
{
    NqMarlov3AudioProcessor processor;

    juce::ValueTree live() const { return state::liveUnitTree (processor.paramTree, pitch, 0); }

    // A snapshot that does not exist comes back as an invalid tree, whose properties read as 0.0,
    // so the tests look for values other than 0.
    juce::ValueTree stored (int snapshot) const
    {
        return state::unitSnapshotContainer (processor.snapTree, pitch, 0).getChildWithName (state::snapshotName (snapshot));
    }

    // Steps count from 1 as in the property names, snapshots from 0: modelStep (5, 3) reads
    // snapshots[5].steps[2], the record that belongs to p1m11_pch3.
    const PitchStepRecord& modelStep (int snapshot, int number) const
    {
        return processor.pitchData.units[0].snapshots[(size_t) snapshot].steps[(size_t) number - 1];
    }
};
} // namespace

TEST_F (ByNumber, CopyFromTheCurrentSnapshotCarriesTheLiveValuesIntoTreeAndModel)
{
    live().setProperty ("p1m11_pch3", 7.0, nullptr);

    processor.copyUnitSnapshotByNumber (1, 1, 0, 5);

    EXPECT_EQ ((double) stored (5)["p1m11_pch3"], 7.0);
    EXPECT_EQ ((double) stored (0)["p1m11_pch3"], 7.0);   // stored first, as the live unit's snapshot
    EXPECT_FLOAT_EQ (modelStep (5, 3).pch.value, 7.0f);
}

TEST_F (ByNumber, CopyOntoTheCurrentSnapshotShowsTheCopyInTheLiveUnit)
{
    live().setProperty ("p1m11_vel2", 33.0, nullptr);
    processor.storeUnitSnapshot (pitch, 0, 4);
    // Snapshot 4 holds 33 and the live unit now holds 100, so a 33 in the live tree after the copy
    // must have come from snapshot 4.
    live().setProperty ("p1m11_vel2", 100.0, nullptr);

    processor.copyUnitSnapshotByNumber (1, 1, 4, 0);

    EXPECT_EQ ((double) live()["p1m11_vel2"], 33.0);
}

struct RefusedCopy
{
    const char* description;
    int sourceUnit, destinationUnit, sourceSnapshot, destinationSnapshot;
};

class ByNumberRefused : public ByNumber,
                        public ::testing::WithParamInterface<RefusedCopy>
{
};

TEST_P (ByNumberRefused, ChangesNothing)
{
    const auto& c = GetParam();
    // Gives the live unit a value that a copy going ahead by mistake would carry along; the model
    // check below expects 0 in snapshot 7, not this 5.
    live().setProperty ("p1m11_pch1", 5.0, nullptr);
    const auto snapshots = processor.snapTree.createCopy();
    const auto param = processor.paramTree.createCopy();

    processor.copyUnitSnapshotByNumber (c.sourceUnit, c.destinationUnit, c.sourceSnapshot, c.destinationSnapshot);

    EXPECT_TRUE (processor.snapTree.isEquivalentTo (snapshots));
    EXPECT_TRUE (processor.paramTree.isEquivalentTo (param));
    EXPECT_FLOAT_EQ (modelStep (7, 1).pch.value, 0.0f);
}

INSTANTIATE_TEST_SUITE_P (
    UnitOperations, ByNumberRefused,
    ::testing::Values (RefusedCopy { "no unit 0 as source", 0, 1, 0, 7 },
                       RefusedCopy { "no unit 16 as source", 16, 1, 0, 7 },
                       RefusedCopy { "no unit 0 as destination", 1, 0, 0, 7 },
                       RefusedCopy { "no unit 16 as destination", 1, 16, 0, 7 },
                       RefusedCopy { "destination of another kind", 1, 5, 0, 7 },
                       RefusedCopy { "source of another kind", 5, 1, 0, 7 },
                       RefusedCopy { "pitch unit without trees", 1, 2, 0, 7 },
                       RefusedCopy { "rack units without trees", 14, 15, 0, 7 },
                       RefusedCopy { "snapshot beyond the eighth", 1, 1, 0, 8 },
                       RefusedCopy { "negative snapshot", 1, 1, -1, 7 }),
    [] (const auto& info)
    {
        // GoogleTest takes no spaces in parameter names and needs them unique: "no unit 0 as
        // source" becomes "nounit0assource".
        return juce::String (info.param.description).retainCharacters (
                   "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789").toStdString();
    });

TEST_F (ByNumber, ShiftForwardIsTheUnitPanelsShift)
{
    processor.mainTree.setProperty ("c_pchsq1_setall_tar", 2, nullptr);   // velocity
    live().setProperty ("p1m11_vel1", 10.0, nullptr);

    // A left shift wraps round: the 10 of step 1 leaves at the front and arrives at step 16.
    processor.shiftUnitStepsForward (pitch, 0, stepops::shiftLeft);
    EXPECT_EQ ((double) live()["p1m11_vel16"], 10.0);
    EXPECT_FLOAT_EQ (modelStep (0, 16).vel.value, 10.0f);

    // Down changes values, not positions: step 16 stays where it is and goes from 10 to 9.
    processor.shiftUnitStepsForward (pitch, 0, stepops::shiftDown);
    EXPECT_EQ ((double) live()["p1m11_vel16"], 9.0);

    // Copied after the two shifts that take effect, so the comparison covers just the two refused
    // calls.
    const auto before = processor.paramTree.createCopy();
    processor.shiftUnitStepsForward (pitch, 3, stepops::shiftUp);   // a pitch unit without a tree
    processor.shiftUnitStepsForward (7, 0, stepops::shiftUp);       // no such kind
    EXPECT_TRUE (processor.paramTree.isEquivalentTo (before));
}
