/*
 * Checks the two loaders that fill the pitch and modulation records from stored snapshot trees.
 * The tests build small trees by hand, load them into a model and read the records back. Records
 * are first given values other than the defaults, so that a record loaded with defaults can be
 * told from one the loader left alone. Names in the trees count from 1 and record indices from 0,
 * so "snap3" is read back from index 2.
 */
#include "state/ModulationSnapshotLoader.h"
#include "state/PitchUnitLoader.h"

#include <gtest/gtest.h>

namespace
{
// A "snapmain" with the given unit containers, each with empty "snap1".."snap8".
juce::ValueTree snapshotTreeWith (std::initializer_list<const char*> unitIds)
{
    juce::ValueTree tree ("snapmain");

    for (const auto* id : unitIds)
    {
        juce::ValueTree container (id);

        for (int n = 1; n <= 8; ++n)
            container.appendChild (juce::ValueTree ("snap" + juce::String (n)), nullptr);

        tree.appendChild (container, nullptr);
    }

    return tree;
}

// The result refers to the same data as `tree`, so properties set on it are seen by the loader.
// The unit and snapshot must exist in the tree.
juce::ValueTree storedSnapshot (juce::ValueTree& tree, const char* unitId, int n)
{
    return tree.getChildWithName (unitId).getChildWithName ("snap" + juce::String (n));
}

// Marks a record so that a test can tell whether a load touched it.
void mark (PitchSnapshotRecord& record)
{
    // 11 and 3 differ from the defaults 0 and 16, which a load writes when nothing is stored.
    record.steps[0].pch.value = 11;
    record.size.value = 3;
}
} // namespace

TEST (PitchUnitLoader, LoadsStoredSnapshotsAndDefaultsMissingValues)
{
    CtrPtchSqData model;

    // Marks every record, so that any default found later must have been written by the load.
    for (auto& unit : model.units)
        for (auto& record : unit.snapshots)
            mark (record);

    auto tree = snapshotTreeWith ({ "ptchsq1" });
    auto snap3 = storedSnapshot (tree, "ptchsq1", 3);
    // Numbers are stored partly as text, and both forms must load.
    snap3.setProperty ("p1m11_pch1", "5", nullptr);
    // With ms1 set, md1 decides whether the pitch of step 5 is active: 0.5 makes it active here,
    // 0.0 leaves it inactive in "snap4".
    snap3.setProperty ("p1m11_pch5_ms1", 1, nullptr);
    snap3.setProperty ("p1m11_pch5_md1", "0.5", nullptr);
    // A switch is not on for every non-zero value: "0.7" loads as off, 1 as on.
    snap3.setProperty ("p1m11_relmode", "0.7", nullptr);
    // Whole-number fields drop the fraction, so "3.9" becomes 3; the velocity below keeps its
    // 64.5.
    snap3.setProperty ("p1m11_oct2", "3.9", nullptr);
    snap3.setProperty ("p1m11_vel2", "64.5", nullptr);
    auto snap4 = storedSnapshot (tree, "ptchsq1", 4);
    snap4.setProperty ("p1m11_relmode", 1, nullptr);
    snap4.setProperty ("p1m11_pch5_ms1", 1, nullptr);
    snap4.setProperty ("p1m11_pch5_md1", 0.0, nullptr);

    // 4 asks for all units, not for a unit with that index.
    loadPitchUnitsFromTree (model, tree, 4);

    const auto& loaded = model.units[0].snapshots[2];
    EXPECT_EQ (loaded.steps[0].pch.value.load(), 5);
    EXPECT_EQ (loaded.steps[1].oct.value.load(), 3);
    EXPECT_FLOAT_EQ (loaded.steps[1].vel.value.load(), 64.5f);
    // Step 3 has nothing stored, so these are the defaults of missing properties.
    EXPECT_FLOAT_EQ (loaded.steps[2].vel.value.load(), 100.0f);
    EXPECT_FLOAT_EQ (loaded.steps[2].gate.value.load(), 50.0f);
    EXPECT_EQ (loaded.steps[2].spwr.value.load(), 1);
    EXPECT_EQ (loaded.size.value.load(), 16);
    EXPECT_EQ (loaded.relbn.value.load(), 48);
    EXPECT_EQ (loaded.sclk.value.load(), 11);
    EXPECT_TRUE (loaded.csync.load());
    EXPECT_FLOAT_EQ (loaded.fclk.load(), 0.3f);
    EXPECT_FALSE (loaded.relmode.load());
    EXPECT_TRUE (loaded.steps[4].pch.active.load());
    EXPECT_FALSE (loaded.steps[0].pch.active.load());

    EXPECT_TRUE (model.units[0].snapshots[3].relmode.load());
    EXPECT_FALSE (model.units[0].snapshots[3].steps[4].pch.active.load());

    // An empty snapshot tree loads what its recall shows (here, without "snapdef", the defaults);
    // units without a tree keep their records.
    EXPECT_EQ (model.units[0].snapshots[0].size.value.load(), 16);
    EXPECT_EQ (model.units[0].snapshots[0].steps[0].pch.value.load(), 0);
    EXPECT_EQ (model.units[1].snapshots[2].size.value.load(), 3);
}

TEST (PitchUnitLoader, UnitIndexSelectsOneUnitOrNone)
{
    auto tree = snapshotTreeWith ({ "ptchsq1", "ptchsq2" });
    storedSnapshot (tree, "ptchsq1", 1).setProperty ("p1m11_size", 8, nullptr);
    storedSnapshot (tree, "ptchsq2", 1).setProperty ("p1m12_size", 9, nullptr);

    struct Case { int unit; int expectedUnit1; int expectedUnit2; };
    // An expected size of 3 is the mark, meaning untouched. 0 and 1 load just that unit, 4 loads
    // both, and 5 or -1 load nothing.
    const Case cases[] = { { 1, 3, 9 }, { 0, 8, 3 }, { 4, 8, 9 }, { 5, 3, 3 }, { -1, 3, 3 } };

    for (const auto& c : cases)
    {
        CtrPtchSqData model;
        mark (model.units[0].snapshots[0]);
        mark (model.units[1].snapshots[0]);
        loadPitchUnitsFromTree (model, tree, c.unit);
        EXPECT_EQ (model.units[0].snapshots[0].size.value.load(), c.expectedUnit1) << c.unit;
        EXPECT_EQ (model.units[1].snapshots[0].size.value.load(), c.expectedUnit2) << c.unit;
    }
}

namespace
{
// Builds "modsnapmain", "seqmodtree1", "snap1" to "snap8" and "unit1" to "unit8", nested in that
// order and without properties. With one unit tree present, other units can show that they are
// left alone.
juce::ValueTree modulatorSnapshotTree()
{
    juce::ValueTree tree ("snapmain"), modSnapMain ("modsnapmain"), unit ("seqmodtree1");

    for (int s = 1; s <= 8; ++s)
    {
        juce::ValueTree snapshot ("snap" + juce::String (s));

        for (int m = 1; m <= 8; ++m)
            snapshot.appendChild (juce::ValueTree ("unit" + juce::String (m)), nullptr);

        unit.appendChild (snapshot, nullptr);
    }

    modSnapMain.appendChild (unit, nullptr);
    tree.appendChild (modSnapMain, nullptr);
    return tree;
}

// Both numbers count from 1: snapshot 3, modulator 2 is read back from `records[0][2][1]`.
juce::ValueTree storedModulator (juce::ValueTree& tree, int snapshot, int modulator)
{
    return tree.getChildWithName ("modsnapmain").getChildWithName ("seqmodtree1")
               .getChildWithName ("snap" + juce::String (snapshot)).getChildWithName ("unit" + juce::String (modulator));
}
} // namespace

TEST (ModulationSnapshotLoader, ReadsEveryFieldWithDefaultsAndClamps)
{
    LfoData model;
    // This is "unit4" of "snap2", a child that exists but stores nothing. Its changed values must
    // all give way to defaults.
    auto& target = model.records[0][1][3];
    target.power = true;
    target.ksr.value = 2;
    target.prb[0] = 0.2f;
    target.probabilityChanged = false;
    model.records[1][0][0].klv.value = 0.25f;

    auto tree = modulatorSnapshotTree();
    auto modulator = storedModulator (tree, 3, 2);
    // Out of range choices are clamped: 5 loads as mode 2, and -1 as waveform 0.
    modulator.setProperty ("engn", 5, nullptr);
    modulator.setProperty ("bwf", -1, nullptr);
    modulator.setProperty ("pwr", "0.7", nullptr);
    // Not clamped to a smaller range: 20 is read back as 20.
    modulator.setProperty ("ksr", 20, nullptr);
    // The source is kept even though its amount of 0 leaves kfr inactive.
    modulator.setProperty ("kfr_ms2", 3, nullptr);
    modulator.setProperty ("kfr_md2", 0, nullptr);
    modulator.setProperty ("kph_ms1", 2, nullptr);
    // A negative amount counts as well, so kph becomes active.
    modulator.setProperty ("kph_md1", -0.4, nullptr);
    modulator.setProperty ("bbi", "1", nullptr);

    loadModulationSnapshotsFromTree (model, tree);

    const auto& loaded = model.records[0][2][1];
    EXPECT_EQ (loaded.mode.load(), 2);
    EXPECT_EQ (loaded.waveform.load(), 0);
    EXPECT_FALSE (loaded.power.load());
    EXPECT_EQ (loaded.ksr.value.load(), 20);
    EXPECT_EQ (loaded.kfr.source2.load(), 3);
    EXPECT_FALSE (loaded.kfr.active.load());
    EXPECT_TRUE (loaded.kph.active.load());
    EXPECT_TRUE (loaded.bipolar.load());

    // An existing child without properties loads the defaults.
    EXPECT_FALSE (target.power.load());
    EXPECT_EQ (target.ksr.value.load(), 8);
    EXPECT_FLOAT_EQ (target.kos.value.load(), 0.5f);
    EXPECT_FLOAT_EQ (target.klv.value.load(), 1.0f);
    EXPECT_FLOAT_EQ (target.prb[0].load(), 1.0f);
    EXPECT_FLOAT_EQ (target.prb[7].load(), 0.0f);
    // Was cleared before the load, so the load itself must have raised it.
    EXPECT_TRUE (target.probabilityChanged.load());

    // Units without a tree keep their sets.
    EXPECT_FLOAT_EQ (model.records[1][0][0].klv.value.load(), 0.25f);
}

TEST (ModulationSnapshotLoader, TreeWithoutModulatorSnapshotsChangesNothing)
{
    LfoData model;
    // 3 is not the default of 8, so a load that wrote defaults would show.
    model.records[0][0][0].ksr.value = 3;
    loadModulationSnapshotsFromTree (model, juce::ValueTree ("snapmain"));
    // An invalid tree must be tolerated just like a valid one that lacks "modsnapmain".
    loadModulationSnapshotsFromTree (model, {});
    EXPECT_EQ (model.records[0][0][0].ksr.value.load(), 3);
}
