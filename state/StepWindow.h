#pragma once

#include "core/ParameterIndex.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>

// What set-all, randomise and shift share: the unit they address, its step window and the
// step-lock mask.
namespace stepops
{
constexpr int pitchKind = 0;
constexpr int paramKind = 1;
constexpr int ccKind = 2;
constexpr int octTpKind = 3;
constexpr int rackKind = 4;

// One flag per step; one mask per sequencer unit (pitch, parameter, CC units, then the
// octave/transpose unit). The masks are scratch space that each operation rebuilds.
using StepLockMask = std::array<bool, numSteps>;
constexpr int numStepLockMasks = 13;
using StepLockMasks = std::array<StepLockMask, numStepLockMasks>;

// A unit that the step operations accept: kind 0..4 with a unit index inside the kind.
bool isValidUnit (int kind, int unitIndex) noexcept;

// The unit's live tree, "param" / "seqmain" / unit id; invalid for a unit that has none.
juce::ValueTree findUnitTree (const juce::ValueTree& paramTree, int kind, int unitIndex);

// The prefix of the unit's panel settings in "maintree" ("c_pchsq1", "c_octsq1"); empty for a rack.
juce::String panelId (int kind, int unitIndex);

// The unit's mask, or nullptr for a rack or an invalid unit.
StepLockMask* stepLockMaskOf (StepLockMasks& masks, int kind, int unitIndex) noexcept;

// The steps from `start` on, `size` of them, wrapping past step 32 to step 1. The start is taken
// modulo 32 (floor) and the size limited to 0..32, so any stored text gives positions 0..31,
// each at most once.
struct StepWindow
{
    int start = 1;
    int size = 16;

    static StepWindow read (const juce::ValueTree& unitTree, const juce::String& keyPrefix);

    int length() const noexcept { return juce::jlimit (0, numSteps, size); }
    int position (int i) const noexcept;
};

// The step key of one field and window position: prefix + field + step number.
juce::Identifier stepKey (const juce::String& keyPrefix, const juce::String& field, int position);

// Rebuilds the window entries of the mask: set where prefix + "slk" + step reads exactly 1.
void readStepLockMask (const juce::ValueTree& unitTree, StepLockMask& mask, const juce::String& keyPrefix,
                       const StepWindow& window);

// A property's number through its text form; `fallback` when absent.
double readNumber (const juce::ValueTree& tree, const juce::Identifier& key, double fallback = 0.0);

// A "maintree" switch whose text, parsed as a decimal integer, is non-zero.
bool readFlag (const juce::ValueTree& tree, const juce::Identifier& key);

// Writes a step value as a floating-point number without an undo manager.
void writeNumber (juce::ValueTree& tree, const juce::Identifier& key, double value);
} // namespace stepops
