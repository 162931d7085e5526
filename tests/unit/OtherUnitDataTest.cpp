/*
 * Sends named float values into four data models and reads the result back from their plain
 * fields. A name such as "p2m22_sval32_md2" carries the unit, the field with its step or knob
 * number, and optionally a modulation slot. The models resolve names only after
 * buildParameterIndex has run, which the helper model does on construction. A snapshot name then
 * decides which record later step and knob names write to, so the order of the calls matters
 * within a test. The last tests copy whole records between units and snapshots.
 */
#include "core/CtrCcRackData.h"
#include "core/CtrCcSqData.h"
#include "core/CtrOctSqData.h"
#include "core/CtrPrmSqData.h"

#include <gtest/gtest.h>

namespace
{
template <typename Model>
struct IndexedModel : Model
{
    // Without this call setParameter would ignore every name. The explicit this-> is needed
    // because the base class depends on the template parameter.
    IndexedModel() { this->buildParameterIndex(); }

    // Unit and snapshot count from 0 here while the names count units from 1, so "p2m23" is unit
    // 2.
    auto& record (int unit, int snapshot = 0) { return this->units[(size_t) unit].snapshots[(size_t) snapshot]; }
    // Step numbers count from 1 as in the names: step (1, 32) belongs to "p2m22_..32" and reads
    // steps[31] of snapshot 0. It doesn't follow the currently selected snapshot.
    auto& step (int unit, int stepNumber) { return record (unit).steps[(size_t) stepNumber - 1]; }
};

template <typename Model>
int publishedSnapshot (Model& model, int unit)
{
    return (int) model.getUnitSnapshotValue (unit).getValue();
}
} // namespace

TEST (OtherUnitData, FreshModelsHoldTheirDefaults)
{
    CtrPrmSqData param;
    // Reading a late unit, snapshot and step shows that the defaults hold beyond the first record.
    const auto& p = param.units[3].snapshots[7];
    EXPECT_EQ (param.units[0].pendingSnapshot, -1);
    EXPECT_TRUE (p.tar[0]);
    EXPECT_FALSE (p.tar[1]);
    EXPECT_EQ (p.sclk.value, 11);
    EXPECT_EQ (p.size.value, 16);
    EXPECT_FLOAT_EQ (p.steps[31].prob.value, 100.0f);
    EXPECT_EQ (p.steps[31].spwr.value, 1);

    CtrCcSqData cc;
    EXPECT_FLOAT_EQ (cc.units[0].snapshots[0].omax, 127.0f);
    EXPECT_EQ (cc.units[0].ch, 0);

    CtrOctSqData octTp;
    EXPECT_EQ (octTp.units.size(), 1u);
    EXPECT_EQ (octTp.units[0].snapshots[0].steps[0].soct.value, 2);

    CtrCcRackData rack;
    const auto& knob = rack.units[1].snapshots[0].knobs[7];
    EXPECT_TRUE (knob.kpwr);
    EXPECT_FLOAT_EQ (knob.kmax, 127.0f);
    EXPECT_FALSE (knob.kval.active);
}

TEST (OtherUnitData, WithoutTheIndexEveryNameIsIgnored)
{
    CtrPrmSqData param;
    CtrCcRackData rack;
    // Power is on by default and the other fields start at 0, so each value sent here would show
    // if it were accepted.
    param.setParameter ("p2m21_pwr", 0.0f);
    param.setParameter ("p2m21_sval1", 0.5f);
    rack.setParameter ("p5m51_pwr", 0.0f);
    rack.setParameter ("p5m51_kval1", 0.5f);

    EXPECT_TRUE (param.units[0].pwr);
    EXPECT_FLOAT_EQ (param.units[0].snapshots[0].steps[0].sval.value, 0.0f);
    EXPECT_TRUE (rack.units[0].pwr);
    EXPECT_FLOAT_EQ (rack.units[0].snapshots[0].knobs[0].kval.value, 0.0f);
}

TEST (OtherUnitData, ParameterUnitNames)
{
    IndexedModel<CtrPrmSqData> model;

    // A switch turns on strictly above 0.5: 0.6 sets it and exactly 0.5 clears it. The number in
    // the name counts from 1, so tar2 is tar[1].
    model.setParameter ("p2m23_tar2", 0.6f);
    EXPECT_TRUE (model.record (2).tar[1]);
    model.setParameter ("p2m23_tar2", 0.5f);
    EXPECT_FALSE (model.record (2).tar[1]);

    // The menu value is sent counting from 1 and stored counting from 0, so 3 becomes 2.
    model.setParameter ("p2m21_emenu4", 3.0f);
    EXPECT_EQ (model.step (0, 4).emenu, 2);

    model.setParameter ("p2m22_sval32", 0.25f);
    // Source and depth of the same slot together make the modulation active; the base value set
    // before stays as it was.
    model.setParameter ("p2m22_sval32_ms2", 4.0f);
    model.setParameter ("p2m22_sval32_md2", 0.5f);
    EXPECT_FLOAT_EQ (model.step (1, 32).sval.value, 0.25f);
    EXPECT_TRUE (model.step (1, 32).sval.active);

    model.setParameter ("p2m21_prob1_md1", 0.5f);
    model.setParameter ("p2m21_spwr32", 0.0f);
    EXPECT_FLOAT_EQ (model.step (0, 1).prob.depth1, 0.5f);
    EXPECT_EQ (model.step (0, 32).spwr.value, 0);

    // Neither a step number past 32 nor a channel name, which this model doesn't use, may disturb
    // step 1.
    model.setParameter ("p2m21_emenu33", 3.0f);
    model.setParameter ("p2m21_ch", 3.0f);
    EXPECT_EQ (model.step (0, 1).emenu, 0);
}

TEST (OtherUnitData, CcUnitNames)
{
    IndexedModel<CtrCcSqData> model;

    // The channel is held to 16 at most. It is not shifted, as 5 is stored as 5 further down.
    model.setParameter ("p3m34_ch", 17.0f);
    EXPECT_EQ (model.units[3].ch, 16);
    model.setParameter ("p3m31_omax", 100.0f);
    EXPECT_FLOAT_EQ (model.record (0).omax, 100.0f);
    // Controller numbers are cut, not rounded: 74.9 gives 74.
    model.setParameter ("p3m31_tarcc", 74.9f);
    EXPECT_EQ (model.record (0).tarcc, 74);

    model.setParameter ("p3m32_prob7", 30.0f);
    model.setParameter ("p3m32_spwr7_ms1", 2.0f);
    EXPECT_FLOAT_EQ (model.step (1, 7).prob.value, 30.0f);
    EXPECT_EQ (model.step (1, 7).spwr.source1, 2);

    // The channel is a unit field: it is kept even while the current snapshot is out of range.
    model.setParameter ("p3m31_snp", 9.0f);
    model.setParameter ("p3m31_ch", 5.0f);
    // Step values live in the snapshot record, and 9 selects none, so this write is dropped and
    // snapshot 0 keeps its 0.
    model.setParameter ("p3m31_sval1", 0.5f);
    EXPECT_EQ (model.units[0].ch, 5);
    EXPECT_FLOAT_EQ (model.step (0, 1).sval.value, 0.0f);
}

TEST (OtherUnitData, ClockedHeaderAndRequests)
{
    IndexedModel<CtrOctSqData> model;
    auto& unit = model.units[0];

    // Switching sync off stores the field without reporting a clock change; switching it on
    // reports one and also asks for a resync.
    model.setParameter ("p4m41_csync", 0.0f);
    EXPECT_FALSE (model.record (0).csync);
    EXPECT_FALSE (unit.clockChanged);

    model.setParameter ("p4m41_csync", 1.0f);
    EXPECT_TRUE (unit.resyncRequested);
    EXPECT_TRUE (unit.clockChanged);

    // Cleared by hand so that the next two checks see only their own effect: a modulation depth is
    // no clock change, a new clock value is.
    unit.clockChanged = false;
    model.setParameter ("p4m41_sclk_md2", 0.5f);
    EXPECT_FALSE (unit.clockChanged);
    model.setParameter ("p4m41_sclk", 3.0f);
    EXPECT_EQ (model.record (0).sclk.value, 3);
    EXPECT_TRUE (unit.clockChanged);

    // The suffix digit picks the slot: _ms2 goes to source2 and _md1 to depth1. Whole-number
    // fields are cut, so 7.9 is stored as 7.
    model.setParameter ("p4m41_strt", 5.0f);
    model.setParameter ("p4m41_size_ms2", 1.0f);
    model.setParameter ("p4m41_dir_md1", 0.5f);
    model.setParameter ("p4m41_rst", 7.9f);
    model.setParameter ("p4m41_fclk", 0.75f);
    EXPECT_EQ (model.record (0).strt.value, 5);
    EXPECT_EQ (model.record (0).size.source2, 1);
    EXPECT_FLOAT_EQ (model.record (0).dir.depth1, 0.5f);
    EXPECT_EQ (model.record (0).rst, 7);
    EXPECT_FLOAT_EQ (model.record (0).fclk, 0.75f);

    model.setParameter ("p4m41_stp32_md2", -1.0f);
    model.setParameter ("p4m41_soct1", 4.0f);
    EXPECT_FLOAT_EQ (model.step (0, 32).stp.depth2, -1.0f);
    EXPECT_EQ (model.step (0, 1).soct.value, 4);
}

TEST (OtherUnitData, SnapshotSelectsTheRecordAndIsPublished)
{
    IndexedModel<CtrOctSqData> octTp;
    octTp.setParameter ("p4m41_snp", 5.0f);
    EXPECT_EQ (octTp.units[0].snp, 5);
    EXPECT_TRUE (octTp.units[0].resyncRequested);
    EXPECT_EQ (publishedSnapshot (octTp, 0), 5);

    // The single unit does not read the digit.
    octTp.setParameter ("p4m49_snp", 2.0f);
    EXPECT_EQ (octTp.units[0].snp, 2);
    // The write lands in snapshot 2, which the line before has just made current, again despite
    // the digit 9.
    octTp.setParameter ("p4m49_stp3", 7.0f);
    EXPECT_EQ (octTp.record (0, 2).steps[2].stp.value, 7);

    IndexedModel<CtrPrmSqData> param;
    param.setParameter ("p2m24_snp", 6.0f);
    param.setParameter ("p2m24_sval1", 0.5f);
    EXPECT_FLOAT_EQ (param.record (3, 6).steps[0].sval.value, 0.5f);
    EXPECT_EQ (publishedSnapshot (param, 3), 6);

    // -1 selects no record. All snapshots are searched because the value must not end up in any of
    // them, and step 2 is used because step 1 of snapshot 6 already holds 0.5.
    param.setParameter ("p2m24_snp", -1.0f);
    param.setParameter ("p2m24_sval2", 0.5f);
    for (const auto& snapshot : param.units[3].snapshots)
        EXPECT_FLOAT_EQ (snapshot.steps[1].sval.value, 0.0f);
}

TEST (OtherUnitData, RackKnobNames)
{
    IndexedModel<CtrCcRackData> rack;
    auto knob = [&rack] (int unit, int number) -> CcRackKnobRecord& { return rack.record (unit).knobs[(size_t) number - 1]; };

    rack.setParameter ("p5m52_kval3", 0.25f);
    EXPECT_FLOAT_EQ (knob (1, 3).kval.value, 0.25f);

    rack.setParameter ("p5m52_kval3_md2", -1.0f);
    EXPECT_FLOAT_EQ (knob (1, 3).kval.depth2, -1.0f);
    rack.setParameter ("p5m52_kval3_ms2", 9.0f);
    EXPECT_EQ (knob (1, 3).kval.source2, 9);
    EXPECT_TRUE (knob (1, 3).kval.active);

    // A knob number past the end is held to the last knob, so kch9 writes to knob 8.
    rack.setParameter ("p5m51_kch9", 4.0f);
    EXPECT_EQ (knob (0, 8).kch, 4);
    rack.setParameter ("p5m51_kpwr2", 0.0f);
    rack.setParameter ("p5m51_ktarcc2", 11.0f);
    rack.setParameter ("p5m51_kmin2", 10.0f);
    rack.setParameter ("p5m51_kmax2", 90.0f);
    EXPECT_FALSE (knob (0, 2).kpwr);
    EXPECT_EQ (knob (0, 2).ktarcc, 11);
    EXPECT_FLOAT_EQ (knob (0, 2).kmin, 10.0f);
    EXPECT_FLOAT_EQ (knob (0, 2).kmax, 90.0f);

    // Four names that must not reach knob 1 of either unit: unit digits 3 and 0 lie outside the
    // rack's two units, _xx1 is no known suffix, and the last name breaks off before its unit
    // digit.
    rack.setParameter ("p5m53_kval1", 0.5f);
    rack.setParameter ("p5m50_kval1", 0.5f);
    rack.setParameter ("p5m51_kval1_xx1", 3.0f);
    rack.setParameter ("p5m5", 3.0f);
    for (int unit = 0; unit < 2; ++unit)
    {
        EXPECT_FLOAT_EQ (knob (unit, 1).kval.value, 0.0f);
        EXPECT_EQ (knob (unit, 1).kval.source1, 0);
    }

    rack.setParameter ("p5m51_pwr", 0.0f);
    EXPECT_FALSE (rack.units[0].pwr);
}

TEST (OtherUnitData, RackSnapshot)
{
    IndexedModel<CtrCcRackData> rack;

    rack.setParameter ("p5m51_snp", 2.0f);
    EXPECT_EQ (rack.units[0].snp, 2);
    EXPECT_EQ (publishedSnapshot (rack, 0), 2);

    rack.setParameter ("p5m51_kch1", 3.0f);
    EXPECT_EQ (rack.record (0, 2).knobs[0].kch, 3);
    // Writing a knob in the selected snapshot leaves the published number alone.
    EXPECT_EQ (publishedSnapshot (rack, 0), 2);

    rack.setParameter ("p5m51_snp", 8.0f);
    // Snapshot 8 is out of range, so this 5 is dropped and snapshot 2 keeps the 3 written before.
    rack.setParameter ("p5m51_kch1", 5.0f);
    EXPECT_EQ (rack.record (0, 2).knobs[0].kch, 3);
}

TEST (OtherUnitData, CopySnapshotRangesAndContent)
{
    IndexedModel<CtrOctSqData> octTp;
    octTp.setParameter ("p4m41_snp", 1.0f);
    octTp.setParameter ("p4m41_stp4", 5.0f);
    octTp.setParameter ("p4m41_stp4_ms1", 3.0f);
    octTp.setParameter ("p4m41_stp4_md1", 0.5f);

    // The arguments are source unit, target unit, source snapshot and target snapshot. This model
    // has a single unit, so source unit 1 doesn't exist and the target keeps its 0.
    octTp.copySnapshot (1, 0, 1, 6);
    EXPECT_EQ (octTp.record (0, 6).steps[3].stp.value, 0);

    // The copy takes the modulation along with the value, including its active state.
    octTp.copySnapshot (0, 0, 1, 6);
    const auto& copied = octTp.record (0, 6).steps[3].stp;
    EXPECT_EQ (copied.value, 5);
    EXPECT_EQ (copied.source1, 3);
    EXPECT_TRUE (copied.active);

    IndexedModel<CtrCcRackData> rack;
    rack.setParameter ("p5m51_kval5", 0.75f);
    rack.copySnapshot (0, 1, 0, 0);
    EXPECT_FLOAT_EQ (rack.record (1).knobs[4].kval.value, 0.75f);
    // Target unit 2 and target snapshot 8 are each one past the end; the calls have to return
    // without copying.
    rack.copySnapshot (0, 2, 0, 0);
    rack.copySnapshot (0, 1, 0, 8);

    IndexedModel<CtrCcSqData> cc;
    cc.setParameter ("p3m31_omin", 20.0f);
    cc.copySnapshot (0, 3, 0, 7);
    EXPECT_FLOAT_EQ (cc.record (3, 7).omin, 20.0f);
    cc.copySnapshot (0, 4, 0, 0);
    cc.copySnapshot (0, 0, -1, 0);
}
