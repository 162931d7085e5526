/*
 * Builds a preset from one processor's pitch unit, sends it through XML text and applies it to a
 * second processor, then checks three places on the receiving side: the live parameter tree, the
 * stored snapshot tree and the numeric pitch model. The fixture edits the source before a test
 * body starts, and a test may also prepare the target before the apply. Preset names lack the unit
 * prefix, so "vel3" in a preset corresponds to "p1m11_vel3" in a processor's tree. Later tests
 * damage, trim or misdirect the preset to pin down what an apply leaves alone.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/PitchUnitLoader.h"
#include "state/StateTreePaths.h"

#include <gtest/gtest.h>

namespace
{
constexpr int pitchKind = 0;
// The value sent to this parameter counts from zero: 4.0f selects snapshot 5, and 2.0f selects
// snapshot 3.
constexpr int snapshotParameter = 2;  // "p1m11_snp"

juce::ValueTree liveUnit (NqMarlov3AudioProcessor& p) { return state::liveUnitTree (p.paramTree, pitchKind, 0); }
juce::ValueTree storedUnit (NqMarlov3AudioProcessor& p) { return state::unitSnapshotContainer (p.snapTree, pitchKind, 0); }
// Here number counts from 1, as the child names do, while storeUnitSnapshot takes an index from 0.
// Storing index 2 is therefore read back with number 3.
juce::ValueTree stored (NqMarlov3AudioProcessor& p, int number) { return storedUnit (p).getChildWithName ("snap" + juce::String (number)); }
juce::ValueTree liveModulator (NqMarlov3AudioProcessor& p, int m)
{
    return state::liveModulationTree (p.paramTree, pitchKind, 0).getChildWithName ("mod" + juce::String (m));
}

// Comparing text makes a live double and a value that has been through XML comparable: 77.0 reads
// "77.0" in both cases, whereas the underlying var types differ.
juce::String text (const juce::ValueTree& tree, const juce::String& name) { return tree[juce::Identifier (name)].toString(); }

// What the unit panel does with a preset file: the tree goes through XML, so values come back as text.
juce::ValueTree throughFile (const juce::ValueTree& preset)
{
    return juce::ValueTree::fromXml (preset.createXml()->toString());
}

juce::ValueTree buildPreset (NqMarlov3AudioProcessor& p)
{
    juce::ValueTree preset ("Preset");
    p.buildUnitPresetTree (preset, pitchKind, 0);
    return preset;
}

// Every property of `expected` holds the same text in `actual`, and nothing else is there.
void expectSameProperties (const juce::ValueTree& expected, const juce::ValueTree& actual, const juce::String& where)
{
    // This ASSERT only leaves the helper, so the calling test goes on with its next check. With
    // equal counts, an extra name in actual implies a missing one, which reads as empty text and
    // shows up in the loop below.
    ASSERT_EQ (expected.getNumProperties(), actual.getNumProperties()) << where;

    for (int i = 0; i < expected.getNumProperties(); ++i)
    {
        const auto name = expected.getPropertyName (i);
        EXPECT_EQ (expected[name].toString(), actual[name].toString()) << where << " " << name.toString();
    }
}

struct UnitPreset : ::testing::Test
{
    UnitPreset()
    {
        // Snapshot 3 holds its own step values; the live unit (on snapshot 1) others, with a
        // modulated pitch and an edited modulator.
        auto live = liveUnit (source);
        // The tree is a shared handle, so setting a property through the local variable edits the
        // processor's own parameter tree.
        live.setProperty ("p1m11_vel3", 55.0, nullptr);
        live.setProperty ("p1m11_strt", 5.0, nullptr);
        // Index 2 is snapshot 3. The store has to come before the next edits, since it keeps vel3
        // at 55 while the live unit moves on to 77; strt stays 5 in both.
        source.storeUnitSnapshot (pitchKind, 0, 2);

        live.setProperty ("p1m11_vel3", 77.0, nullptr);
        live.setProperty ("p1m11_pch5", 7.0, nullptr);
        live.setProperty ("p1m11_pch5_ms1", 2, nullptr);
        live.setProperty ("p1m11_pch5_md1", 0.5, nullptr);
        liveModulator (source, 3).setProperty ("p6m113_kfr", 0.25, nullptr);
    }

    // Each test gets a new fixture object, so the target begins without stored snapshots or edits
    // left by another test.
    NqMarlov3AudioProcessor source, target;
};
} // namespace

TEST_F (UnitPreset, BuildThenApplyOnAFreshInstanceGivesTheSameUnit)
{
    const auto preset = throughFile (buildPreset (source));
    target.applyUnitPresetTree (preset, pitchKind, 0);

    // Snapshots the source did not store are compared too: they have no properties there, so the
    // target must not gain any from the apply.
    for (int n = 1; n <= 8; ++n)
        expectSameProperties (stored (source, n), stored (target, n), "snap" + juce::String (n));

    EXPECT_EQ (text (liveUnit (target), "p1m11_vel3"), "77.0");
    EXPECT_EQ (text (liveUnit (target), "p1m11_pch5_ms1"), "2");
    EXPECT_EQ (text (liveModulator (target, 3), "p6m113_kfr"), "0.25");

    // The target's model holds what the source's stored snapshots hold.
    CtrPtchSqData reference;
    // The reference model is filled straight from the source's snapshot tree by the loader,
    // without a preset in between, so a difference below points to the preset path.
    loadPitchUnitsFromTree (reference, source.snapTree, 0);

    for (size_t snapshot = 0; snapshot < 8; ++snapshot)
    {
        // Model indices start at 0 and tree names at 1: snap3 with vel3 becomes
        // snapshots[2].steps[2].vel.
        const auto& expected = reference.units[0].snapshots[snapshot];
        const auto& actual = target.pitchData.units[0].snapshots[snapshot];
        EXPECT_EQ (actual.strt.value, expected.strt.value) << snapshot;

        for (size_t s = 0; s < 32; ++s)
        {
            EXPECT_EQ (actual.steps[s].vel.value, expected.steps[s].vel.value) << snapshot << " " << s;
            EXPECT_EQ (actual.steps[s].pch.value, expected.steps[s].pch.value) << snapshot << " " << s;
            EXPECT_EQ (actual.steps[s].pch.active, expected.steps[s].pch.active) << snapshot << " " << s;
        }
    }

    // Fixed numbers complement the comparison with the reference, which would also agree if both
    // models had been loaded wrongly in the same way. Property pch5 is steps[4], set to 7 by the
    // fixture.
    const auto& step5 = target.pitchData.units[0].snapshots[0].steps[4].pch;
    EXPECT_EQ (step5.value, 7);
    EXPECT_TRUE (step5.active);
    EXPECT_FLOAT_EQ (target.pitchData.units[0].snapshots[2].steps[2].vel.value, 55.0f);
    EXPECT_EQ (target.pitchData.units[0].snapshots[2].strt.value, 5);
}

TEST_F (UnitPreset, PresetNamesCarryNoUnitAndTheCurrentSnapshotIsStoredFirst)
{
    // The switch to snapshot 5 is still queued: it runs before the build, so the live edits stay
    // with snapshot 1 and the unit shows snapshot 5, never stored, with its defaults.
    source.setParameterValue (snapshotParameter, 4.0f);
    const auto preset = buildPreset (source);

    const auto mainparams = preset.getChildWithName ("mainparams");
    EXPECT_EQ (preset.getNumChildren(), 3);
    EXPECT_EQ (preset.getChild (0).getType().toString(), "mainparams");
    // Equal counts show that no live property was lost or merged when its name was shortened.
    EXPECT_EQ (mainparams.getNumProperties(), liveUnit (source).getNumProperties());
    EXPECT_EQ (text (mainparams, "vel3"), "100.0");

    const auto snap5 = preset.getChildWithName ("snapmain").getChildWithName ("snap5");
    // The current snapshot's entry matches mainparams because the build stores the live unit under
    // the current number before the snapshots are written out.
    expectSameProperties (mainparams, snap5, "snap5");
    EXPECT_EQ (text (preset.getChildWithName ("snapmain").getChildWithName ("snap1"), "vel3"), "77.0");
    EXPECT_EQ (text (preset.getChildWithName ("snapmain").getChildWithName ("snap3"), "vel3"), "55.0");
    EXPECT_EQ (preset.getChildWithName ("snapmain").getChildWithName ("snap2").getNumProperties(), 0);

    const auto mod3 = preset.getChildWithName ("modmain").getChildWithName ("mod3");
    // The fixture had set this to 0.25. Reading 0.5 here shows that the queued switch replaces
    // modulator values along with those of the unit.
    EXPECT_EQ (text (mod3, "kfr"), "0.5");
    EXPECT_EQ (mod3.getNumProperties(), liveModulator (source, 3).getNumProperties());
}

TEST_F (UnitPreset, LiveUnitTakesThePresetSnapshotOfTheCurrentNumber)
{
    auto preset = throughFile (buildPreset (source));
    // With the target on snapshot 3, the apply should make that snapshot live. The result is 55
    // from snap3, although mainparams and snap1 of the same preset both hold 77.
    target.setParameterValue (snapshotParameter, 2.0f);
    target.applyUnitPresetTree (preset, pitchKind, 0);

    EXPECT_EQ (text (liveUnit (target), "p1m11_vel3"), "55.0");
    EXPECT_EQ (text (liveUnit (target), "p1m11_strt"), "5.0");
}

TEST_F (UnitPreset, UnknownNamesAreStoredButNotMadeLive)
{
    auto preset = throughFile (buildPreset (source));
    // The additions are made after the XML pass and without a unit prefix, as a file would contain
    // them.
    preset.getChildWithName ("snapmain").getChildWithName ("snap1").setProperty ("newkey5", "3", nullptr);
    preset.getChildWithName ("modmain").getChildWithName ("mod1").setProperty ("newknob", "3", nullptr);

    target.applyUnitPresetTree (preset, pitchKind, 0);

    // Storing adds the prefix to whatever name the preset holds, whereas the live trees take over
    // only names they already have.
    EXPECT_EQ (text (stored (target, 1), "p1m11_newkey5"), "3");
    EXPECT_FALSE (liveUnit (target).hasProperty ("p1m11_newkey5"));
    EXPECT_FALSE (liveModulator (target, 1).hasProperty ("p6m111_newknob"));
}

TEST_F (UnitPreset, WithoutSnapshotsTheLiveUnitReturnsToItsDefaults)
{
    auto preset = throughFile (buildPreset (source));
    preset.removeChild (preset.getChildWithName ("snapmain"), nullptr);

    // The target's stored snapshot 3 and live values differ from the defaults beforehand.
    liveUnit (target).setProperty ("p1m11_gate7", 10.0, nullptr);
    // Writes gate7 = 10 into snapshot 3 of the tree. The model is not refreshed by this store,
    // which the check for 50 further down depends on.
    target.storeUnitSnapshot (pitchKind, 0, 2);
    // A deep copy is needed because a plain ValueTree would share its data with the stored
    // snapshot, and the later comparison would then compare the tree with itself.
    const auto storedBefore = stored (target, 3).createCopy();

    target.applyUnitPresetTree (preset, pitchKind, 0);

    // The child "snapdef" holds the unit's defaults, and the live unit falls back to it when the
    // preset brings no snapshots.
    EXPECT_EQ (text (liveUnit (target), "p1m11_gate7"), text (storedUnit (target).getChildWithName ("snapdef"), "p1m11_gate7"));
    EXPECT_TRUE (stored (target, 3).isEquivalentTo (storedBefore));
    EXPECT_FLOAT_EQ (target.pitchData.units[0].snapshots[2].steps[6].gate.value, 50.0f) << "no model reload";
    // Modulators come from modmain, so they are still applied when snapmain is absent.
    EXPECT_EQ (text (liveModulator (target, 3), "p6m113_kfr"), "0.25");
}

TEST_F (UnitPreset, AnEmptyPresetSnapshotKeepsTheStoredOne)
{
    // The source stored snapshots 1 and 3 only; its other preset snapshots are empty.
    liveUnit (target).setProperty ("p1m11_vel1", 1.0, nullptr);
    target.storeUnitSnapshot (pitchKind, 0, 0);
    // Index 3 is snapshot 4, which the preset leaves empty; index 0 above is snapshot 1, which the
    // preset fills. Both hold vel1 = 1 before the apply, so the two outcomes can be told apart.
    target.storeUnitSnapshot (pitchKind, 0, 3);
    const auto storedBefore = stored (target, 4).createCopy();

    target.applyUnitPresetTree (throughFile (buildPreset (source)), pitchKind, 0);

    EXPECT_TRUE (stored (target, 4).isEquivalentTo (storedBefore));
    EXPECT_EQ (text (stored (target, 1), "p1m11_vel1"), "100.0");
    // The model is loaded from the merged snapshot tree, so it also receives the target's own
    // snapshot 4.
    EXPECT_EQ (target.pitchData.units[0].snapshots[3].steps[0].vel.value, 1.0f);
}

TEST_F (UnitPreset, EditingMainparamsHasNoEffect)
{
    auto preset = throughFile (buildPreset (source));
    preset.getChildWithName ("mainparams").setProperty ("vel3", "1", nullptr);
    target.applyUnitPresetTree (preset, pitchKind, 0);
    EXPECT_EQ (text (liveUnit (target), "p1m11_vel3"), "77.0");
}

TEST_F (UnitPreset, ForeignPresetsAndUnitsWithoutTreesChangeNothing)
{
    // A CC unit's preset shares no name with a pitch unit; applying it would only have wiped the
    // stored snapshots.
    juce::ValueTree ccPreset ("Preset");
    juce::ValueTree snapmain ("snapmain");
    for (int n = 1; n <= 8; ++n)
        snapmain.appendChild (juce::ValueTree ("snap" + juce::String (n)).setProperty ("sval1", "0.5", nullptr), nullptr);
    ccPreset.appendChild (juce::ValueTree ("mainparams").setProperty ("sval1", "0.5", nullptr), nullptr);
    ccPreset.appendChild (snapmain, nullptr);

    const auto pitchPreset = throughFile (buildPreset (source));

    struct Case { juce::ValueTree preset; int kind; int unit; };

    // The first two cases aim a foreign and an empty preset at an existing pitch unit. The other
    // six aim a valid pitch preset at different kind and unit numbers, including a negative kind.
    for (const auto& c : { Case { ccPreset, pitchKind, 0 }, Case { juce::ValueTree ("Preset"), pitchKind, 0 },
                           Case { pitchPreset, pitchKind, 2 }, Case { pitchPreset, 2, 0 }, Case { pitchPreset, 4, 1 },
                           Case { pitchPreset, 5, 0 }, Case { pitchPreset, -1, 0 }, Case { pitchPreset, pitchKind, 4 } })
    {
        // Fills snapshot 2 before the copies are taken, so that an apply which wiped stored
        // snapshots would show as a difference.
        target.storeUnitSnapshot (pitchKind, 0, 1);
        const auto paramBefore = target.paramTree.createCopy();
        const auto snapBefore = target.snapTree.createCopy();

        target.applyUnitPresetTree (c.preset, c.kind, c.unit);

        EXPECT_TRUE (target.paramTree.isEquivalentTo (paramBefore)) << c.kind << " " << c.unit;
        EXPECT_TRUE (target.snapTree.isEquivalentTo (snapBefore)) << c.kind << " " << c.unit;
    }
}

TEST_F (UnitPreset, BadPresetsNeverCrashAndPassValuesUnvalidated)
{
    auto good = throughFile (buildPreset (source));

    auto badValues = good.createCopy();
    // Text that is not a number is put into three fields, followed by an exponent beyond the range
    // of a double and a negative velocity.
    for (auto name : { "vel3", "pch5", "oct1" })
        badValues.getChildWithName ("snapmain").getChildWithName ("snap1").setProperty (name, "abc", nullptr);
    badValues.getChildWithName ("snapmain").getChildWithName ("snap1").setProperty ("gate2", "1e999", nullptr);
    badValues.getChildWithName ("snapmain").getChildWithName ("snap1").setProperty ("vel4", "-500", nullptr);

    auto oddChildren = good.createCopy();
    auto mod1 = oddChildren.getChildWithName ("modmain").getChildWithName ("mod1");
    mod1.appendChild (juce::ValueTree ("mod1").setProperty ("kfr", "9", nullptr), nullptr);
    // A ninth snapshot and, below it, a second empty "snap1" test children outside the expected
    // set; a lookup by name returns the first match.
    oddChildren.getChildWithName ("snapmain").appendChild (juce::ValueTree ("snap9").setProperty ("vel1", "1", nullptr), nullptr);
    oddChildren.getChildWithName ("snapmain").appendChild (juce::ValueTree ("snap1"), nullptr);
    oddChildren.getChildWithName ("modmain").removeChild (0, nullptr);

    auto onlyMainparams = juce::ValueTree ("Preset");
    // The copy is needed because a tree node can have only one parent: appending the original
    // would take it out of the good preset.
    onlyMainparams.appendChild (good.getChildWithName ("mainparams").createCopy(), nullptr);

    auto shortNames = juce::ValueTree::fromXml ("<Preset><mainparams vel3=\"1\"/><snapmain><snap1 a=\"1\"/></snapmain>"
                                                "<modmain><mod1 b=\"2\"/></modmain></Preset>");

    // Nothing is checked inside this loop; each preset only has to be applied without bringing the
    // process down.
    for (const auto& preset : { badValues, oddChildren, onlyMainparams, shortNames, juce::ValueTree ("Other") })
        target.applyUnitPresetTree (preset, pitchKind, 0);

    // Applied again because the presets after it in the loop have changed the target, and the
    // checks below need the bad values in place.
    target.applyUnitPresetTree (badValues, pitchKind, 0);
    EXPECT_EQ (text (stored (target, 1), "p1m11_vel3"), "abc");
    EXPECT_EQ (text (liveUnit (target), "p1m11_vel4"), "-500");

    const auto& step = target.pitchData.units[0].snapshots[0].steps;
    // The stored tree keeps the text "abc", while the model reads it as 0. The value -500 arrives
    // unclamped, and "1e999" must still end as a finite gate.
    EXPECT_EQ (step[2].vel.value, 0.0f);
    EXPECT_TRUE (std::isfinite (step[1].gate.value.load()));
    EXPECT_EQ (step[3].vel.value, -500.0f);
}
