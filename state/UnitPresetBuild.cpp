#include "core/NqMarlov3AudioProcessor.h"
#include "core/SafeConvert.h"
#include "state/StateTreePaths.h"
#include "state/StepWindow.h"
#include "state/UnitPresetNames.h"

using namespace unitpreset;

int NqMarlov3AudioProcessor::currentPresetSnapshot (int kind) const
{
    // Only pitch units have a snapshot parameter; the others are taken to be on their first.
    if (kind != stepops::pitchKind)
        return 0;

    return juce::jlimit (0, numSnapshots - 1, nq::truncateToInt (getParameterValue (pitchSnapshotParameter[0])));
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
        storeUnitSnapshot (kind, unit, currentPresetSnapshot (kind));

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
