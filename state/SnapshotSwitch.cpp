#include "core/NqMarlov3AudioProcessor.h"

#include "state/StateTreePaths.h"

namespace
{
// Four pitch, parameter and CC units, one octave/transpose unit, two CC racks.
bool isUnit (int kind, int unitIndex)
{
    static constexpr int unitsOfKind[] = { 4, 4, 4, 1, 2 };
    return juce::isPositiveAndBelow (kind, units::numKinds) && juce::isPositiveAndBelow (unitIndex, unitsOfKind[kind]);
}
} // namespace

void NqMarlov3AudioProcessor::switchUnitSnapshot (int unitNumber, int oldSnapshot, int newSnapshot)
{
    if (unitNumber < 1 || unitNumber > units::numUnits)
        return;

    const auto unit = units::kindOfUnitNumber (unitNumber);
    const juce::ScopedLock sl (stateTreeLock);

    storeUnitSnapshot (unit.kind, unit.unitIndex, oldSnapshot);
    recallUnitSnapshot (unit.kind, unit.unitIndex, newSnapshot);

    if (unit.kind == 0)
        pitchData.units[(size_t) unit.unitIndex].pendingSnapshot = -1;
}

NqDataModelBase& NqMarlov3AudioProcessor::unitModelOfKind (int kind)
{
    switch (kind)
    {
        case 1:  return paramData;
        case 2:  return ccData;
        case 3:  return octTpData;
        case 4:  return ccRackData;
        default: return pitchData;
    }
}

void NqMarlov3AudioProcessor::initialiseUnit (int kind, int unit)
{
    if (! isUnit (kind, unit))
        return;

    const juce::ScopedLock sl (stateTreeLock);
    drainSnapshotQueue();

    const auto modulation = state::liveModulationTree (paramTree, kind, unit);

    if (modulation.isValid())
        resetUnitModTree (modulation, kind, unit);

    const auto defaults = state::unitDefaultTree (snapTree, kind, unit);

    if (defaults.isValid())
        copyMatchingProperties (defaults.createCopy(), state::liveUnitTree (paramTree, kind, unit));

    // Snapshot "snap1" onto the seven others; when it is the current one, the reset live unit
    // is stored into it first.
    for (int snapshot = 1; snapshot < state::numSnapshots; ++snapshot)
        copyUnitSnapshot (unitModelOfKind (kind), lfoData, kind, unit, unit, 0, snapshot);
}
