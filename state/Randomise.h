#pragma once

#include "state/StepWindow.h"

namespace stepops
{
// How a dice field draws its values.
struct DiceLimits
{
    double minimum, maximum;
    bool onOff;          // drawn as 0 or 1 against `onThreshold`
    double onThreshold;
};

// Draws (or, with `initialise`, sets to `initialValue` unchanged) one field over the unlocked
// window steps that the unit tree holds. `range` 1 draws over the whole field, a range not
// above 0 changes nothing, any other range drifts each value from where it is.
void randomiseFieldInWindow (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                             const StepLockMask& mask, bool initialise, double range, const DiceLimits& limits,
                             double initialValue, const StepWindow& window, juce::Random& random);

// The dice action: target 0 every dice field of the kind in order, 1..n one field; field locks,
// ranges and initialise values come from "maintree" under the unit's panel id.
void randomiseUnitSteps (const juce::ValueTree& paramTree, const juce::ValueTree& mainTree, StepLockMasks& masks,
                         int kind, int unitIndex, int target, bool initialise);
} // namespace stepops
