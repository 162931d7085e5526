/*
 * Runs the unit loaders on small hand-built trees and checks which model fields they overwrite,
 * default or leave alone. Where a test has to tell these apart, it seeds the model with unusual
 * values first, then fills a StoredUnit, calls one loader and reads the records back. Tree names
 * count from 1 and the model's arrays from 0: "p2m22_sval1" in snapshot 3 of "prmsq2" arrives in
 * units[1].snapshots[2].steps[0].
 */
#include "state/OtherUnitLoaders.h"

#include <gtest/gtest.h>

namespace
{
// "snapmain" with one unit child holding snapshot trees "snap1".."snap8".
struct StoredUnit
{
    explicit StoredUnit (const juce::String& unitId) : unit (unitId)
    {
        for (int n = 1; n <= 8; ++n)
            unit.appendChild (juce::ValueTree ("snap" + juce::String (n)), nullptr);
        // The tree and unit share one node, so properties set on unit later are seen through
        // snapmain too.
        snapmain.appendChild (unit, nullptr);
    }

    // snapshotNumber runs from 1 to 8 and relies on the children having been appended in that
    // order.
    void set (int snapshotNumber, const juce::String& name, const juce::var& v)
    {
        unit.getChild (snapshotNumber - 1).setProperty (name, v, nullptr);
    }

    juce::ValueTree snapmain { "snapmain" };
    juce::ValueTree unit;
};
} // namespace

TEST (OtherUnitLoaders, ParameterSnapshotReadsStoredValuesAndDefaultsTheRest)
{
    CtrPrmSqData model;
    auto& record = model.units[1].snapshots[2];
    record.steps[4].prob.value = 5.0f;
    model.units[1].snapshots[3].steps[0].sval.value = 0.9f;

    StoredUnit stored ("prmsq2");
    stored.set (3, "p2m22_sval1", "0.25");
    stored.set (3, "p2m22_sval1_ms2", "3");
    stored.set (3, "p2m22_sval1_md2", "0.5");
    // Values may be stored as text; for this integer field the fraction is dropped, so "4.7" loads
    // as 4.
    stored.set (3, "p2m22_emenu2", "4.7");
    // A switch needs more than one half to be on: 0.5 loads as false, 0.6 as true.
    stored.set (3, "p2m22_tar1", "0.5");
    stored.set (3, "p2m22_tar2", "0.6");
    stored.set (3, "p2m22_strt", "9");

    loadParamUnitsFromTree (model, stored.snapmain, 4);

    EXPECT_FLOAT_EQ (record.steps[0].sval.value, 0.25f);
    EXPECT_EQ (record.steps[0].sval.source2, 3);
    EXPECT_TRUE (record.steps[0].sval.active);
    EXPECT_EQ (record.steps[1].emenu, 4);
    EXPECT_FALSE (record.tar[0]);
    EXPECT_TRUE (record.tar[1]);
    EXPECT_EQ (record.strt.value, 9);
    EXPECT_FLOAT_EQ (record.steps[4].prob.value, 100.0f) << "a value the snapshot lacks takes its default";
    EXPECT_EQ (record.size.value, 16);
    EXPECT_FLOAT_EQ (model.units[1].snapshots[3].steps[0].sval.value, 0.0f)
        << "an empty snapshot tree loads what its recall shows, here the defaults";
}

TEST (OtherUnitLoaders, UnitIndicesSelectWhatIsLoaded)
{
    struct Case { int unit; bool loaded; };

    // Index 0 names "ccrack1" itself and 2 loads it as well, while 1 belongs to "ccrack2"; 3 and
    // -1 load nothing here.
    for (const auto& c : { Case { 0, true }, Case { 2, true }, Case { 1, false }, Case { 3, false }, Case { -1, false } })
    {
        CtrCcRackData rack;
        StoredUnit stored ("ccrack1");
        stored.set (1, "p5m51_kval8", 0.5);

        loadCcRackUnitsFromTree (rack, stored.snapmain, c.unit);
        EXPECT_EQ (rack.units[0].snapshots[0].knobs[7].kval.value == 0.5f, c.loaded) << c.unit;
    }
}

TEST (OtherUnitLoaders, FieldsThatAreNotStoredKeepTheirValues)
{
    CtrCcSqData cc;
    cc.units[0].snapshots[0].omax = 64.0f;
    cc.units[0].snapshots[0].tarcc = 7;
    StoredUnit ccStored ("ccsq1");
    // omax is present in the tree but must be ignored, so the seeded 64 survives; tarcc is absent
    // and keeps its 7.
    ccStored.set (1, "p3m31_omax", 1.0);
    ccStored.set (1, "p3m31_prob3", 20.0);
    loadCcUnitsFromTree (cc, ccStored.snapmain, 0);
    EXPECT_FLOAT_EQ (cc.units[0].snapshots[0].omax, 64.0f);
    EXPECT_EQ (cc.units[0].snapshots[0].tarcc, 7);
    EXPECT_FLOAT_EQ (cc.units[0].snapshots[0].steps[2].prob.value, 20.0f);

    CtrCcRackData rack;
    rack.units[1].snapshots[0].knobs[2].kch = 9;
    StoredUnit rackStored ("ccrack2");
    rackStored.set (1, "p5m52_kpwr3", "0");
    // 1e300 fits a double but not a float, so a plain conversion would not give a finite kmax.
    rackStored.set (1, "p5m52_kmax3", "1e300");
    loadCcRackUnitsFromTree (rack, rackStored.snapmain, 1);
    const auto& knob = rack.units[1].snapshots[0].knobs[2];
    EXPECT_EQ (knob.kch, 9);
    EXPECT_FALSE (knob.kpwr);
    EXPECT_TRUE (std::isfinite (knob.kmax.load()));
}

TEST (OtherUnitLoaders, OctaveTransposeUnitHasNoNumber)
{
    CtrOctSqData model;
    StoredUnit stored ("octtpsq");
    stored.set (8, "p4m41_soct32", "4");
    stored.set (8, "p4m41_csync", "0");

    loadOctTpUnitFromTree (model, stored.snapmain);

    const auto& record = model.units[0].snapshots[7];
    EXPECT_EQ (record.steps[31].soct.value, 4);
    EXPECT_FALSE (record.csync);
    // Steps without a stored soct take the default, 2.
    EXPECT_EQ (record.steps[0].soct.value, 2);
}
