// Capturing a chord from MIDI input with the chord editor open in an editor: the processor's real
// blocks take the notes out of the engine's input and write the chord slot 300 ms later.
#include "gui/unbuilt/SEQ1ChordModeEditPanel.h"
#include "gui/unbuilt/SEQ1ChordModePanel.h"
#include "support/CallOutTestSupport.h"
#include "support/EditorTestSupport.h"

#include <gtest/gtest.h>

namespace
{
constexpr int blockSize = 256;

struct ChordCapture : ::testing::Test
{
    ChordCapture()
    {
        open.processor->prepareToPlay (48000.0, blockSize);
        open.editor->addAndMakeVisible (panel);
        panel.setBounds (100, 150, 120, 60);
        panel.launchCallOut = launchCallOutForTests;
    }

    // One processBlock with the note-ons; the note-ons it wrote.
    juce::Array<int> play (std::initializer_list<int> notes)
    {
        juce::AudioBuffer<float> audio (2, blockSize);
        juce::MidiBuffer midi;
        int position = 0;

        for (const int note : notes)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), position++);

        open.processor->processBlock (audio, midi);

        juce::Array<int> written;

        for (const auto metadata : midi)
            if (metadata.getMessage().isNoteOn())
                written.add (metadata.getMessage().getNoteNumber());

        return written;
    }

    // The notes that reach the engine's input for these note-ons.
    int engineNoteOns (std::initializer_list<int> notes)
    {
        juce::MidiBuffer input, filtered;

        for (const int note : notes)
            input.addEvent (juce::MidiMessage::noteOn (1, note, (juce::uint8) 100), 0);

        open.processor->handleMidiInput (input, filtered);
        return filtered.getNumEvents();
    }

    juce::Array<int> capturedChord()
    {
        juce::Array<int> values;

        for (int m = 1; m <= 5; ++m)
            values.add ((int) open.processor->paramTree.getProperty ("p9_chord1_cn" + juce::String (m), -1));

        return values;
    }

    SEQ1ChordModeEditPanel* chordEditor() { return panel.getChordEditor(); }

    OpenEditor open;
    SEQ1ChordModePanel panel;
};
} // namespace

TEST_F (ChordCapture, KeyCapturesTheNextNotesIntoTheFirstSlotAndClosingPlaysThemAgain)
{
    panel.openChordEditor();
    auto* editor = chordEditor();
    ASSERT_NE (editor, nullptr);

    editor->keyButton.triggerClick();
    ASSERT_EVENTUALLY (open.processor->chordCaptureSlot.load() == 0);

    EXPECT_TRUE (play ({ 64, 60 }).isEmpty());
    EXPECT_TRUE (play ({ 67, 60 }).isEmpty());
    EXPECT_EQ (engineNoteOns ({ 64, 60 }), 0);
    EXPECT_EVENTUALLY (capturedChord() == juce::Array<int> { 60, 64, 67, 0, 0 });

    // The boxes are not filled from the capture.
    EXPECT_EQ (editor->getChord(), (chords::Boxes { -1, -1, -1, -1, -1 }));

    editor->closeButton.triggerClick();
    EXPECT_EVENTUALLY (chordEditor() == nullptr);
    EXPECT_EQ (open.processor->chordCaptureSlot.load(), -1);

    // Notes reach the engine again and nothing more is captured.
    EXPECT_EQ (engineNoteOns ({ 62, 65 }), 2);
    play ({ 72 });
    pumpMessages (400); // time for a capture that must not come
    EXPECT_EQ (capturedChord(), (juce::Array<int> { 60, 64, 67, 0, 0 }));
}
