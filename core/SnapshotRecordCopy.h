#pragma once

#include "core/ParameterIndex.h"

// Copies one snapshot record of a model's units through a temporary, so source and destination
// may be the same; any index out of range copies nothing.
template <typename Units>
void copyUnitSnapshotRecord (Units& units, const juce::CriticalSection& lock, int sourceUnit, int destinationUnit,
                             int sourceSnapshot, int destinationSnapshot)
{
    const int numUnits = (int) units.size();
    const bool inRange = juce::isPositiveAndBelow (sourceUnit, numUnits)
                      && juce::isPositiveAndBelow (destinationUnit, numUnits)
                      && juce::isPositiveAndBelow (sourceSnapshot, numSnapshots)
                      && juce::isPositiveAndBelow (destinationSnapshot, numSnapshots);

    if (! inRange)
        return;

    const juce::ScopedLock sl (lock);
    const auto copy = units[(size_t) sourceUnit].snapshots[(size_t) sourceSnapshot];
    units[(size_t) destinationUnit].snapshots[(size_t) destinationSnapshot] = copy;
}
