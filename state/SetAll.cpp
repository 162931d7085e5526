/*
 * Sets one field of a sequencer unit to the same value in the unlocked steps of its window. The
 * processor method takes the tree lock and applies queued snapshot switches; the free function
 * then finds the unit's tree and lock mask, turns the target number into a field key, and
 * refreshes the mask from the tree before the write loop reads it.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "core/UnitIdentifiers.h"
#include "state/SetAll.h"

namespace stepops
{
namespace
{
// The field key of each set-all target per unit kind; the CC rack has none.
juce::String setAllFieldKey (int kind, int target)
{
    // The place in a list is the target number: target 3 of a pitch unit is "gate". A JUCE string
    // array gives an empty string for an index out of range, which the caller takes as no field.
    static const juce::StringArray pitch { "pch", "oct", "vel", "gate", "prob", "slr", "spwr", "relpch" };
    static const juce::StringArray paramOrCc { "sval", "prob", "spwr" };
    static const juce::StringArray octTp { "stp", "soct", "prob", "spwr" };

    switch (kind)
    {
        case pitchKind:          return pitch[target];
        case paramKind:
        case ccKind:             return paramOrCc[target];
        case octTpKind:          return octTp[target];
        default:                 return {};
    }
}
} // namespace

void writeFieldToWindow (juce::ValueTree& unitTree, const juce::String& keyPrefix, const juce::String& field,
                         const StepLockMask& mask, double value, const StepWindow& window)
{
    for (int i = 0; i < window.length(); ++i)
    {
        // Mask and key both go by the step position, not by the place `i` within the window.
        const int p = window.position (i);
        const auto key = stepKey (keyPrefix, field, p);

        if (! mask[(size_t) p] && unitTree.hasProperty (key))
            writeNumber (unitTree, key, value);
    }
}

void setAllSteps (const juce::ValueTree& paramTree, StepLockMasks& masks, int kind, int unitIndex, int target, double value)
{
    auto unitTree = findUnitTree (paramTree, kind, unitIndex);
    auto* mask = stepLockMaskOf (masks, kind, unitIndex);
    const auto field = setAllFieldKey (kind, target);

    if (! unitTree.isValid() || mask == nullptr || field.isEmpty())
        return;

    const auto prefix = units::keyPrefix (kind, unitIndex);
    const auto window = StepWindow::read (unitTree, prefix);
    readStepLockMask (unitTree, *mask, prefix, window);
    writeFieldToWindow (unitTree, prefix, field, *mask, value, window);
}
} // namespace stepops

void NqMarlov3AudioProcessor::setAllSteps (int kind, int unitIndex, int target, float value)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A queued switch first: the whole operation then lands in the snapshot it asked for.
    drainSnapshotQueue();
    const juce::ScopedValueSetter<bool> bulkEdit (bulkTreeEditRunning, true);
    stepops::setAllSteps (paramTree, stepLockMasks, kind, unitIndex, target, value);
}
