/*
 * Feeds controller and note messages straight into the processor's MIDI handling and checks how
 * controllers are learnt, applied and stored. A block turns controller values into queue entries,
 * and the message thread later takes these and sets the parameters. Assignments and queue are
 * shared between the two threads under processorLock. The tests read the queue before the message
 * loop runs, or run the loop and wait for the parameter. Assignments also travel through the
 * settings file, whose keys count from one while controllers count from zero.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "support/SettingsFile.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
using Queued = LearnedControllerValue;

// Parameter indices, as getParameterValue takes them.
constexpr int swingIndex = 3;
constexpr int snapshotIndex = 2;
constexpr int midiMuteIndex = 14;
// Timer ids for isTimerRunning and timerCallback, not durations.
constexpr int learnTimeoutTimer = 17;
constexpr int learnSaveTimer = 19;

// Builds one block of controller messages on channel 1, each a sample after the one before, so
// they are handled in the order of the list.
juce::MidiBuffer controllers (std::initializer_list<std::pair<int, int>> numberAndValue)
{
    juce::MidiBuffer midi;
    int sample = 0;

    for (const auto& [number, value] : numberAndValue)
        midi.addEvent (juce::MidiMessage::controllerEvent (1, number, value), sample++);

    return midi;
}

// Runs the message loop until `done` holds or two seconds have passed.
bool runMessagesUntil (const std::function<bool()>& done)
{
    for (int waited = 0; waited < 2000 && ! done(); waited += 5)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (5);

    // Asked once more after the loop, so a condition that became true in the last 5 ms still
    // counts.
    return done();
}

struct MidiLearn : ::testing::Test
{
    MidiLearn() { settingsfile::remove(); }
    ~MidiLearn() override { settingsfile::remove(); }

    std::unique_ptr<NqMarlov3AudioProcessor> processor = std::make_unique<NqMarlov3AudioProcessor>();

    // Runs one block as the audio thread would and returns the messages that were left for the
    // rest of the processing.
    juce::MidiBuffer runBlock (const juce::MidiBuffer& input)
    {
        juce::MidiBuffer filtered;
        processor->handleMidiInput (input, filtered);
        return filtered;
    }

    // Empties the queue. The message loop must not run between the block and this call, or the
    // values may already have been taken.
    std::vector<Queued> takeQueued()
    {
        std::vector<Queued> taken;
        const juce::ScopedLock sl (processor->processorLock);
        processor->learnQueue.takeAll (taken);
        return taken;
    }

    // Writes an assignment directly, for tests that are about its use and not about learning it.
    void assign (int controller, const juce::String& id)
    {
        const juce::ScopedLock sl (processor->processorLock);
        processor->midiMap[(size_t) controller] = id;
    }

    juce::String assignment (int controller)
    {
        const juce::ScopedLock sl (processor->processorLock);
        return processor->midiMap[(size_t) controller];
    }
};
} // namespace

TEST_F (MidiLearn, ControllerValuesCollapseToTheLastOfTheBlockAndScale)
{
    struct Case
    {
        std::initializer_list<std::pair<int, int>> messages;
        float expected;
    };

    // A value is scaled by 0.0078741 and limited to 1: 30 gives 0.236223, while 127 would give
    // 1.0000107 and must come out as exactly 1.
    const Case cases[] = {
        { { { 7, 10 }, { 7, 20 }, { 7, 30 } }, 30 * 0.0078741f },
        { { { 7, 127 } }, 1.0f },
        { { { 7, 0 } }, 0.0f },
    };

    for (const auto& c : cases)
    {
        EXPECT_TRUE (runBlock (controllers (c.messages)).isEmpty());
        const auto queued = takeQueued();

        // Three messages of one controller in a block leave a single entry, the last.
        ASSERT_EQ (queued.size(), 1u);
        EXPECT_FLOAT_EQ (queued[0].value, c.expected);
        EXPECT_TRUE (queued[0].parameterId.isEmpty()); // no assignment: the drain drops it
    }
}

TEST_F (MidiLearn, MalformedControllerBytesStayInRange)
{
    // A controller message whose two data bytes exceed 7 bits. The number 0xc8 (200) must be cut
    // to 72 before it is used as an index, and the value 0xff must not come out above 1.
    const juce::uint8 bytes[] = { 0xb0, 0xc8, 0xff };
    juce::MidiBuffer input;
    input.addEvent (bytes, 3, 0);
    assign (0xc8 & 0x7f, "p0_swing");

    runBlock (input);
    const auto queued = takeQueued();

    ASSERT_EQ (queued.size(), 1u);
    EXPECT_EQ (queued[0].parameterId, "p0_swing");
    EXPECT_FLOAT_EQ (queued[0].value, 1.0f);
}

TEST_F (MidiLearn, LearntSnapshotControllerSetsThePendingSnapshotInTheSameBlock)
{
    assign (21, "p1m11_snp");

    runBlock (controllers ({ { 21, 64 } }));
    // Checked before any message loop runs, so the block itself must have set it. 64 scales to
    // 0.504, which over a range of 7 is 3.53 and rounds to 4.
    EXPECT_EQ (processor->pitchData.units[0].pendingSnapshot.load(), 4);

    // The message thread then sets the host parameter (a stepped one: 3.53 lands on 4).
    ASSERT_TRUE (runMessagesUntil ([&] { return processor->getParameterValue (snapshotIndex) != 0.0f; }));
    EXPECT_FLOAT_EQ (processor->getParameterValue (snapshotIndex), 4.0f);
}

TEST_F (MidiLearn, ArmedLearnTakesTheNextControllerAndLaterMessagesMoveTheParameter)
{
    processor->armMidiLearn ("p0_midimute");
    EXPECT_TRUE (processor->midiLearnArmed);

    // Controller 64 is learnt and ends the armed state, so controller 5 in the same block is
    // treated as an ordinary value.
    runBlock (controllers ({ { 64, 0 }, { 5, 100 } }));

    EXPECT_EQ (assignment (64), "p0_midimute");
    EXPECT_TRUE (assignment (5).isEmpty()); // only the first controller is learnt
    EXPECT_FALSE (processor->midiLearnArmed);

    // The learning message itself is not a value; the message after it is queued as usual.
    const auto queued = takeQueued();
    ASSERT_EQ (queued.size(), 1u);
    EXPECT_TRUE (queued[0].parameterId.isEmpty());
    EXPECT_FLOAT_EQ (processor->getParameterValue (midiMuteIndex), 0.0f);

    runBlock (controllers ({ { 64, 127 } }));
    ASSERT_TRUE (runMessagesUntil ([&] { return processor->getParameterValue (midiMuteIndex) == 1.0f; }));
    // The flag in the engine's data follows the parameter.
    EXPECT_TRUE (processor->globalData.midimute);
}

TEST_F (MidiLearn, ArmingTimesOutAfterTenSecondsAndRearmingReplacesTheTarget)
{
    processor->armMidiLearn ("p0_swing");
    processor->armMidiLearn ("p0_midithru");

    EXPECT_TRUE (processor->isTimerRunning (learnTimeoutTimer));
    EXPECT_EQ (processor->getTimerInterval (learnTimeoutTimer), 10000);
    EXPECT_EQ (processor->midiLearnTarget, "p0_midithru");

    // Fires the timeout by hand instead of waiting ten seconds.
    processor->timerCallback (learnTimeoutTimer);
    EXPECT_FALSE (processor->midiLearnArmed);

    runBlock (controllers ({ { 30, 1 } }));
    EXPECT_TRUE (assignment (30).isEmpty());
}

TEST_F (MidiLearn, UnlearnEmptiesOnlyTheFirstAssignmentOfTheParameter)
{
    assign (3, "p0_gtp");
    assign (9, "p0_gtp");

    // Controllers 3 and 9 both drive the parameter; the search starts at the lowest number and
    // stops at its first match.
    processor->unlearnParameter ("p0_gtp");

    EXPECT_TRUE (assignment (3).isEmpty());
    EXPECT_EQ (assignment (9), "p0_gtp");
}

TEST_F (MidiLearn, LearntControllerIsSavedToTheSettingsFileShortlyAfter)
{
    processor->armMidiLearn ("p0_midimute");
    runBlock (controllers ({ { 64, 0 } }));

    EXPECT_TRUE (processor->isTimerRunning (learnSaveTimer));
    // Controller 64 is stored under midimap65.
    ASSERT_TRUE (runMessagesUntil ([] { return settingsfile::read()["midimap65"] == "p0_midimute"; }));
}

TEST_F (MidiLearn, PendingSaveOfALearntControllerIsWrittenWhenTheInstanceGoes)
{
    processor->armMidiLearn ("p0_goct");
    runBlock (controllers ({ { 2, 0 } }));
    // Destroyed without running the message loop, so the save timer cannot have fired and the
    // destruction has to write the file.
    processor.reset();

    EXPECT_EQ (settingsfile::read()["midimap3"], "p0_goct");
}

TEST_F (MidiLearn, NewInstanceFollowsTheControllersOfTheSettingsFile)
{
    settingsfile::write ({ { "midimap12", "p0_swing" }, { "midimap13", "not_a_parameter" } });
    // Assignments are read when an instance is built, so the file must be written first. midimap12
    // stands for controller 11 and midimap13 for controller 12.
    processor = std::make_unique<NqMarlov3AudioProcessor>();

    runBlock (controllers ({ { 11, 127 }, { 12, 127 } }));

    ASSERT_TRUE (runMessagesUntil ([&] { return processor->getParameterValue (swingIndex) == 1.0f; }));
    EXPECT_EQ (assignment (12), "not_a_parameter"); // kept, its values go nowhere
}

TEST_F (MidiLearn, AudioThreadDoesNotWaitWhileTheMessageThreadHoldsTheLock)
{
    processor->armMidiLearn ("p0_gtp");

    std::mutex mutex;
    std::condition_variable changed;
    bool locked = false, release = false;

    std::thread holder ([&]
    {
        const juce::ScopedLock sl (processor->processorLock);
        std::unique_lock<std::mutex> guard (mutex);
        locked = true;
        changed.notify_all();
        // Waiting gives up only the local mutex; processorLock stays held until release is set.
        changed.wait (guard, [&] { return release; });
    });

    {
        std::unique_lock<std::mutex> guard (mutex);
        // Without this wait the block could run before the other thread has the lock, and would
        // prove nothing.
        changed.wait (guard, [&] { return locked; });
    }

    runBlock (controllers ({ { 40, 0 }, { 41, 90 } })); // returns although the lock is taken

    {
        const std::lock_guard<std::mutex> guard (mutex);
        // Set only after the block has returned. If the block waited for processorLock, the test
        // would hang at that call.
        release = true;
    }

    changed.notify_all();
    holder.join();

    // The next block completes what had to wait: the learnt controller and the queued value.
    runBlock ({});
    EXPECT_EQ (assignment (40), "p0_gtp");

    const auto queued = takeQueued();
    ASSERT_EQ (queued.size(), 1u);
    // 90 * 0.0078741 = 0.708669, the value from the block that found the lock taken.
    EXPECT_FLOAT_EQ (queued[0].value, 90 * 0.0078741f);
}

TEST_F (MidiLearn, NotesAreCapturedInsteadOfPlayedWhileAChordSlotIsSelected)
{
    processor->chordCaptureSlot = 2;

    juce::MidiBuffer input;
    input.addEvent (juce::MidiMessage::noteOn (1, 64, (juce::uint8) 100), 0);
    input.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 90), 1);
    // A note-on with velocity 0 counts as a note-off, so 67 is not captured.
    input.addEvent (juce::MidiMessage::noteOn (1, 67, (juce::uint8) 0), 2);

    EXPECT_TRUE (runBlock (input).isEmpty());

    const juce::ScopedLock sl (processor->processorLock);
    // The notes stay in the order played, not sorted by pitch.
    EXPECT_EQ (processor->globalData.capturedNotes, (std::vector<int32_t> { 64, 60 }));
    EXPECT_TRUE (processor->globalData.capturePending);
}
