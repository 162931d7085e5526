/*
 * Runs the processor's deferred work when its timers fire, from queued snapshot switches and
 * learned controller values to captured chords and editor refreshes. Queued data is taken out in a
 * short processorLock block and applied once that lock is released. Where stateTreeLock is needed
 * as well, processorLock is either taken inside it or already released, and new code must keep
 * that order to avoid a deadlock.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include <algorithm>

namespace
{
constexpr int modulationRefreshIntervalMs = 200;
constexpr int dummyParameterIndex = 16;
constexpr int editorRefreshCommand = 1000;
constexpr size_t notesPerChord = 5;
} // namespace

void NqMarlov3AudioProcessor::timerCallback (int timerId)
{
    // Every timer but the modulation refresh runs once per start.
    if (timerId != modulationRefreshTimer)
        stopTimer (timerId);

    switch (timerId)
    {
        case modulationRefreshTimer:
            // The flag is read and cleared in one step, so a change set just afterwards stays for
            // the next tick.
            if (lfoData.bipolarChanged.exchange (false))
                toggleModulationRefresh();
            break;

        case firstModulationRefreshTimer:
            toggleModulationRefresh();
            startTimer (modulationRefreshTimer, modulationRefreshIntervalMs);
            break;

        case snapshotQueueTimer:     drainSnapshotQueue(); break;
        case hostNotificationTimer:  flipDummyParameter(); break;
        case editorRefreshTimer:     postEditorRefresh(); break;
        case chordCaptureTimer:      writeCapturedChord(); break;
        case restoreWindowTimer:     restoreWindowOpen = false; break;
        case midiLearnTimeoutTimer:  midiLearnArmed = false; break;
        case learnQueueTimer:        drainLearnQueue(); break;
        case settingsSaveTimer:      saveLearnedControllers(); break;
        default: break;
    }
}

void NqMarlov3AudioProcessor::applyOffThreadRequests()
{
    NqParamBase::applyOffThreadRequests();

    for (auto* model : unitKindModels())
        model->publishPendingSnapshots();
}

void NqMarlov3AudioProcessor::toggleModulationRefresh()
{
    // Alternates between 0 and 1, so the Value differs from its last state and its listeners are
    // notified.
    modulationRefreshValue = 1 - (int) modulationRefreshValue.getValue();
}

void NqMarlov3AudioProcessor::drainSnapshotQueue()
{
    // Also run by the state writer and the snapshot copy, possibly on a host thread: the tree
    // lock keeps two drains from replaying the same switches at once.
    const juce::ScopedLock treeLock (stateTreeLock);

    // A tree edit made by a switch may ask for a drain; the switches taken are already running.
    if (snapshotDrainRunning)
        return;

    // While this is set, snapshotSwitchQueued answers false, so tree edits made during the replay
    // do not ask for another drain.
    const juce::ScopedValueSetter<bool> running (snapshotDrainRunning, true);

    {
        // Switches queued after this block stay in the queue for the next drain.
        const juce::ScopedLock sl (processorLock);
        snapshotQueue.takeAll (drainedSnapshotChanges);
    }

    for (const auto& change : drainedSnapshotChanges)
        switchUnitSnapshot (change.unitNumber, change.oldSnapshot, change.newSnapshot);

    drainedSnapshotChanges.clear();
}

void NqMarlov3AudioProcessor::flipDummyParameter()
{
    auto* dummy = getParameterByIndex (dummyParameterIndex);

    if (dummy == nullptr)
        return;

    // Without a change gesture: the host only needs to see that something changed.
    const float flipped = 1.0f - getParameterValue (dummyParameterIndex);
    dummy->setValue (flipped);
    dummy->sendValueChangedMessageToListeners (flipped);
}

void NqMarlov3AudioProcessor::postEditorRefresh()
{
    if (auto* editor = getActiveEditor())
        editor->postCommandMessage (editorRefreshCommand);
}

void NqMarlov3AudioProcessor::writeCapturedChord()
{
    std::vector<int32_t> notes;
    {
        const juce::ScopedLock sl (processorLock);
        notes = globalData.capturedNotes;
        globalData.capturedNotes.clear();
        globalData.capturePending = false;
    }

    // The captured notes and the pending flag are already cleared here, so a slot outside the
    // half-open range discards the capture.
    const int slot = chordCaptureSlot;

    if (slot < chordCaptureSlotRange.first || slot >= chordCaptureSlotRange.second)
        return;

    std::sort (notes.begin(), notes.end());
    // unique removes only neighbouring duplicates, hence the sort first: 67, 60, 64, 60 becomes
    // 60, 64, 67. Beyond five notes the lowest five are kept.
    notes.erase (std::unique (notes.begin(), notes.end()), notes.end());
    const auto used = std::min (notes.size(), notesPerChord);

    const juce::ScopedLock sl (stateTreeLock);

    // All five entries are written, with 0 for the unused ones, so no note of an earlier chord
    // remains.
    for (size_t m = 0; m < notesPerChord; ++m)
    {
        const auto key = "p9_chord" + juce::String (slot + 1) + "_cn" + juce::String (m + 1);
        paramTree.setProperty (key, m < used ? (int) notes[m] : 0, nullptr);
    }
}

void NqMarlov3AudioProcessor::drainLearnQueue()
{
    {
        const juce::ScopedLock sl (processorLock);
        learnQueue.takeAll (drainedLearnValues);
    }

    for (const auto& entry : drainedLearnValues)
    {
        const int index = parameterTable.indexOf (entry.parameterId);

        if (index < 0)
            continue;

        const float start = parameterTable.getRangeStart (index);
        const float end = parameterTable.getRangeEnd (index);
        // Maps 0..1 linearly onto the parameter's range: 0.75 in a range of -12 to 12 gives -12 +
        // 24 * 0.75 = 6.
        setParameterValue (index, start + (end - start) * entry.value);
    }

    drainedLearnValues.clear();
}
