/*
 * Drives a real processor through storing, recalling, switching, copying and initialising unit
 * snapshots, and compares its live values in paramTree with the stored ones in snapTree. Some
 * tests call the snapshot methods directly. Others change the snapshot host parameter, which
 * queues a switch that runs later on the message loop, and then either pump that loop or call a
 * method that has to deal with the queue itself. In a switch the live values go into the snapshot
 * being left before the new one is recalled, and the expected numbers rest on that order.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include <gtest/gtest.h>

namespace
{
// Unit kind for the calls that take a kind and a zero-based unit index. switchUnitSnapshot instead
// takes one running unit number, where 1 is the first pitch unit.
constexpr int pitch = 0;
// Index of the host parameter whose value is the zero-based snapshot number: 3.0f selects stored
// (3), the child named "snap4".
constexpr int snapshotParameter = 2;
constexpr int swingParameter = 3;

// Pumps the message loop in 5 ms slices, at most 400 of them, and stops early once the condition
// holds. The condition is evaluated again for the result, so it must give the same answer when
// called twice.
bool runMessagesUntil (const std::function<bool()>& done)
{
    for (int waited = 0; waited < 2000 && ! done(); waited += 5)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    return done();
}

// GoogleTest builds a new fixture for each test, so each one starts with its own processor, on
// snapshot 0.
struct Snapshots : ::testing::Test
{
    NqMarlov3AudioProcessor processor;

    // A ValueTree is a handle to shared data, so writing through the returned copy changes the
    // processor's tree even though this method is const.
    juce::ValueTree liveUnit() const
    {
        return processor.paramTree.getChildWithName ("seqmain").getChildWithName ("ptchsq1");
    }

    // m counts from 1. Property names here carry a seven-character prefix ending in the modulator
    // number, as in "p6m113_kfr" for m = 3.
    juce::ValueTree liveModulator (int m) const
    {
        return processor.paramTree.getChildWithName ("modmain").getChildWithName ("ptchsq1mod")
            .getChildWithName ("mod" + juce::String (m));
    }

    // Takes a zero-based snapshot while the child names count from one: stored (2) reads "snap3".
    juce::ValueTree stored (int snapshot) const
    {
        return processor.snapTree.getChildWithName ("ptchsq1").getChildWithName ("snap" + juce::String (snapshot + 1));
    }

    // The snapshot is zero-based but m is one-based: (5, 1) reads "snap6", then "unit1". Names are
    // stored without the live prefix, so "p6m111_pwr" is found here as "pwr".
    juce::ValueTree storedModulator (int snapshot, int m) const
    {
        return processor.snapTree.getChildWithName ("modsnapmain").getChildWithName ("seqmodtree1")
            .getChildWithName ("snap" + juce::String (snapshot + 1)).getChildWithName ("unit" + juce::String (m));
    }

    // Uses the same full property names as the live unit and its snapshots, so it can be compared
    // with both by holdsExactly.
    juce::ValueTree unitDefaults() const
    {
        return processor.snapTree.getChildWithName ("ptchsq1").getChildWithName ("snapdef");
    }

    // Holds bare names like the stored modulators; a live modulator has to be compared through
    // holdsModulatorValues instead.
    juce::ValueTree modulatorDefaults() const
    {
        return processor.snapTree.getChildWithName ("modsnapmain").getChildWithName ("moddef");
    }

    void setLive (const char* key, int value) { liveUnit().setProperty (key, value, nullptr); }
    // An absent property also reads as 0, so a result of 0 does not prove that the property
    // exists.
    int live (const char* key) const          { return (int) liveUnit()[key]; }

    // Stores `value` of `key` into `snapshot` through the live unit, then restores the live value.
    void storeValue (int snapshot, const char* key, int value)
    {
        // Kept as a var rather than an int, so the old value goes back with its own type.
        const auto before = liveUnit()[key];
        setLive (key, value);
        // Stores the whole unit with its modulators, not just this key, so whatever else is live
        // at this moment ends up in the snapshot too.
        processor.storeUnitSnapshot (pitch, 0, snapshot);
        liveUnit().setProperty (key, before, nullptr);
    }

    void copy (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot)
    {
        processor.copyUnitSnapshot (processor.pitchData, processor.lfoData, pitch, sourceUnit, destinationUnit,
                                    sourceSnapshot, destinationSnapshot);
    }

    // Every property of `tree` equals the one of the same name in `reference`, and no more.
    static bool holdsExactly (const juce::ValueTree& tree, const juce::ValueTree& reference)
    {
        // Names are unique within a tree, so equal counts plus finding each reference name below
        // prove that both hold the same set.
        if (tree.getNumProperties() != reference.getNumProperties())
            return false;

        for (int i = 0; i < reference.getNumProperties(); ++i)
        {
            const auto name = reference.getPropertyName (i);

            // Comparing as text ignores a difference in type, such as the number 5 against the
            // string "5".
            if (! tree.hasProperty (name) || tree[name].toString() != reference[name].toString())
                return false;
        }

        return true;
    }

    // Every property of `tree` equals the one of `reference` with the modulator prefix removed.
    static bool holdsModulatorValues (const juce::ValueTree& tree, const juce::ValueTree& bareReference)
    {
        // Walks the live tree, not the reference, so a default that the live modulator lacks goes
        // unnoticed here.
        for (int i = 0; i < tree.getNumProperties(); ++i)
        {
            const auto name = tree.getPropertyName (i);
            // Drops the seven prefix characters: "p6m113_kfr" becomes "kfr".
            const juce::Identifier bare (name.toString().substring (7));

            if (tree[name].toString() != bareReference[bare].toString())
                return false;
        }

        // With no properties the loop checks nothing, so an empty tree has to be rejected here.
        return tree.getNumProperties() > 0;
    }
};
} // namespace

TEST_F (Snapshots, RecallReturnsTheStoredValuesOrTheDefaultsAndAddsNoProperty)
{
    storeValue (2, "p1m11_pch3", 5);
    // Differs from both the stored 5 and the default 0, so either recall has to change it visibly.
    setLive ("p1m11_pch3", 7);

    processor.recallUnitSnapshot (pitch, 0, 2);
    EXPECT_EQ (live ("p1m11_pch3"), 5);
    // Step names count from one, so pch3 is steps[2]. The value lands in snapshots[0] because a
    // direct recall fills the current snapshot and does not select snapshot 2.
    EXPECT_EQ (processor.pitchData.units[0].snapshots[0].steps[2].pch.value.load(), 5); // through the listener

    // Never stored: the defaults, and the snapshot stays empty.
    processor.recallUnitSnapshot (pitch, 0, 5);
    EXPECT_EQ (live ("p1m11_pch3"), 0);
    EXPECT_EQ (stored (5).getNumProperties(), 0);

    // Planted in the stored tree alone, to show that recall skips a name the live unit does not
    // have.
    stored (2).setProperty ("p1m11_unknown", 1, nullptr);
    processor.recallUnitSnapshot (pitch, 0, 2);
    EXPECT_FALSE (liveUnit().hasProperty ("p1m11_unknown"));
}

TEST_F (Snapshots, RecallOfModulatorsTakesTheStoredOrTheDefaultModulator)
{
    liveModulator (3).setProperty ("p6m113_kfr", 0.9, nullptr);
    processor.storeUnitSnapshot (pitch, 0, 1);
    // Moves the live value away from the stored 0.9, so the check below cannot pass without a
    // recall.
    liveModulator (3).setProperty ("p6m113_kfr", 0.1, nullptr);

    processor.recallUnitSnapshot (pitch, 0, 1);
    EXPECT_DOUBLE_EQ ((double) liveModulator (3)["p6m113_kfr"], 0.9);

    processor.recallUnitSnapshot (pitch, 0, 6); // never stored
    EXPECT_TRUE (holdsModulatorValues (liveModulator (3), modulatorDefaults()));
}

TEST_F (Snapshots, HostParameterChangeSwitchesTheUnitThroughTheQueue)
{
    storeValue (3, "p1m11_pch3", 4);
    setLive ("p1m11_pch3", 9);
    // Set by hand to the target of the coming switch; -1 means that nothing is pending.
    processor.pitchData.units[0].pendingSnapshot = 3;

    processor.setParameterValue (snapshotParameter, 3.0f);
    ASSERT_TRUE (runMessagesUntil ([&] { return live ("p1m11_pch3") == 4; }));

    // The switch saved the live 9 into snapshot 0, the one being left, before 4 was recalled.
    EXPECT_EQ ((int) stored (0)["p1m11_pch3"], 9);
    EXPECT_EQ (processor.pitchData.units[0].pendingSnapshot.load(), -1);
}

TEST_F (Snapshots, QuickSwitchesReplayInOrder)
{
    setLive ("p1m11_pch3", 1);

    processor.setParameterValue (snapshotParameter, 2.0f);
    // Both changes are made before the message loop runs, so the queue must keep two steps, 0 -> 2
    // and 2 -> 5, and not just the last target.
    processor.setParameterValue (snapshotParameter, 5.0f);
    // Snapshot 2 starts empty and is filled when the second step leaves it, so content there shows
    // that both steps ran.
    ASSERT_TRUE (runMessagesUntil ([&] { return stored (2).getNumProperties() > 0; }));

    EXPECT_EQ ((int) stored (0)["p1m11_pch3"], 1); // 0 -> 2 stored snapshot 0
    EXPECT_EQ ((int) stored (2)["p1m11_pch3"], 0); // 2 -> 5 stored the recalled defaults of 2
    EXPECT_EQ (live ("p1m11_pch3"), 0);
}

TEST_F (Snapshots, SwitchClearsThePendingSnapshotOfEveryKindOfUnit)
{
    processor.paramData.units[1].pendingSnapshot = 2;
    processor.octTpData.units[0].pendingSnapshot = 5;
    processor.ccRackData.units[1].pendingSnapshot = 7;

    // Running unit numbers map to a kind and an index: 6 is paramData.units[1], 13 is
    // octTpData.units[0] and 15 is ccRackData.units[1].
    processor.switchUnitSnapshot (6, 0, 2);
    processor.switchUnitSnapshot (13, 0, 5);
    processor.switchUnitSnapshot (15, 0, 7);
    processor.switchUnitSnapshot (0, 0, 1);  // no such unit
    processor.switchUnitSnapshot (16, 0, 1);

    EXPECT_EQ (processor.paramData.units[1].pendingSnapshot.load(), -1);
    EXPECT_EQ (processor.octTpData.units[0].pendingSnapshot.load(), -1);
    EXPECT_EQ (processor.ccRackData.units[1].pendingSnapshot.load(), -1);
}

TEST_F (Snapshots, SwitchToTheSameSnapshotKeepsTheLiveValues)
{
    setLive ("p1m11_pch3", 6);
    // From 2 to 2: the live 6 must be stored before anything is recalled, otherwise the defaults
    // of the empty snapshot 2 would replace it.
    processor.switchUnitSnapshot (1, 2, 2);

    EXPECT_EQ (live ("p1m11_pch3"), 6);
    EXPECT_EQ ((int) stored (2)["p1m11_pch3"], 6);
}

TEST_F (Snapshots, CopyChangesOnlyTheDestinationUnlessTheSourceIsEmptyOrCurrent)
{
    liveModulator (1).setProperty ("p6m111_pwr", 1, nullptr);
    storeValue (2, "p1m11_pch3", 5);
    // Turned off again after storing, so a 1 found in the copy must come from snapshot 2 and not
    // from the live modulator.
    liveModulator (1).setProperty ("p6m111_pwr", 0, nullptr);
    setLive ("p1m11_pch3", 8);

    copy (0, 0, 2, 5);
    EXPECT_TRUE (holdsExactly (stored (5), stored (2)));
    EXPECT_EQ ((int) storedModulator (5, 1)["pwr"], 1);
    EXPECT_EQ (live ("p1m11_pch3"), 8); // snapshot 5 is not the current one
    // The copy must also reach the values held in pitchData, not just the trees.
    EXPECT_EQ (processor.pitchData.units[0].snapshots[5].steps[2].pch.value.load(),
               processor.pitchData.units[0].snapshots[2].steps[2].pch.value.load());

    // An empty source is first filled with the defaults, modulators included.
    copy (0, 0, 6, 4);
    EXPECT_TRUE (holdsExactly (stored (6), unitDefaults()));
    EXPECT_TRUE (holdsExactly (storedModulator (6, 8), modulatorDefaults()));
    EXPECT_TRUE (holdsExactly (stored (4), unitDefaults()));

    // From the current snapshot (0): the live values, also those not yet stored.
    copy (0, 0, 0, 7);
    // The 8 was set live and never stored, so copying the old content of snapshot 0 would fail
    // here.
    EXPECT_EQ ((int) stored (7)["p1m11_pch3"], 8);

    // Onto the current snapshot: the live unit shows the new content at once.
    copy (0, 0, 2, 0);
    EXPECT_EQ (live ("p1m11_pch3"), 5);
}

TEST_F (Snapshots, CopyToAnotherUnitRenamesTheValuesToTheDestinationUnit)
{
    juce::ValueTree source ("snap3"), destination ("snap6");
    source.setProperty ("p1m11_pch3", 7, nullptr);
    destination.setProperty ("p1m12_vel1", 90, nullptr);

    // The last argument is the destination's prefix, which replaces the source's: "p1m11_pch3"
    // arrives as "p1m12_pch3". The result is merged into what the destination already holds.
    NqParamBase::copyPropertiesWithPrefix (source, destination, "p1m12_");

    EXPECT_EQ ((int) destination["p1m12_pch3"], 7);
    EXPECT_EQ ((int) destination["p1m12_vel1"], 90); // what the source lacks stays

    // Units without trees: nothing to copy, nothing changes.
    const auto before = processor.snapTree.createCopy();
    copy (0, 1, 2, 5);
    // The comparison needs createCopy, because a plain ValueTree copy would share its data with
    // snapTree and always match.
    EXPECT_TRUE (processor.snapTree.isEquivalentTo (before));
}

// A switch still queued when a copy runs would otherwise store the old snapshot's live values
// into the new current snapshot, overwriting what it held.
TEST_F (Snapshots, CopyWithASwitchStillQueuedKeepsTheNewSnapshotsContent)
{
    storeValue (3, "p1m11_pch3", 4);
    setLive ("p1m11_pch3", 1);

    processor.setParameterValue (snapshotParameter, 3.0f); // queued, not yet run
    // No message loop runs in this test, so the call itself must finish the queued 0 -> 3 first:
    // live 1 goes to snapshot 0, 4 becomes live, and then snapshot 3 is copied to 6.
    copy (0, 0, 3, 6);

    EXPECT_EQ ((int) stored (0)["p1m11_pch3"], 1);
    EXPECT_EQ ((int) stored (3)["p1m11_pch3"], 4);
    EXPECT_EQ ((int) stored (6)["p1m11_pch3"], 4);
    EXPECT_EQ (live ("p1m11_pch3"), 4);
}

// The same for the state writer: a host saving right after a snapshot change must not find
// the new snapshot overwritten with the old one's live values.
TEST_F (Snapshots, StateWrittenWithASwitchStillQueuedKeepsTheNewSnapshotsContent)
{
    storeValue (3, "p1m11_pch3", 4);
    setLive ("p1m11_pch3", 1);

    processor.setParameterValue (snapshotParameter, 3.0f); // queued, not yet run
    juce::MemoryBlock chunk;
    processor.getStateInformation (chunk);

    // Owns the parsed XML; the element pointers taken from it below are valid as long as it lives.
    const auto saved = juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
    ASSERT_NE (saved, nullptr);
    const auto* stored = saved->getChildByName ("snapmain")->getChildByName ("ptchsq1");
    const auto* liveTree = saved->getChildByName ("param")->getChildByName ("seqmain")->getChildByName ("ptchsq1");

    EXPECT_EQ (stored->getChildByName ("snap1")->getIntAttribute ("p1m11_pch3"), 1);
    EXPECT_EQ (stored->getChildByName ("snap4")->getIntAttribute ("p1m11_pch3"), 4);
    EXPECT_EQ (liveTree->getIntAttribute ("p1m11_pch3"), 4);
}

TEST_F (Snapshots, UnitPresetBuiltWithASwitchStillQueuedKeepsTheNewSnapshotsContent)
{
    storeValue (3, "p1m11_pch3", 4);
    setLive ("p1m11_pch3", 1);

    processor.setParameterValue (snapshotParameter, 3.0f); // queued, not yet run
    juce::ValueTree preset ("Preset");
    processor.buildUnitPresetTree (preset, pitch, 0);

    // Presets use names without the unit prefix, so "p1m11_pch3" becomes "pch3". Snapshots sit
    // under "snapmain" and the live values under "mainparams".
    const auto snapshots = preset.getChildWithName ("snapmain");
    EXPECT_EQ ((int) snapshots.getChildWithName ("snap1")["pch3"], 1);
    EXPECT_EQ ((int) snapshots.getChildWithName ("snap4")["pch3"], 4);
    EXPECT_EQ ((int) preset.getChildWithName ("mainparams")["pch3"], 4);
}

TEST_F (Snapshots, StateLoadedWithASwitchStillQueuedShowsTheLoadedSnapshot)
{
    storeValue (3, "p1m11_pch3", 4);
    setLive ("p1m11_pch3", 1);
    juce::MemoryBlock chunk;
    // Saved while snapshot 0 is current, with 1 live and 4 in snapshot 3; loading must bring back
    // exactly this.
    processor.getStateInformation (chunk);

    processor.setParameterValue (snapshotParameter, 3.0f); // queued, not yet run
    processor.setStateInformation (chunk.getData(), (int) chunk.getSize());

    {
        // The queue is read under processorLock, and the inner scope releases the lock before the
        // processor is called again.
        const juce::ScopedLock sl (processor.processorLock);
        // Loading has to drop the queued 0 -> 3. If it ran afterwards, it would bring up 4 in
        // place of the loaded 1.
        EXPECT_TRUE (processor.snapshotQueue.isEmpty());
    }

    EXPECT_FLOAT_EQ (processor.getParameterValue (snapshotParameter), 0.0f);
    EXPECT_EQ (live ("p1m11_pch3"), 1);
    EXPECT_EQ ((int) stored (3)["p1m11_pch3"], 4);
}

TEST_F (Snapshots, InitialiseUnitResetsEverySnapshotAndTheLiveUnit)
{
    for (int snapshot : { 0, 3, 7 })
        storeValue (snapshot, "p1m11_vel5", 20 + snapshot);

    setLive ("p1m11_vel5", 11);
    liveModulator (2).setProperty ("p6m112_kfr", 0.9, nullptr);
    // Puts the live 11 and the changed modulator into snapshot 4, so the reset has stored
    // modulator values to clear as well.
    processor.storeUnitSnapshot (pitch, 0, 4);

    processor.initialiseUnit (pitch, 0);

    EXPECT_TRUE (holdsExactly (liveUnit(), unitDefaults()));

    for (int snapshot = 0; snapshot < 8; ++snapshot)
    {
        EXPECT_TRUE (holdsExactly (stored (snapshot), unitDefaults())) << snapshot;

        for (int m = 1; m <= 8; ++m)
            EXPECT_TRUE (holdsExactly (storedModulator (snapshot, m), modulatorDefaults())) << snapshot << " " << m;

        // vel5 is steps[4]; the reset must reach the values in pitchData too.
        EXPECT_FLOAT_EQ (processor.pitchData.units[0].snapshots[(size_t) snapshot].steps[4].vel.value.load(), 100.0f);
    }

    EXPECT_TRUE (holdsModulatorValues (liveModulator (2), modulatorDefaults()));

    // Units that do not exist are refused.
    const auto before = processor.snapTree.createCopy();
    // The three calls try a unit index that kind 3 does not have, a kind without units, and a
    // negative index.
    processor.initialiseUnit (3, 1);
    processor.initialiseUnit (5, 0);
    processor.initialiseUnit (0, -1);
    EXPECT_TRUE (processor.snapTree.isEquivalentTo (before));
}

namespace
{
// Counts changes to the scale keys and the preset name, ignoring other properties. ValueTree does
// not notify when a property is set to the value it already has, so a count of 0 means that
// nothing changed.
struct PropertyCounter : juce::ValueTree::Listener
{
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& property) override
    {
        if (property.toString().startsWith ("p8_scale_type1_") || property.toString() == "presetname")
            ++count;
    }

    int count = 0;
};
} // namespace

TEST_F (Snapshots, InitialiseAllReturnsParametersUnitScaleKeysAndPresetName)
{
    processor.setParameterValue (swingParameter, 0.5f);
    // Also queues a switch to snapshot 4, so initialiseAll starts with one outstanding.
    processor.setParameterValue (snapshotParameter, 4.0f);
    processor.paramTree.setProperty ("p8_scale_type1_bkey3", 0, nullptr);
    processor.paramTree.setProperty ("presetname", "Mine", nullptr);
    setLive ("p1m11_pch3", 3);

    processor.initialiseAll();

    for (int index = 0; index < HostParameterTable::numParameters; ++index)
        EXPECT_FLOAT_EQ (processor.getParameterValue (index), processor.parameterTable.getDefault (index)) << index;

    EXPECT_EQ ((int) processor.paramTree["p8_scale_type1_bkey3"], 1);
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "Preset");
    // Pumps messages because the live unit need not be reset yet when initialiseAll returns.
    EXPECT_TRUE (runMessagesUntil ([&] { return live ("p1m11_pch3") == 0; }));

    PropertyCounter counter;
    processor.paramTree.addListener (&counter);
    // Everything counted is already at its default, so this second run must cause no notification.
    processor.initialiseAll();
    // The processor outlives the local counter, so the listener must be removed before the counter
    // is destroyed.
    processor.paramTree.removeListener (&counter);
    EXPECT_EQ (counter.count, 0);
}
