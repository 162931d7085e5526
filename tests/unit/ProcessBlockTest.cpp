/*
 * Calls the processor's audio and MIDI entry points directly, without a host. The tests cover a
 * block larger than the prepared size, a block without samples, and the filter that
 * handleMidiInput applies to incoming events.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include <gtest/gtest.h>

TEST (ProcessBlock, LargerBlockRepreparesBeforeProcessing)
{
    NqMarlov3AudioProcessor processor;
    processor.prepareToPlay (48000.0, 256);
    EXPECT_EQ (processor.getPreparedBlockSize(), 256);

    juce::AudioBuffer<float> buffer (2, 1024);
    // A new AudioBuffer holds uninitialised samples, so it is cleared before use.
    buffer.clear();
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);

    // The prepared size grows from 256 to 1024, and what is sized from it must follow, while the
    // sample rate stays as it was set.
    EXPECT_EQ (processor.getPreparedBlockSize(), 1024);
    EXPECT_EQ (processor.processSpec.maximumBlockSize, 1024u);
    EXPECT_DOUBLE_EQ (processor.processSpec.sampleRate, 48000.0);
    EXPECT_EQ (processor.modulationSourceStorage.getNumChannels(), 16);
    EXPECT_EQ (processor.modulationSourceStorage.getNumSamples(), 1024);
}

TEST (ProcessBlock, EmptyBlockLeavesTheHostMidiUntouched)
{
    NqMarlov3AudioProcessor processor;
    processor.prepareToPlay (48000.0, 512);

    juce::AudioBuffer<float> buffer (2, 0);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::controllerEvent (1, 7, 30), 0);
    processor.processBlock (buffer, midi);

    // A block of zero samples must neither clear nor replace the events in the buffer passed in.
    EXPECT_EQ (midi.getNumEvents(), 1);
}

TEST (ProcessBlock, MidiFilterPassesOnlySoundingNoteOns)
{
    NqMarlov3AudioProcessor processor;

    juce::MidiBuffer input, filtered;
    input.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 5);
    // A note-on with velocity 0 counts as a note-off in MIDI, so it must be dropped like the real
    // one.
    input.addEvent (juce::MidiMessage::noteOn (1, 61, (juce::uint8) 0), 6);
    input.addEvent (juce::MidiMessage::noteOff (1, 60), 7);
    input.addEvent (juce::MidiMessage::pitchWheel (1, 100), 8);
    input.addEvent (juce::MidiMessage::programChange (1, 3), 9);
    input.addEvent (juce::MidiMessage::channelPressureChange (1, 3), 9);

    processor.handleMidiInput (input, filtered);

    // Has to stop the test on failure, since the first event is dereferenced next.
    ASSERT_EQ (filtered.getNumEvents(), 1);
    const auto only = *filtered.begin();
    EXPECT_EQ (only.samplePosition, 5);
    EXPECT_EQ (only.getMessage().getNoteNumber(), 60);
}
