/*
 * Fires the processor's timers by hand and checks what each one does. A test changes parameters,
 * tree properties or shared fields, looks at what was queued and which timers run, then calls the
 * timer callback and checks the result, so most need no waiting. Those that involve a second
 * thread wait for the message thread instead. The last test uses TimerRestartRequests alone.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateTreePaths.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <thread>

namespace
{
// Each test gets its own processor. It must be declared before unitTree, which is taken from the
// processor's parameter tree. A ValueTree refers to shared data, so edits through unitTree change
// the processor's own state.
struct ProcessorTimers : ::testing::Test
{
    NqMarlov3AudioProcessor processor;
    juce::ValueTree unitTree = state::liveUnitTree (processor.paramTree, 0, 0);

    void fire (int timerId) { processor.timerCallback (timerId); }

    int storedPropertyCount (int snapshot)
    {
        // Snapshot 0 is child 1, named "snap1". A child that does not exist gives an invalid tree
        // with no properties, so it also counts as 0.
        return state::unitSnapshotContainer (processor.snapTree, 0, 0).getChild (snapshot + 1).getNumProperties();
    }
};
} // namespace

TEST_F (ProcessorTimers, SnapshotParameterChangesReplayInOrderAfterTheDrain)
{
    unitTree.setProperty ("p1m11_pch1", 7.0, nullptr);
    processor.setParameterValue (2, 2.0f);
    processor.setParameterValue (2, 5.0f);
    processor.pitchData.units[0].pendingSnapshot = 5;

    EXPECT_TRUE (processor.isTimerRunning (NqParamBase::snapshotQueueTimer));
    // Both changes are kept as separate entries, because each one stores a different snapshot.
    EXPECT_EQ (processor.snapshotQueue.size(), 2u);
    // The new number is visible at once; only the storing waits for the timer.
    EXPECT_EQ (processor.pitchData.units[0].snp.load(), 5);

    fire (NqParamBase::snapshotQueueTimer);

    EXPECT_FALSE (processor.isTimerRunning (NqParamBase::snapshotQueueTimer));
    EXPECT_TRUE (processor.snapshotQueue.isEmpty());
    // switch (1, 0, 2) stored into "snap1", then switch (1, 2, 5) into "snap3".
    EXPECT_EQ (storedPropertyCount (0), 970);
    EXPECT_EQ (storedPropertyCount (2), 970);
    // Snapshot 1 was never the one being left, so nothing is stored for it.
    EXPECT_EQ (storedPropertyCount (1), 0);
    EXPECT_EQ (processor.pitchData.units[0].pendingSnapshot.load(), -1);
}

TEST_F (ProcessorTimers, WhileLoadingParameterChangesRouteButQueueNothing)
{
    // While this is set, a new value still reaches the model, but no snapshot switch is queued and
    // no host notification is started.
    processor.stateLoading = true;
    processor.setParameterValue (2, 3.0f);
    unitTree.setProperty ("p1m11_pch2", 4.0, nullptr);
    processor.stateLoading = false;

    EXPECT_TRUE (processor.snapshotQueue.isEmpty());
    EXPECT_EQ (processor.pitchData.units[0].snp.load(), 3);
    EXPECT_FALSE (processor.isTimerRunning (NqParamBase::hostNotificationTimer));
}

TEST_F (ProcessorTimers, TreeEditsReachTheModelsAndFlipDummyOnce)
{
    // Stopped first, so that a running timer below can only come from the edits.
    processor.stopTimer (NqParamBase::hostNotificationTimer);

    for (int i = 1; i <= 10; ++i)
        unitTree.setProperty ("p1m11_pch3", (double) i, nullptr);

    // Names count steps from 1 and the array from 0, so pch3 is steps[2]. It holds the last of the
    // ten values.
    EXPECT_EQ (processor.pitchData.units[0].snapshots[0].steps[2].pch.value.load(), 10);
    EXPECT_TRUE (processor.isTimerRunning (NqParamBase::hostNotificationTimer));

    // Ten edits lead to a single flip of parameter 16, after which the timer stops itself.
    fire (NqParamBase::hostNotificationTimer);
    EXPECT_FLOAT_EQ (processor.getParameterValue (16), 1.0f);
    EXPECT_FALSE (processor.isTimerRunning (NqParamBase::hostNotificationTimer));

    // A further call flips the parameter back, so it alternates between 0 and 1.
    fire (NqParamBase::hostNotificationTimer);
    EXPECT_FLOAT_EQ (processor.getParameterValue (16), 0.0f);

    // Other trees are not listened to.
    processor.mainTree.setProperty ("btm_wndwsel", 1.0, nullptr);
    EXPECT_FALSE (processor.isTimerRunning (NqParamBase::hostNotificationTimer));
}

TEST_F (ProcessorTimers, BipolarChangesToggleTheModulationRefreshOncePerRun)
{
    processor.modulationRefreshValue = 0;
    auto mod1 = state::liveModulationTree (processor.paramTree, 0, 0).getChildWithName ("mod1");
    // Two changes that end at the value 0 still count as a change, but cause only one toggle.
    mod1.setProperty ("p6m111_bbi", 1, nullptr);
    mod1.setProperty ("p6m111_bbi", 0, nullptr);

    fire (NqParamBase::modulationRefreshTimer);
    EXPECT_EQ ((int) processor.modulationRefreshValue.getValue(), 1);
    // Nothing changed since the last run, so the value stays.
    fire (NqParamBase::modulationRefreshTimer);
    EXPECT_EQ ((int) processor.modulationRefreshValue.getValue(), 1);

    // This timer toggles without a pending change, from 1 back to 0, and starts the regular
    // refresh timer.
    fire (NqParamBase::firstModulationRefreshTimer);
    EXPECT_EQ ((int) processor.modulationRefreshValue.getValue(), 0);
    EXPECT_TRUE (processor.isTimerRunning (NqParamBase::modulationRefreshTimer));
}

TEST_F (ProcessorTimers, ChordCaptureWritesSortedDistinctNotes)
{
    // Unsorted and with 60 twice, so both sorting and removal of duplicates are tested.
    processor.globalData.capturedNotes = { 64, 60, 67, 60 };
    processor.globalData.capturePending = true;
    // The slot counts from 0 and the property names from 1, so slot 2 is written to chord3.
    processor.chordCaptureSlot = 2;
    fire (NqParamBase::chordCaptureTimer);

    // Unused places of the five are filled with 0.
    const int expected[] = { 60, 64, 67, 0, 0 };

    for (int m = 1; m <= 5; ++m)
    {
        const auto& value = processor.paramTree["p9_chord3_cn" + juce::String (m)];
        // The notes must be stored as integers, not as doubles that merely compare equal.
        EXPECT_TRUE (value.isInt());
        EXPECT_EQ ((int) value, expected[m - 1]);
    }

    EXPECT_TRUE (processor.globalData.capturedNotes.empty());
    EXPECT_FALSE (processor.globalData.capturePending.load());

    processor.globalData.capturedNotes = { 50 };
    // Would be chord13, which must not be created. The captured notes are emptied all the same, so
    // they cannot end up in a later capture.
    processor.chordCaptureSlot = 12;
    fire (NqParamBase::chordCaptureTimer);
    EXPECT_TRUE (processor.globalData.capturedNotes.empty());
    EXPECT_FALSE (processor.paramTree.hasProperty ("p9_chord13_cn1"));
}

TEST_F (ProcessorTimers, LearnDrainSetsKnownParametersAndDropsTheRest)
{
    // The entry with an empty name and the one for p2m21_snp stand between the two that are
    // checked, so neither may end the drain early.
    for (const auto& entry : { LearnedControllerValue { 0.75f, "p0_gtp" }, LearnedControllerValue { 1.0f, "" },
                               LearnedControllerValue { 1.0f, "p2m21_snp" }, LearnedControllerValue { 1.0f, "p0_midithru" } })
        processor.learnQueue.push (entry);

    fire (NqParamBase::learnQueueTimer);

    // 0.75 arrives as 6, so the learned value is scaled to the parameter's range and not set as it
    // is.
    EXPECT_FLOAT_EQ (processor.getParameterValue (5), 6.0f);
    EXPECT_FLOAT_EQ (processor.getParameterValue (15), 1.0f);
    EXPECT_TRUE (processor.learnQueue.isEmpty());
}

TEST_F (ProcessorTimers, OneShotWindowsClose)
{
    processor.midiLearnArmed = true;
    fire (NqParamBase::midiLearnTimeoutTimer);
    EXPECT_FALSE (processor.midiLearnArmed.load());

    // Already open after construction, without any call from the test.
    ASSERT_TRUE (processor.restoreWindowOpen);
    fire (NqParamBase::restoreWindowTimer);
    EXPECT_FALSE (processor.restoreWindowOpen);
}

TEST_F (ProcessorTimers, FullSnapshotQueueFoldsIntoTheNewestEntry)
{
    // Alternates between 1 and 6 so that each call is a real change, and makes five more than the
    // queue can hold.
    for (size_t i = 0; i < NqMarlov3AudioProcessor::snapshotQueueCapacity + 5; ++i)
        processor.setParameterValue (2, (float) (i % 2 == 0 ? 1 : 6));

    processor.setParameterValue (2, 4.0f);
    EXPECT_EQ (processor.snapshotQueue.size(), NqMarlov3AudioProcessor::snapshotQueueCapacity);
    // With the queue full, the newest entry takes over the latest target, so replaying it still
    // ends on snapshot 4.
    EXPECT_EQ (processor.snapshotQueue.back().newSnapshot, 4);
}

TEST_F (ProcessorTimers, RestartFromAnotherThreadRunsTheTimerOnTheMessageThread)
{
    // Gives the flip a known starting point: from 0 it must go to 1.
    processor.setParameterValue (16, 0.0f);
    std::thread other ([this] { processor.restartTimer (NqParamBase::hostNotificationTimer, 1); });
    other.join();

    // Joining the thread only ends the request. The timer itself runs on the message thread, so
    // the result has to be waited for.
    EXPECT_EVENTUALLY (processor.getParameterValue (16) == 1.0f);
}

// Fault: a 5 ms pump timer ran from construction to look for restarts asked for on other threads,
// waking the message thread of every idle instance about 200 times a second.
TEST_F (ProcessorTimers, AnIdleInstanceRunsOnlyTheTimersOfItsConstruction)
{
    auto runningTimers = [this]
    {
        std::vector<int> running;

        // Collects the ids in rising order, which the expected lists below must follow too.
        for (int id = 0; id < TimerRestartRequests::maxTimerIds; ++id)
            if (processor.isTimerRunning (id))
                running.push_back (id);

        return running;
    };

    EXPECT_EQ (runningTimers(), (std::vector<int> { NqParamBase::firstModulationRefreshTimer, NqParamBase::restoreWindowTimer }));

    fire (NqParamBase::firstModulationRefreshTimer);
    fire (NqParamBase::restoreWindowTimer);
    // Both construction timers have stopped; the one left was started by the first refresh.
    EXPECT_EQ (runningTimers(), (std::vector<int> { NqParamBase::modulationRefreshTimer }));
}

// Hosts may automate the snapshot parameter on the audio thread; the modulator model follows the
// published snapshot on the message thread, which nothing polls for it.
TEST_F (ProcessorTimers, SnapshotPublishedOnAnotherThreadReachesTheModulatorModel)
{
    std::thread other ([this] { processor.pitchData.setParameter ("p1m11_snp", 4.0f); });
    other.join();

    // The value has to cross to the message thread first, so it may arrive after the join.
    EXPECT_EVENTUALLY ((int) processor.lfoData.currentSnapshot[0].getValue() == 4);
}

TEST (TimerRestartRequests, LatestRequestWinsAndCancelForgetsIt)
{
    TimerRestartRequests requests;
    // The second request for the same id replaces the first, although it asks for a shorter time.
    requests.request (3, 300);
    requests.request (3, 10);
    requests.request (40, 10);
    requests.request (7, 0);
    requests.cancel (7);
    EXPECT_TRUE (requests.isPending (3));
    EXPECT_FALSE (requests.isPending (7));

    std::vector<std::pair<int, int>> started;
    // Hands each pending request to the callback with its id and the milliseconds to wait. The
    // request for id 40 is not among them.
    requests.applyPending ([&] (int id, int ms) { started.emplace_back (id, ms); });

    ASSERT_EQ (started.size(), 1u);
    EXPECT_EQ (started[0].first, 3);
    // At most the 10 ms of the latest request, and at least 1, so the timer is never started with
    // an interval of zero.
    EXPECT_GE (started[0].second, 1);
    EXPECT_LE (started[0].second, 10);
    // Applying a request also forgets it, so a second call would not start the timer again.
    EXPECT_FALSE (requests.isPending (3));
}
