/*
 * Tells whether one of a unit's modulators is bipolar, reading the live state tree under its lock.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include "core/TreeValues.h"
#include "state/StateTreePaths.h"

bool NqMarlov3AudioProcessor::isModulatorBipolar (int kind, int unitIndex, int sourceIndex) const
{
    // Sources 8..15 are the macros, which are never bipolar.
    if (! juce::isPositiveAndBelow (kind, units::numKinds) || ! juce::isPositiveAndBelow (sourceIndex, state::numModulators))
        return false;

    const juce::ScopedLock sl (stateTreeLock);
    const auto modulator = state::liveModulationTree (paramTree, kind, unitIndex)
                               .getChildWithName ("mod" + juce::String (sourceIndex + 1));
    // Child names and keys count from 1, so sourceIndex 0 reads "mod1". A missing property reads
    // as 0 and gives false.
    const auto key = units::modulatorPrefix (kind, unitIndex, sourceIndex + 1) + "bbi";
    return nq::readDoubleProperty (modulator, key, 0.0) > 0.5;
}
