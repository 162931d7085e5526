#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Names of the SEQ1 sequencer's values: host-parameter ids "sq1_" + field (+ step number 1..32)
// and its GUI-state keys in "maintree".
namespace seq1
{
constexpr int numSteps = 32;
constexpr int stepsPerPage = 16;
constexpr int numLockRows = 7;
// Set-all targets 0..6 come from the menu; 7 is the relative note.
constexpr int lastMenuTarget = 6;
constexpr int relativeNoteTarget = 7;
constexpr int numValueEditors = 8;

juce::String unitParameterId (const char* field);
// stepIndex 0..31 gives the step number stepIndex + 1.
juce::String stepParameterId (const char* field, int stepIndex);

extern const juce::Identifier bottomTabKey;
extern const juce::Identifier setAllTargetKey;
// row 1..7
juce::Identifier lockKey (int row);
juce::Identifier rangeKey (int row);
// target 0..7, stored under target + 1
juce::Identifier setAllValueKey (int target);
} // namespace seq1
