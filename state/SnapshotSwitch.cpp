#include "core/NqMarlov3AudioProcessor.h"

#include "state/StateTreePaths.h"
#include "state/StepWindow.h"

void NqMarlov3AudioProcessor::switchUnitSnapshot (int unitNumber, int oldSnapshot, int newSnapshot)
{
    if (unitNumber < 1 || unitNumber > units::numUnits)
        return;

    const auto unit = units::kindOfUnitNumber (unitNumber);
    const juce::ScopedLock sl (stateTreeLock);

    storeUnitSnapshot (unit.kind, unit.unitIndex, oldSnapshot);
    recallUnitSnapshot (unit.kind, unit.unitIndex, newSnapshot);

    // The model moved to the new snapshot when the switch was asked for: an edit made since is in
    // the old snapshot's tree (stored just now) but in no record of it.
    if (editedWhileSwitchQueued)
        loadSnapshotRecordsFromTrees (unit.kind, unit.unitIndex, oldSnapshot, false);

    pendingSnapshotOf (unit.kind, unit.unitIndex) = -1;
}

RelaxedAtomic<int32_t>& NqMarlov3AudioProcessor::pendingSnapshotOf (int kind, int unitIndex)
{
    switch (kind)
    {
        case 1:  return paramData.units[(size_t) unitIndex].pendingSnapshot;
        case 2:  return ccData.units[(size_t) unitIndex].pendingSnapshot;
        case 3:  return octTpData.units[0].pendingSnapshot;
        case 4:  return ccRackData.units[(size_t) unitIndex].pendingSnapshot;
        default: return pitchData.units[(size_t) unitIndex].pendingSnapshot;
    }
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
    if (! stepops::isValidUnit (kind, unit))
        return;

    const juce::ScopedLock sl (stateTreeLock);
    drainSnapshotQueue();
    const juce::ScopedValueSetter<bool> bulkEdit (bulkTreeEditRunning, true);

    const auto modulation = state::liveModulationTree (paramTree, kind, unit);

    if (modulation.isValid())
        resetUnitModTree (modulation, kind, unit);

    const auto defaults = state::unitDefaultTree (snapTree, kind, unit);

    if (defaults.isValid())
        copyMatchingProperties (defaults.createCopy(), state::liveUnitTree (paramTree, kind, unit));

    // The reset live unit into "snap1" (whatever snapshot is current), then "snap1" onto the
    // seven others.
    storeUnitSnapshot (kind, unit, 0);
    loadSnapshotRecordsFromTrees (kind, unit, 0, false);

    for (int snapshot = 1; snapshot < state::numSnapshots; ++snapshot)
        copyUnitSnapshot (unitModelOfKind (kind), lfoData, kind, unit, unit, 0, snapshot);
}
