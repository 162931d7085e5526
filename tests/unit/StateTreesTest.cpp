/*
 * Pins down the trees a new processor starts with, and then the operations that copy, reset and
 * store them. The first tests check key order, stored types, defaults and which units have trees
 * at all. The later ones edit the live trees through shared handles, run one operation and read
 * the result through handles taken beforehand, so they also show that nodes are filled in place.
 * Types are checked apart from values, because an integer 0 and a real 0.0 compare as equal.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateTreePaths.h"

#include <gtest/gtest.h>

namespace
{
// Members are initialised in the order they are declared, so the processor has to stay first. A
// ValueTree is a handle to shared data: edits through these two members change the processor's own
// trees.
struct FreshTrees : ::testing::Test
{
    NqMarlov3AudioProcessor processor;
    juce::ValueTree unitTree = state::liveUnitTree (processor.paramTree, 0, 0);
    juce::ValueTree modulationTree = state::liveModulationTree (processor.paramTree, 0, 0);
};

// Returns the position by a linear search, or -1 when the tree lacks the key.
int indexOfProperty (const juce::ValueTree& tree, const juce::String& key)
{
    for (int i = 0; i < tree.getNumProperties(); ++i)
        if (tree.getPropertyName (i).toString() == key)
            return i;

    return -1;
}

juce::StringArray childTypes (const juce::ValueTree& tree)
{
    juce::StringArray types;

    for (const auto& child : tree)
        types.add (child.getType().toString());

    return types;
}

// Checks that `keys` appear consecutively from `first` on.
void expectKeySequence (const juce::ValueTree& tree, int first, std::initializer_list<const char*> keys)
{
    int i = first;

    // The index advances inside the assertion, so the message subtracts 1 to name the position
    // just compared.
    for (const auto* key : keys)
        EXPECT_EQ (tree.getPropertyName (i++).toString(), key) << "at " << i - 1;
}

enum class Type { integer, real, text };

// The assertion for a missing key leaves this helper only; the calling test carries on with its
// next check.
void expectTyped (const juce::ValueTree& tree, const char* key, Type type, const juce::var& value)
{
    const auto& v = tree[key];
    ASSERT_TRUE (tree.hasProperty (key)) << key;

    // A juce::var converts between number types when compared, so the equality test below would
    // let an integer 0 pass for 0.0. The stored type is therefore checked by itself.
    switch (type)
    {
        case Type::integer: EXPECT_TRUE (v.isInt()) << key; break;
        case Type::real:    EXPECT_TRUE (v.isDouble()) << key; break;
        case Type::text:    EXPECT_TRUE (v.isString()) << key; break;
    }

    EXPECT_TRUE (v == value) << key << " holds " << v.toString();
}
} // namespace

TEST_F (FreshTrees, MainTreeHoldsEveryKeyInOrderWithItsTypeAndDefault)
{
    const auto& tree = processor.mainTree;
    EXPECT_EQ (tree.getType().toString(), "maintree");
    EXPECT_EQ (tree.getNumProperties(), 251);
    EXPECT_EQ (tree.getNumChildren(), 0);

    expectKeySequence (tree, 0, { "sq1_btmtab", "mod_order", "mod_wndwhfactor", "chord_wndwhfactor", "chord_edit",
                                  "btm_wndwsel", "sq1_rndrng1" });
    // The positions follow from the block sizes: seven rndrng keys fill 6 to 12, seven prmlck keys
    // 13 to 19, and fifteen labels 20 to 34.
    expectKeySequence (tree, 12, { "sq1_rndrng7", "sq1_prmlck1" });
    expectKeySequence (tree, 20, { "unitlabel1" });
    expectKeySequence (tree, 34, { "unitlabel15", "sq1_setall_tar", "sq1_setall_val1" });
    // In this block each rndrng key is followed directly by its prmlck key, unlike the sq1 block,
    // where all ranges come before all locks.
    expectKeySequence (tree, 44, { "ctstate", "c_scl_o", "c_scl_p", "c_pchsq1_tab", "c_prmsq1_tab", "c_ccsq1_tab",
                                   "c_pchsq1_rndrng1", "c_pchsq1_prmlck1", "c_pchsq1_rndrng2" });
    expectKeySequence (tree, 231, { "c_octsq_tab", "c_octsq1_setall_tar", "c_octsq1_setall_val1" });
    // Three pairs of range and lock fill 237 to 242, which puts macrolabel1 at 243 and macrolabel8
    // at 250, the last of 251 keys.
    expectKeySequence (tree, 237, { "c_octsq1_rndrng1", "c_octsq1_prmlck1" });
    expectKeySequence (tree, 243, { "macrolabel1" });
    EXPECT_EQ (tree.getPropertyName (250).toString(), "macrolabel8");
    EXPECT_LT (indexOfProperty (tree, "c_ccsq4_setall_val3"), indexOfProperty (tree, "c_octsq_tab"));

    expectTyped (tree, "mod_order", Type::text, "MOD:");
    // The default is a float widened to double. Writing plain 0.4 here would fail the exact
    // comparison.
    expectTyped (tree, "mod_wndwhfactor", Type::real, (double) 0.4f);
    expectTyped (tree, "chord_wndwhfactor", Type::real, (double) 0.43f);
    expectTyped (tree, "btm_wndwsel", Type::real, 0.0);
    expectTyped (tree, "sq1_prmlck7", Type::integer, 0);
    expectTyped (tree, "unitlabel1", Type::text, "PITCH SEQ");
    expectTyped (tree, "unitlabel13", Type::text, "Oct/Tp");
    expectTyped (tree, "unitlabel15", Type::text, "RACK 2");
    expectTyped (tree, "sq1_setall_val4", Type::real, 50.0);
    expectTyped (tree, "ctstate", Type::text, "CT:");
    expectTyped (tree, "c_pchsq3_setall_val3", Type::real, 100.0);
    expectTyped (tree, "c_prmsq2_setall_val2", Type::real, 100.0);
    expectTyped (tree, "c_ccsq4_rndrng3", Type::real, 1.0);
    expectTyped (tree, "c_ccsq4_prmlck3", Type::integer, 0);
    expectTyped (tree, "c_octsq1_setall_val4", Type::real, 1.0);
    expectTyped (tree, "macrolabel8", Type::text, "Macro");
}

TEST_F (FreshTrees, ParamTreeHoldsItsKeysAndTheLiveUnitAndModulators)
{
    const auto& tree = processor.paramTree;
    // Two names, seven wkey entries at 2 to 8, five bkey entries at 9 to 13 and two locks add up
    // to 16.
    EXPECT_EQ (tree.getNumProperties(), 16);
    expectKeySequence (tree, 0, { "presetname", "scale_type1_presetname", "p8_scale_type1_wkey1" });
    expectKeySequence (tree, 9, { "p8_scale_type1_bkey1" });
    expectKeySequence (tree, 14, { "p0_midichlock", "p0_scalelock" });
    expectTyped (tree, "presetname", Type::text, "Preset");
    expectTyped (tree, "p8_scale_type1_bkey5", Type::integer, 1);
    expectTyped (tree, "p0_scalelock", Type::integer, 0);
    EXPECT_EQ (childTypes (tree), juce::StringArray ({ "seqmain", "modmain", "otherparams" }));
    EXPECT_EQ (childTypes (tree.getChildWithName ("seqmain")), juce::StringArray ({ "ptchsq1" }));
    expectTyped (tree.getChildWithName ("otherparams"), "p0_recleng", Type::integer, 1);

    ASSERT_TRUE (unitTree.isValid());
    EXPECT_EQ (unitTree.getNumProperties(), 970);
    expectKeySequence (unitTree, 0, { "p1m11_page", "p1m11_vgp", "p1m11_dir", "p1m11_dir_ms1", "p1m11_dir_md1",
                                      "p1m11_dir_ms2", "p1m11_dir_md2", "p1m11_sclk" });
    // A step key with all four companions takes five places, so pch1 at 42 puts pch2 at 47.
    expectKeySequence (unitTree, 42, { "p1m11_pch1", "p1m11_pch1_ms1", "p1m11_pch1_md1", "p1m11_pch1_ms2",
                                       "p1m11_pch1_md2", "p1m11_pch2" });
    EXPECT_EQ (unitTree.getPropertyName (969).toString(), "p1m11_relpch32_md2");
    EXPECT_LT (indexOfProperty (unitTree, "p1m11_slk32"), indexOfProperty (unitTree, "p1m11_oct1"));

    expectTyped (unitTree, "p1m11_fclk", Type::real, (double) 0.3f);
    expectTyped (unitTree, "p1m11_sclk", Type::real, 11.0);
    expectTyped (unitTree, "p1m11_relbn", Type::real, 49.0);
    // In the unit the ms companion is an integer and the md companion a real number. The
    // modulators below have it the other way round.
    expectTyped (unitTree, "p1m11_size_ms2", Type::integer, 0);
    expectTyped (unitTree, "p1m11_size_md2", Type::real, 0.0);
    expectTyped (unitTree, "p1m11_vel17", Type::real, 100.0);
    expectTyped (unitTree, "p1m11_vel17_md1", Type::real, 0.0);
    // Not every key has all companions: vel stops after the first pair, and fclk has none.
    EXPECT_FALSE (unitTree.hasProperty ("p1m11_vel17_ms2"));
    EXPECT_FALSE (unitTree.hasProperty ("p1m11_fclk_ms1"));

    ASSERT_TRUE (modulationTree.isValid());
    expectTyped (modulationTree, "p6m110_tab", Type::real, 0.0);
    EXPECT_EQ (childTypes (modulationTree),
               juce::StringArray ({ "mod1", "mod2", "mod3", "mod4", "mod5", "mod6", "mod7", "mod8" }));

    const auto mod3 = modulationTree.getChildWithName ("mod3");
    EXPECT_EQ (mod3.getNumProperties(), 48);
    // The digit before the underscore is the modulator number, 3 in p6m113_ for mod3. The tab key,
    // which belongs to the whole group, carries 0 there.
    expectKeySequence (mod3, 0, { "p6m113_bbi", "p6m113_bphi", "p6m113_bexp", "p6m113_bsat", "p6m113_csync",
                                  "p6m113_clktyp", "p6m113_bwf", "p6m113_bsahm", "p6m113_engn", "p6m113_pwr",
                                  "p6m113_ksr", "p6m113_ksr_ms1", "p6m113_ksr_md1", "p6m113_ksr_ms2", "p6m113_ksr_md2" });
    // Eight prb keys from 40 to 47 close the 48 properties.
    expectKeySequence (mod3, 40, { "p6m113_prb1" });
    expectTyped (mod3, "p6m113_ksr", Type::real, 8.0);
    expectTyped (mod3, "p6m113_kos", Type::real, 0.5);
    expectTyped (mod3, "p6m113_kfr_ms1", Type::real, 0.0);
    expectTyped (mod3, "p6m113_kfr_md1", Type::integer, 0);
    expectTyped (mod3, "p6m113_prb1", Type::real, 1.0);
    expectTyped (mod3, "p6m113_prb8", Type::real, 0.0);
    expectTyped (mod3, "p6m113_pwr", Type::integer, 0);
}

TEST_F (FreshTrees, SnapshotTreeHoldsDefaultsAndEmptySnapshots)
{
    const auto& tree = processor.snapTree;
    EXPECT_EQ (tree.getNumProperties(), 0);
    EXPECT_EQ (childTypes (tree), juce::StringArray ({ "ptchsq1", "modsnapmain" }));

    const auto container = state::unitSnapshotContainer (tree, 0, 0);
    EXPECT_EQ (childTypes (container), juce::StringArray ({ "snapdef", "snap1", "snap2", "snap3", "snap4", "snap5",
                                                            "snap6", "snap7", "snap8" }));

    const auto defaults = container.getChildWithName ("snapdef");
    // Equal counts are required first, because the loop walks both trees by the same index.
    ASSERT_EQ (defaults.getNumProperties(), unitTree.getNumProperties());

    for (int i = 0; i < unitTree.getNumProperties(); ++i)
    {
        const auto name = unitTree.getPropertyName (i);
        ASSERT_EQ (defaults.getPropertyName (i), name);
        // Compares type and value together, so a default stored as integer 0 would not pass for a
        // live 0.0.
        EXPECT_TRUE (defaults[name].equalsWithSameType (unitTree[name])) << name.toString();
    }

    for (int snapshot = 0; snapshot < state::numSnapshots; ++snapshot)
    {
        // Child 0 is snapdef, so snapshot index 0 is child 1, named snap1.
        EXPECT_EQ (container.getChild (snapshot + 1).getNumProperties(), 0);

        const auto modulators = state::modulatorSnapshotTree (tree, 0, 0, snapshot);
        ASSERT_EQ (modulators.getNumChildren(), 8);

        for (const auto& modulator : modulators)
            EXPECT_EQ (modulator.getNumProperties(), 0);
    }

    // One set of defaults serves all modulators, which is why its keys have no prefix: "bbi"
    // stands for p6m111_bbi as well as p6m118_bbi.
    const auto modulatorDefaults = tree.getChildWithName ("modsnapmain").getChildWithName ("moddef");
    EXPECT_EQ (modulatorDefaults.getNumProperties(), 48);
    expectKeySequence (modulatorDefaults, 0, { "bbi" });
    expectTyped (modulatorDefaults, "ksr_ms1", Type::real, 0.0);
    expectTyped (modulatorDefaults, "prb1", Type::real, 1.0);
    EXPECT_EQ (childTypes (tree.getChildWithName ("modsnapmain")), juce::StringArray ({ "moddef", "seqmodtree1" }));
}

TEST_F (FreshTrees, OnlyTheFirstPitchUnitHasTrees)
{
    // A unit without trees gives an invalid handle, which callers can test with isValid.
    EXPECT_FALSE (state::liveUnitTree (processor.paramTree, 1, 1).isValid());
    EXPECT_FALSE (state::liveModulationTree (processor.paramTree, 3, 0).isValid());
    EXPECT_FALSE (state::unitSnapshotContainer (processor.snapTree, 0, 1).isValid());
    EXPECT_FALSE (state::modulatorSnapshotTree (processor.snapTree, 4, 1, 0).isValid());

    const auto before = processor.snapTree.toXmlString();
    // The first call names a unit without trees, the other two name snapshots outside 0 to 7. Each
    // has to return without touching the snapshot tree.
    processor.storeUnitSnapshot (1, 1, 0);
    processor.storeUnitSnapshot (0, 0, 8);
    processor.storeUnitSnapshot (0, 0, -1);
    EXPECT_EQ (processor.snapTree.toXmlString(), before);
}

namespace
{
// Records the name of each changed property in order. A listener on a tree also hears about
// changes in its children, so one counter covers the whole copy.
struct ChangeCounter : juce::ValueTree::Listener
{
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override { changed.add (property.toString()); }
    juce::StringArray changed;
};
} // namespace

TEST (CopyMatchingProperties, CopiesSharedKeysIntoTheSameShapeOnly)
{
    juce::ValueTree source ("a"), destination ("a");
    // Each key stands for one case: "shared" is in both trees, "extra" only in the source, "own"
    // only in the destination, and "typed" has the same value in two types.
    source.setProperty ("shared", 5, nullptr).setProperty ("extra", 1, nullptr).setProperty ("typed", 0, nullptr);
    destination.setProperty ("shared", 1, nullptr).setProperty ("own", 2, nullptr).setProperty ("typed", 0.0, nullptr);

    juce::ValueTree sourceChild ("child"), destinationChild ("child");
    sourceChild.setProperty ("x", "text", nullptr).setProperty ("y", 3, nullptr);
    destinationChild.setProperty ("x", 1, nullptr);
    source.appendChild (sourceChild, nullptr);
    // A child that only the source has, which the copy must not create in the destination.
    source.appendChild (juce::ValueTree ("missing"), nullptr);
    destination.appendChild (destinationChild, nullptr);

    ChangeCounter counter;
    destination.addListener (&counter);
    NqParamBase::copyMatchingProperties (source, destination);

    EXPECT_EQ (destination.getNumProperties(), 3);
    EXPECT_EQ ((int) destination["shared"], 5);
    EXPECT_EQ ((int) destination["own"], 2);
    EXPECT_TRUE (destination["typed"].isInt());
    EXPECT_EQ (destination.getNumChildren(), 1);
    EXPECT_EQ (destinationChild["x"].toString(), "text");
    EXPECT_FALSE (destinationChild.hasProperty ("y"));
    // Integer 0 replacing double 0 is a change.
    EXPECT_EQ (counter.changed, juce::StringArray ({ "shared", "typed", "x" }));

    counter.changed.clear();
    // The second copy finds equal values of equal type everywhere, and setting those sends no
    // notification.
    NqParamBase::copyMatchingProperties (source, destination);
    EXPECT_TRUE (counter.changed.isEmpty());

    // An invalid tree on either side is allowed. These two calls only have to return.
    NqParamBase::copyMatchingProperties ({}, destination);
    NqParamBase::copyMatchingProperties (source, {});
    // The counter is destroyed before the tree, so it has to be taken off the listener list first.
    destination.removeListener (&counter);
}

TEST_F (FreshTrees, ResetUnitModTreeRestoresTheModulatorDefaults)
{
    auto mod3 = modulationTree.getChildWithName ("mod3");
    auto mod8 = modulationTree.getChildWithName ("mod8");
    mod3.setProperty ("p6m113_kfr", 0.9, nullptr);
    mod8.setProperty ("p6m118_pwr", 1, nullptr);

    processor.resetUnitModTree (modulationTree, 0, 0);

    EXPECT_DOUBLE_EQ ((double) mod3["p6m113_kfr"], 0.5);
    EXPECT_EQ ((int) mod8["p6m118_pwr"], 0);
    // The reset writes an integer 0 here, although a fresh tree holds this key as a real number.
    // Readers must not depend on its type.
    EXPECT_TRUE (modulationTree["p6m110_tab"].isInt());
    // Record 7 belongs to mod8. The reset has to bring the plain data into line along with the
    // tree.
    EXPECT_EQ (processor.lfoData.records[0][0][7].power.load(), false);

    processor.resetUnitModTree ({}, 0, 0);
}

TEST_F (FreshTrees, StoreTakesTheLiveUnitAndStripsModulatorPrefixes)
{
    unitTree.setProperty ("p1m11_pch3", 7.0, nullptr);
    modulationTree.getChildWithName ("mod3").setProperty ("p6m113_kfr", 0.25, nullptr);

    // Snapshot index 2 is the child snap3, and mod3 is stored under unit3. Both handles are taken
    // before storing, so the checks below see the original nodes.
    auto stored = state::unitSnapshotContainer (processor.snapTree, 0, 0).getChildWithName ("snap3");
    stored.setProperty ("stale", 1, nullptr);
    auto storedModulator = state::modulatorSnapshotTree (processor.snapTree, 0, 0, 2).getChildWithName ("unit3");
    storedModulator.setProperty ("kept", 1, nullptr);

    processor.storeUnitSnapshot (0, 0, 2);

    EXPECT_EQ (stored.getNumProperties(), 970);
    // The unit snapshot is replaced as a whole, so a key the live unit lacks disappears.
    EXPECT_FALSE (stored.hasProperty ("stale"));
    EXPECT_DOUBLE_EQ ((double) stored["p1m11_pch3"], 7.0);
    // The modulator snapshot is merged instead: the 48 live keys are written, and "kept" stays as
    // the 49th.
    EXPECT_EQ (storedModulator.getNumProperties(), 49);
    // p6m113_kfr arrives as kfr, the same short form that the modulator defaults use.
    EXPECT_DOUBLE_EQ ((double) storedModulator["kfr"], 0.25);
    EXPECT_TRUE (storedModulator.hasProperty ("kept"));
}
