#pragma once

#include "state/StepWindow.h"

namespace stepops
{
enum ShiftDirection
{
    shiftLeft = 0,
    shiftRight = 1,
    shiftUp = 2,
    shiftDown = 3
};

struct ShiftLimits
{
    double increment, minimum, maximum;
};

// Left and right rotate the values of `field` (with `slotPairs` modulation slot pairs) by one
// place along the window steps that the unit tree holds; up and down add or subtract the
// increment in every unlocked window step, clamped to the limits.
void shiftFieldValues (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                       const StepLockMask& mask, int direction, const StepWindow& window, int slotPairs,
                       const ShiftLimits& limits);

// The shift arrows of a sequencer unit, on the fields of its current set-all target.
void shiftUnitSteps (const juce::ValueTree& paramTree, const juce::ValueTree& mainTree, StepLockMasks& masks,
                     int kind, int unitIndex, int direction);
} // namespace stepops
