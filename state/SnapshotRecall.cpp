/*
 * Brings a stored snapshot back into the live trees, the unit's values first and its modulators
 * after them. A source without values gives way to the defaults, decided separately for the unit
 * and for each modulator. The tree lock is held and the bulk edit flag set for the whole recall,
 * and the flag gets its former value back at the end.
 */
#include "core/NqParamBase.h"

#include "state/StateTreePaths.h"

namespace
{
// A modulator snapshot names its values without the modulator prefix ("kfr"); the live
// modulator with it (p6m113_kfr).
juce::ValueTree withModulatorPrefix (const juce::ValueTree& bareValues, const juce::String& prefix)
{
    juce::ValueTree prefixed ("temp");

    for (int i = 0; i < bareValues.getNumProperties(); ++i)
    {
        const auto name = bareValues.getPropertyName (i);
        prefixed.setProperty (prefix + name.toString(), bareValues[name], nullptr);
    }

    return prefixed;
}
} // namespace

void NqParamBase::recallUnitSnapshot (int kind, int unit, int snapshot)
{
    const juce::ScopedLock sl (stateTreeLock);
    const juce::ScopedValueSetter<bool> bulkEdit (bulkTreeEditRunning, true);

    // A snapshot never stored recalls the unit's defaults; the snapshot itself stays empty.
    auto source = state::unitSnapshotContainer (snapTree, kind, unit).getChildWithName (state::snapshotName (snapshot));

    if (! source.isValid() || source.getNumProperties() == 0)
        source = state::unitDefaultTree (snapTree, kind, unit).createCopy();

    if (source.isValid())
        copyMatchingProperties (source, state::liveUnitTree (paramTree, kind, unit));

    const auto liveModulators = state::liveModulationTree (paramTree, kind, unit);
    const auto storedModulators = state::modulatorSnapshotTree (snapTree, kind, unit, snapshot);

    // Without both trees the recall ends here, with the unit's values already handled and the
    // modulators as they were.
    if (! liveModulators.isValid() || ! storedModulators.isValid())
        return;

    for (int m = 1; m <= state::numModulators; ++m)
    {
        auto stored = storedModulators.getChildWithName ("unit" + juce::String (m));

        if (! stored.isValid())
            continue;

        // Only the local handle is pointed at the defaults, so the stored modulator stays empty.
        // The default values get their prefix below like stored ones.
        if (stored.getNumProperties() == 0)
            stored = state::defaultModulatorTree (snapTree);

        const auto values = withModulatorPrefix (stored, units::modulatorPrefix (kind, unit, m));
        copyMatchingProperties (values, liveModulators.getChildWithName ("mod" + juce::String (m)));
    }
}
