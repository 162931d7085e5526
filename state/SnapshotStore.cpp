/*
 * Copies a unit's live values from paramTree into one of its stored snapshots in snapTree, unit
 * properties under their full keys and modulator fields without their prefix. Only trees are
 * written here, so a caller that needs the model's record to follow must reload it afterwards, as
 * initialiseUnit does. Parts missing on either side are skipped.
 */
#include "core/NqParamBase.h"

#include "state/StateTreePaths.h"

namespace
{
// Modulator snapshots hold the bare field: "p6m113_kfr" is stored as "kfr".
constexpr int modulatorPrefixLength = 7;

void storeModulator (const juce::ValueTree& live, juce::ValueTree snapshot)
{
    for (int i = 0; i < live.getNumProperties(); ++i)
    {
        const auto name = live.getPropertyName (i).toString();

        // A name without a field after the prefix would become an empty, unsavable attribute.
        if (name.length() > modulatorPrefixLength)
            snapshot.setProperty (name.substring (modulatorPrefixLength), live[live.getPropertyName (i)], nullptr);
    }
}
} // namespace

void NqParamBase::storeUnitSnapshot (int kind, int unit, int snapshot)
{
    const juce::ScopedLock sl (stateTreeLock);

    auto storedUnit = state::unitSnapshotContainer (snapTree, kind, unit).getChildWithName (state::snapshotName (snapshot));
    const auto liveUnit = state::liveUnitTree (paramTree, kind, unit);

    // copyPropertiesFrom also removes stored properties that the live unit lacks, whereas
    // storeModulator adds or overwrites and removes nothing.
    if (storedUnit.isValid() && liveUnit.isValid())
        storedUnit.copyPropertiesFrom (liveUnit, nullptr);

    const auto storedModulators = state::modulatorSnapshotTree (snapTree, kind, unit, snapshot);
    const auto liveModulators = state::liveModulationTree (paramTree, kind, unit);

    if (! storedModulators.isValid() || ! liveModulators.isValid())
        return;

    for (int m = 1; m <= state::numModulators; ++m)
    {
        // "mod1" in the live tree pairs with "unit1" in the snapshot.
        const auto live = liveModulators.getChildWithName ("mod" + juce::String (m));
        const auto stored = storedModulators.getChildWithName ("unit" + juce::String (m));

        if (live.isValid() && stored.isValid())
            storeModulator (live, stored);
    }
}
