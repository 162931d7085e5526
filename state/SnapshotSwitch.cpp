#include "core/NqMarlov3AudioProcessor.h"

void NqMarlov3AudioProcessor::switchUnitSnapshot (int unitNumber, int oldSnapshot, int newSnapshot)
{
    if (unitNumber < 1 || unitNumber > units::numUnits)
        return;

    const auto unit = units::kindOfUnitNumber (unitNumber);
    const juce::ScopedLock sl (stateTreeLock);

    // The live values are kept in the snapshot being left. Showing newSnapshot's stored values
    // in the live trees is snapshot recall's part of the switch.
    storeUnitSnapshot (unit.kind, unit.unitIndex, oldSnapshot);
    juce::ignoreUnused (newSnapshot);

    if (unit.kind == 0)
        pitchData.units[(size_t) unit.unitIndex].pendingSnapshot = -1;
}
