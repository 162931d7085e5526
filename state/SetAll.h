#pragma once

#include "state/StepWindow.h"

namespace stepops
{
// Writes `value` unchanged into `field` of every window step that is not step-locked and whose
// key the unit tree holds; no key is created.
void writeFieldToWindow (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                         const StepLockMask& mask, double value, const StepWindow& window);

// Set-all on the live unit tree: the target selects the field (per unit kind); a target without
// a field, a CC rack and a unit without a tree change nothing.
void setAllSteps (const juce::ValueTree& paramTree, StepLockMasks& masks, int kind, int unitIndex, int target, double value);
} // namespace stepops
