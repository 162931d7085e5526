/*
 * Checks how ChrSequencer turns the host position into a pattern column and an override for each
 * unit. The tests write the pattern into a shared Marlov3GlobalData, run single 600-sample blocks
 * from a chosen ppq, and read back the overrides and chrColumn. That column belongs to the last
 * sample of the block, not the first, and -1 stands for no override or no column.
 */
#include "core/Marlov3GlobalData.h"
#include "engine/ChrSequencer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// 120 BPM at 48 kHz: a sixteenth note is 6000 samples.
struct ChrSequencerTest : ::testing::Test
{
    ChrSequencerTest()
    {
        global.tempo = 120.0;
        global.inverseTempo = 1.0 / 120.0;
        sequencer.prepare ({ 48000.0, 600, 2 });
        sequencer.reset();
    }

    // Runs one 600-sample block starting at `ppq`.
    ChrSequencer::Overrides run (double ppq)
    {
        ChrSequencer::Overrides overrides;
        // A value the sequencer should not produce, so an entry it failed to write shows up.
        overrides.fill (42);
        sequencer.process (ppq, -1, overrides, 600);
        return overrides;
    }

    Marlov3GlobalData global;
    ChrSequencer sequencer { &global };
};
} // namespace

TEST_F (ChrSequencerTest, offReleasesEveryUnit)
{
    global.chrtar[0] = 1;
    global.chrt[0][0] = 3;

    for (int override : run (0.3))
        EXPECT_EQ (override, -1);
    EXPECT_EQ (global.chrColumn.load(), -1);
}

TEST_F (ChrSequencerTest, columnsFollowTheHostPositionOnePerSixteenthModuloTheSize)
{
    global.chrpwr = true;
    global.chrsize = 4;
    global.chrspd = 8;     // division 11, "1/16"

    for (double ppq = 0.01; ppq < 8.0; ppq += 0.025)
    {
        run (ppq);
        // A quarter note is 24000 samples. From ppq 0.235 the last sample lies at about 0.26,
        // already in column 1.
        const double lastSample = ppq + 599.0 / 24000.0;
        EXPECT_EQ (global.chrColumn.load(), (int) std::floor (lastSample * 4.0) % 4) << ppq;
    }
}

TEST_F (ChrSequencerTest, followedRowSelectsTheSnapshotOfTheCurrentColumn)
{
    global.chrpwr = true;
    global.chrsize = 16;
    global.chrspd = 8;
    global.chrtar[0] = 2;     // pitch unit 1 follows row 2
    global.chrtar[14] = 9;    // beyond the last row: follows row 8
    const int row2[] = { 0, 3, 0, 3, 12, -4 };
    for (size_t c = 0; c < std::size (row2); ++c)
    {
        global.chrt[1][c] = row2[c];
        global.chrt[7][c] = (int) c;
    }

    // Row values are limited to -1 to 7, so 12 gives 7 and -4 gives -1.
    const int expectedUnit1[] = { 0, 3, 0, 3, 7, -1 };
    for (size_t c = 0; c < std::size (row2); ++c)
    {
        const auto overrides = run (0.25 * (double) c + 0.01);
        EXPECT_EQ (overrides[0], expectedUnit1[c]) << c;
        EXPECT_EQ (overrides[14], (int) c) << c;
        EXPECT_EQ (overrides[1], -1);
    }
}

TEST_F (ChrSequencerTest, sizeIsClampedToTwoToSixteenColumns)
{
    global.chrpwr = true;
    global.chrspd = 8;

    // Sizes 0 and 1 act as 2, and 40 as 16: at 0.76 the fourth sixteenth, number 3, falls on 3 % 2
    // = 1.
    const struct { int size; double ppq; int column; } cases[] = {
        { 0, 0.76, 1 }, { 1, 0.51, 0 }, { 40, 3.76, 15 }, { 3, 1.01, 1 },
    };
    for (const auto& c : cases)
    {
        global.chrsize = c.size;
        run (c.ppq);
        EXPECT_EQ (global.chrColumn.load(), c.column) << c.size;
    }
}
