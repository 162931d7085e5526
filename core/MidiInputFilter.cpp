/*
 * Sorts each block's incoming MIDI on the audio thread. Sounding note-ons go on to the engine or,
 * while a chord slot is captured, into a small array; a controller message is either learnt or
 * kept as that controller's latest value. Hand-overs to the message thread happen under
 * processorLock, which the audio thread only tries to take: when it is busy, the data stays in
 * members until the next block. A timer request then starts the message-thread side.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "core/RealtimeScope.h"

namespace
{
// Slightly more than 1/127: value 127 gives 1.0000107 before clamping.
constexpr float controllerScale = 0.0078741f;
constexpr int learnTimeoutMs = 10000;
constexpr int learnedValuesDelayMs = 2;
constexpr int learnSaveDelayMs = 50;
constexpr int chordCaptureDelayMs = 300;
constexpr int noValue = -1;
constexpr int numPitchUnits = CtrPtchSqData::numUnits;
} // namespace

//==============================================================================
void NqMarlov3AudioProcessor::handleMidiInput (const juce::MidiBuffer& input, juce::MidiBuffer& filtered)
{
    // A learn that missed the lock is retried first; while it waits, further controllers are
    // stored as values and cannot take its place.
    if (pendingLearnController >= 0)
        learnController (pendingLearnController);

    for (const auto metadata : input)
    {
        const auto* data = metadata.data;

        if (metadata.numBytes < 1)
            continue;

        switch (data[0] & 0xf0)
        {
            case 0x80:
            case 0x90:
                handleNoteMessage (data, metadata.numBytes, metadata.samplePosition, filtered);
                break;

            case 0xb0:
                if (metadata.numBytes >= 3)
                {
                    const int controller = data[1] & 0x7f;

                    if (midiLearnArmed.load() && pendingLearnController < 0)
                        learnController (controller);
                    else
                        ccValuesThisBlock[(size_t) controller] = data[2] & 0x7f;
                }
                break;

            // Pitch bend, pressure and other messages never reach the engine; MIDI thru copies
            // them from the unfiltered input.
            default:
                break;
        }
    }

    appendCapturedNotes();
    queueControllerValues();
}

void NqMarlov3AudioProcessor::handleNoteMessage (const juce::uint8* data, int numBytes, int samplePosition,
                                                 juce::MidiBuffer& filtered)
{
    // Note-offs, and note-ons of velocity 0 that count as note-offs in MIDI, go neither to the
    // engine nor into a chord.
    const bool soundingNoteOn = numBytes >= 3 && (data[0] & 0xf0) == 0x90 && data[2] > 0;

    if (! soundingNoteOn)
        return;

    // Read once, as the editor may change it meanwhile. The upper bound is exclusive: with 0 and
    // 12, slots 0 to 11 capture.
    const int slot = chordCaptureSlot.load();
    const bool capturing = slot >= chordCaptureSlotRange.first && slot < chordCaptureSlotRange.second;

    if (! capturing)
    {
        filtered.addEvent (data, numBytes, samplePosition);
        return;
    }

    if (numCapturedThisBlock < (int) capturedThisBlock.size())
        capturedThisBlock[(size_t) numCapturedThisBlock++] = data[1] & 0x7f;
}

void NqMarlov3AudioProcessor::appendCapturedNotes()
{
    if (numCapturedThisBlock == 0)
        return;

    // Hand-offs to the message thread try processorLock; only when MIDI input asks for them.
    const nq::ScopedRealtimeExemption handOffTriesLock;
    const juce::ScopedTryLock sl (processorLock);

    if (! sl.isLocked())
        return; // kept for the next block

    auto& notes = globalData.capturedNotes;

    // Only within the reserved capacity: the audio thread must not grow the list.
    for (int i = 0; i < numCapturedThisBlock && notes.size() < notes.capacity(); ++i)
        notes.push_back (capturedThisBlock[(size_t) i]);

    // Also drops notes that found no capacity, so the array cannot stay full.
    numCapturedThisBlock = 0;
    globalData.capturePending = true;
    restartTimer (chordCaptureTimer, chordCaptureDelayMs);
}

void NqMarlov3AudioProcessor::learnController (int controller)
{
    const nq::ScopedRealtimeExemption handOffTriesLock;
    const juce::ScopedTryLock sl (processorLock);

    if (! sl.isLocked())
    {
        pendingLearnController = controller;
        return;
    }

    pendingLearnController = -1;

    // Learn may have timed out while the assignment waited for the lock.
    if (! midiLearnArmed.load())
        return;

    auto& entry = midiMap[(size_t) controller];
    // Moves the replaced id out instead of releasing its string here; saveLearnedControllers
    // clears it later.
    retiredMapIds[(size_t) controller].swapWith (entry);
    entry = midiLearnTarget;
    midiLearnArmed = false;
    restartTimer (settingsSaveTimer, learnSaveDelayMs);
}

void NqMarlov3AudioProcessor::queueControllerValues()
{
    const bool anyValue = std::any_of (ccValuesThisBlock.begin(), ccValuesThisBlock.end(),
                                       [] (int value) { return value != noValue; });
    if (! anyValue)
        return;

    const nq::ScopedRealtimeExemption handOffTriesLock;
    const juce::ScopedTryLock sl (processorLock);

    if (! sl.isLocked())
        return; // the values wait for the next block, where later values replace them

    for (size_t controller = 0; controller < ccValuesThisBlock.size(); ++controller)
    {
        auto& value = ccValuesThisBlock[controller];

        if (value == noValue)
            continue;

        const auto& id = midiMap[controller];
        const float x = juce::jlimit (0.0f, 1.0f, (float) value * controllerScale);
        const int unit = units::unitOfSnapshotId (snapshotUnitById, id);

        // Units count from 1. A pitch unit also gets its snapshot here, ahead of the timed queue;
        // adding 0.5 before the cast rounds, so 3.53 becomes 4 and 3.4 becomes 3.
        if (unit >= 1 && unit <= numPitchUnits)
            pitchData.units[(size_t) (unit - 1)].pendingSnapshot = (int) (snapshotRange.convertFrom0to1 (x) + 0.5f);

        learnQueue.push ({ x, id });
        value = noValue;
    }

    restartTimer (learnQueueTimer, learnedValuesDelayMs);
}

//==============================================================================
void NqMarlov3AudioProcessor::armMidiLearn (const juce::String& parameterId)
{
    {
        const juce::ScopedLock sl (processorLock);
        midiLearnTarget = parameterId;
    }

    // Raised after the target is stored, so the audio thread cannot learn for a target not yet
    // written.
    midiLearnArmed = true;
    restartTimer (midiLearnTimeoutTimer, learnTimeoutMs);
}

void NqMarlov3AudioProcessor::unlearnParameter (const juce::String& parameterId)
{
    const juce::ScopedLock sl (processorLock);
    // Controller 0 is searched first: if several share the parameter, the lowest number goes and
    // the others stay.
    const auto found = std::find (midiMap.begin(), midiMap.end(), parameterId);

    if (found != midiMap.end())
        found->clear();
}

void NqMarlov3AudioProcessor::saveLearnedControllers()
{
    saveSettings();

    // Needed because learnController swaps ids into this array on the audio thread.
    const juce::ScopedLock sl (processorLock);

    for (auto& id : retiredMapIds)
        id.clear();
}
