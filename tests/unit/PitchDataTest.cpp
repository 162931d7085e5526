/*
 * Checks how parameter names and float values turn into the records of the sequencer model. Each
 * test starts from a fresh model with its name index built, writes through setParameter and reads
 * back the unit, snapshot and step concerned. Step and clock values go to the unit's current
 * snapshot, so a write to snp redirects the writes that follow it. Names missing from the index
 * and indices out of range must leave the records as they were.
 */
#include "core/CtrPtchSqData.h"

#include <gtest/gtest.h>

namespace
{
struct PitchData : ::testing::Test
{
    // The index has to be built before the first setParameter call, because a name it does not
    // hold is ignored.
    PitchData() { model.buildParameterIndex(); }

    PitchSnapshotRecord& snapshot (int unit, int snap) { return model.units[(size_t) unit].snapshots[(size_t) snap]; }
    // Steps count from 1 as in the parameter names. The cast comes before the subtraction, so step
    // 0 would wrap to a huge index.
    PitchStepRecord& step (int unit, int snap, int stepNumber) { return snapshot (unit, snap).steps[(size_t) stepNumber - 1]; }

    CtrPtchSqData model;
};
} // namespace

TEST_F (PitchData, FreshUnitPlaysTheDefaultPattern)
{
    const auto& unit = model.units[0];
    EXPECT_EQ (unit.snp, 0);
    EXPECT_EQ (unit.pendingSnapshot, -1);
    EXPECT_EQ (unit.ch, 0);
    EXPECT_TRUE (unit.pwr);

    const auto& record = unit.snapshots[0];
    EXPECT_EQ (record.strt.value, 1);
    EXPECT_EQ (record.size.value, 16);
    EXPECT_EQ (record.sclk.value, 11);
    EXPECT_TRUE (record.csync);
    EXPECT_FLOAT_EQ (record.fclk, 0.3f);

    for (const auto& s : record.steps)
    {
        EXPECT_EQ (s.pch.value, 0);
        EXPECT_EQ (s.oct.value, 2);
        EXPECT_FLOAT_EQ (s.vel.value, 100.0f);
        EXPECT_FLOAT_EQ (s.gate.value, 50.0f);
        EXPECT_FLOAT_EQ (s.prob.value, 100.0f);
        EXPECT_EQ (s.spwr.value, 1);
        EXPECT_FALSE (s.pch.active);
    }
}

TEST_F (PitchData, RelativeBaseNoteMatchesTheNewUnitTree)
{
    // A fresh unit tree holds 49 (note 48 + 1); the model must play the same.
    EXPECT_EQ (snapshot (0, 0).relbn.value, 49);
}

TEST_F (PitchData, StepValuesLandInTheAddressedUnitsCurrentSnapshot)
{
    // The digit after p1m1 counts units from 1, so p1m12_pch5 is step 5 of units[1].
    model.setParameter ("p1m12_pch5", 7.0f);
    EXPECT_EQ (step (1, 0, 5).pch.value, 7);

    // A source together with a depth makes the value active; a negative depth such as -0.5 counts
    // as well.
    model.setParameter ("p1m12_pch5_ms2", 3.0f);
    model.setParameter ("p1m12_pch5_md2", -0.5f);
    EXPECT_FLOAT_EQ (step (1, 0, 5).pch.depth2, -0.5f);
    EXPECT_TRUE (step (1, 0, 5).pch.active);

    model.setParameter ("p1m11_oct3_ms1", 2.0f);
    EXPECT_EQ (step (0, 0, 3).oct.source1, 2);
    model.setParameter ("p1m11_oct3_md1", 0.25f);
    EXPECT_TRUE (step (0, 0, 3).oct.active);

    model.setParameter ("p1m11_vel32_md1", 0.5f);
    EXPECT_FLOAT_EQ (step (0, 0, 32).vel.depth1, 0.5f);
    model.setParameter ("p1m11_spwr32", 0.0f);
    EXPECT_EQ (step (0, 0, 32).spwr.value, 0);
    model.setParameter ("p1m11_relpch1", -12.0f);
    EXPECT_EQ (step (0, 0, 1).relpch.value, -12);
}

TEST_F (PitchData, NamesOutsideTheIndexChangeNothing)
{
    // p1m11_pch33 is one past the last step. p1m11_oct3_ms2 is not in the index although the
    // record has a source2 field.
    for (auto name : { "p1m11_oct3_ms2", "p1m11_pch33", "p1m11_", "p1m1", "", "p1m11_unknown" })
        model.setParameter (name, 5.0f);

    EXPECT_EQ (step (0, 0, 3).oct.source2, 0);
    EXPECT_EQ (step (0, 0, 1).pch.value, 0);
}

TEST_F (PitchData, UnitFields)
{
    // The channel is clamped to 0..16: 20 becomes 16, -1 becomes 0 and 5 stays.
    struct Case { const char* name; float x; int expectedChannel; };
    for (const auto& c : { Case { "p1m11_ch", 20.0f, 16 }, Case { "p1m11_ch", -1.0f, 0 }, Case { "p1m11_ch", 5.0f, 5 } })
    {
        model.setParameter (c.name, c.x);
        EXPECT_EQ (model.units[0].ch, c.expectedChannel) << c.x;
    }

    // Unit digits beyond the ends land on the nearest unit: 9 on units[3], 0 on units[0].
    model.setParameter ("p1m19_pwr", 0.0f);
    EXPECT_FALSE (model.units[3].pwr);
    model.setParameter ("p1m10_pwr", 0.0f);
    EXPECT_FALSE (model.units[0].pwr);
}

TEST_F (PitchData, ClockRequests)
{
    auto& unit = model.units[0];

    model.setParameter ("p1m11_csync", 0.0f);
    EXPECT_FALSE (snapshot (0, 0).csync);
    EXPECT_FALSE (unit.resyncRequested);
    EXPECT_FALSE (unit.clockChanged);

    model.setParameter ("p1m11_csync", 1.0f);
    EXPECT_TRUE (unit.resyncRequested);
    EXPECT_TRUE (unit.clockChanged);

    // Cleared by hand so the next two writes can be told apart: a modulation depth leaves the flag
    // down, a new division raises it.
    unit.clockChanged = false;
    model.setParameter ("p1m11_sclk_md1", 0.5f);
    EXPECT_FALSE (unit.clockChanged);
    model.setParameter ("p1m11_sclk", 9.0f);
    EXPECT_EQ (snapshot (0, 0).sclk.value, 9);
    EXPECT_TRUE (unit.clockChanged);
}

TEST_F (PitchData, SnapshotSelectsWhereLaterWritesLand)
{
    // Taken before the write, so the check below shows that the value follows later changes.
    auto published = model.getUnitSnapshotValue (0);

    model.setParameter ("p1m11_snp", 3.0f);
    model.setParameter ("p1m11_pch2", 4.0f);
    model.setParameter ("p1m11_dir", 2.0f);

    EXPECT_EQ (model.units[0].snp, 3);
    EXPECT_EQ ((int) published.getValue(), 3);
    EXPECT_EQ (step (0, 3, 2).pch.value, 4);
    EXPECT_EQ (snapshot (0, 3).dir.value, 2);
    EXPECT_EQ (step (0, 0, 2).pch.value, 0);

    // A snapshot outside 0..7 drops snapshot writes instead of indexing past the records.
    model.setParameter ("p1m11_snp", 9.0f);
    model.setParameter ("p1m11_pch2", 6.0f);
    EXPECT_EQ (step (0, 3, 2).pch.value, 4);
}

TEST_F (PitchData, CopySnapshotCopiesWholeRecordsWithinRange)
{
    model.setParameter ("p1m11_snp", 2.0f);
    model.setParameter ("p1m11_pch7", 11.0f);
    model.setParameter ("p1m11_pch7_ms1", 4.0f);
    model.setParameter ("p1m11_pch7_md1", 1.0f);

    // Arguments are source unit, target unit, source snapshot, target snapshot: snapshot 2 of unit
    // 0 goes to snapshot 7 of unit 3, modulation included.
    model.copySnapshot (0, 3, 2, 7);
    EXPECT_EQ (step (3, 7, 7).pch.value, 11);
    EXPECT_EQ (step (3, 7, 7).pch.source1, 4);
    EXPECT_TRUE (step (3, 7, 7).pch.active);

    // One index is out of range in each call: target unit 4, source unit -1, source snapshot 8.
    // The last two aim at unit 0, snapshot 0, which must keep its defaults.
    model.copySnapshot (0, 4, 0, 0);
    model.copySnapshot (-1, 0, 0, 0);
    model.copySnapshot (0, 0, 8, 0);
    EXPECT_EQ (step (0, 0, 7).pch.value, 0);
}
