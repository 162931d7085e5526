#include "core/NqMarlov3AudioProcessor.h"
#include "core/SafeConvert.h"
#include "state/StateTreePaths.h"
#include "state/StepWindow.h"
#include "state/UnitPresetNames.h"

using namespace unitpreset;

int NqMarlov3AudioProcessor::currentPresetSnapshot (int kind, int unit)
{
    // Only pitch units have a snapshot parameter; the others are on the snapshot their record
    // plays (the first, as long as nothing switches them).
    const int snapshot = kind == stepops::pitchKind ? nq::truncateToInt (getParameterValue (pitchSnapshotParameter[0]))
                                                    : recordSnapshotOf (kind, unit);
    return juce::jlimit (0, numSnapshots - 1, snapshot);
}

void NqMarlov3AudioProcessor::buildUnitPresetTree (juce::ValueTree& preset, int kind, int unit)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A switch still queued would otherwise store the old snapshot's live values into the new one.
    drainSnapshotQueue();

    if (! stepops::isValidUnit (kind, unit))
        return;

    const auto liveUnit = state::liveUnitTree (paramTree, kind, unit);

    if (liveUnit.isValid())
        preset.appendChild (withPrefixCut (liveUnit, "mainparams", unitPrefixLength), nullptr);

    const auto storedUnit = state::unitSnapshotContainer (snapTree, kind, unit);

    if (storedUnit.isValid())
    {
        // The preset's copy of the current snapshot then matches the live unit.
        storeUnitSnapshot (kind, unit, currentPresetSnapshot (kind, unit));

        juce::ValueTree snapshots ("snapmain");

        for (int n = 1; n <= numSnapshots; ++n)
            snapshots.appendChild (withPrefixCut (storedUnit.getChildWithName (snapshotName (n)), snapshotName (n),
                                                  unitPrefixLength), nullptr);

        preset.appendChild (snapshots, nullptr);
    }

    const auto liveModulators = state::liveModulationTree (paramTree, kind, unit);
    juce::ValueTree modulators ("modmain");

    for (int m = 1; m <= state::numModulators; ++m)
        modulators.appendChild (withPrefixCut (liveModulators.getChildWithName (modulatorName (m)), modulatorName (m),
                                               modulatorPrefixLength), nullptr);

    preset.appendChild (modulators, nullptr);
}
