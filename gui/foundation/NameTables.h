#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <vector>

// The display vocabulary that panels, knob styles and the sequencer engine share: direction
// symbols, note names, clock-division names, modulation-source names, chord names and chord
// intervals. One instance per process, held through juce::SharedResourcePointer<NameTables>;
// it never changes after construction, so any thread may read it.
class NameTables
{
public:
    static constexpr int numDirections = 6;
    static constexpr int numNoteNames = 13;
    static constexpr int numClockDivisions = 14;
    static constexpr int numChords = 20;

    NameTables();

    std::array<juce::String, numDirections> directionNames;
    std::array<juce::String, numNoteNames> noteNames;
    std::array<juce::String, numClockDivisions> clockDivisionNames;
    juce::StringArray modSourceNames;
    std::array<juce::String, numChords> chordNames;

    // Semitones above the chord's root, ascending from 0; same index as chordNames.
    std::vector<std::vector<int>> chordIntervals;

    // A copy of chord `index`'s intervals; throws std::out_of_range outside 0..19.
    std::vector<int> getChordIntervals (int index) const;

    // Display text of a normalised value of a step-target type (0 plain number, 1 direction,
    // 2 loop start, 3 loop size, 4 unit octave, 5 transpose, 6 pitch, 7 step octave, 8 velocity,
    // 9 gate, 10 probability, 11 slur, 12 step on, 13 restart); unknown types give "".
    juce::String formatValue (int valueType, bool bipolar, float value) const;

private:
    juce::String formatUnipolar (int valueType, float value) const;

    JUCE_DECLARE_NON_COPYABLE (NameTables)
};

// The captions of the knob modes. One instance per process, held through
// juce::SharedResourcePointer<KnobModeNames>.
class KnobModeNames
{
public:
    KnobModeNames();

    juce::StringArray names;

    JUCE_DECLARE_NON_COPYABLE (KnobModeNames)
};
