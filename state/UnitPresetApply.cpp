#include "core/NqMarlov3AudioProcessor.h"
#include "core/SafeConvert.h"
#include "state/StateTreePaths.h"
#include "state/StepWindow.h"
#include "state/UnitPresetNames.h"

using namespace unitpreset;

namespace
{
bool holdsAnyNameOf (const juce::ValueTree& presetNode, const juce::String& prefix, const juce::ValueTree& liveUnit)
{
    for (int i = 0; i < presetNode.getNumProperties(); ++i)
        if (liveUnit.hasProperty (prefix + presetNode.getPropertyName (i).toString()))
            return true;

    return false;
}

// A unit preset is a "Preset" document made for this kind of unit: it shares names with the
// live unit. One that shares none (another kind's preset, or no unit data at all) would only
// wipe the stored snapshots; another root is no unit preset, whatever it holds.
bool fitsUnit (const juce::ValueTree& preset, const juce::String& prefix, const juce::ValueTree& liveUnit)
{
    if (preset.getType().toString() != "Preset")
        return false;

    if (holdsAnyNameOf (preset.getChildWithName ("mainparams"), prefix, liveUnit))
        return true;

    const auto snapshots = preset.getChildWithName ("snapmain");

    for (int n = 1; n <= numSnapshots; ++n)
        if (holdsAnyNameOf (snapshots.getChildWithName (snapshotName (n)), prefix, liveUnit))
            return true;

    return false;
}
} // namespace

bool NqMarlov3AudioProcessor::applyUnitPresetTree (const juce::ValueTree& preset, int kind, int unit)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A switch queued before would, run afterwards, store the preset's live values over one of
    // the snapshots it brought.
    drainSnapshotQueue();
    const juce::ScopedValueSetter<bool> bulkEdit (bulkTreeEditRunning, true);

    if (! stepops::isValidUnit (kind, unit)
        || ! fitsUnit (preset, units::keyPrefix (kind, unit), state::liveUnitTree (paramTree, kind, unit)))
        return false;

    const int current = currentPresetSnapshot (kind, unit) + 1;
    applyPresetLiveValues (preset, kind, unit, current);
    applyPresetSnapshots (preset, kind, unit);
    applyPresetModulators (preset, kind, unit);
    return true;
}

void NqMarlov3AudioProcessor::applyPresetLiveValues (const juce::ValueTree& preset, int kind, int unit, int current)
{
    auto liveUnit = state::liveUnitTree (paramTree, kind, unit);
    auto source = preset.getChildWithName ("snapmain").getChildWithName (snapshotName (current));

    if (source.getNumProperties() == 0)
    {
        const auto defaults = state::unitSnapshotContainer (snapTree, kind, unit).getChildWithName ("snapdef");
        source = withPrefixCut (defaults, snapshotName (current), unitPrefixLength);
    }

    const auto prefix = units::keyPrefix (kind, unit);

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);
        const juce::Identifier liveName (prefix + name.toString());

        if (liveUnit.hasProperty (liveName))
            liveUnit.setProperty (liveName, source[name], nullptr);
    }
}

void NqMarlov3AudioProcessor::applyPresetSnapshots (const juce::ValueTree& preset, int kind, int unit)
{
    const auto presetSnapshots = preset.getChildWithName ("snapmain");
    const auto storedUnit = state::unitSnapshotContainer (snapTree, kind, unit);

    if (! presetSnapshots.isValid() || ! storedUnit.isValid())
        return;

    const auto prefix = units::keyPrefix (kind, unit);

    for (int n = 1; n <= numSnapshots; ++n)
    {
        const auto presetSnapshot = presetSnapshots.getChildWithName (snapshotName (n));
        auto stored = storedUnit.getChildWithName (snapshotName (n));

        if (presetSnapshot.getNumProperties() > 0 && stored.isValid())
            stored.copyPropertiesFrom (withPrefixAdded (presetSnapshot, snapshotName (n), prefix), nullptr);
    }

    // The snapshot the unit is on plays the live values just set, also when the preset brought
    // no such snapshot and its stored one keeps older values.
    rebuildUnitRecords (kind, unit);
}

void NqMarlov3AudioProcessor::applyPresetModulators (const juce::ValueTree& preset, int kind, int unit)
{
    const auto liveModulators = state::liveModulationTree (paramTree, kind, unit);
    const auto presetModulators = preset.getChildWithName ("modmain");

    for (int m = 1; m <= state::numModulators; ++m)
    {
        const auto live = liveModulators.getChildWithName (modulatorName (m));
        const auto presetModulator = presetModulators.getChildWithName (modulatorName (m));

        if (live.isValid() && presetModulator.getNumProperties() > 0)
            copyMatchingProperties (withPrefixAdded (presetModulator, modulatorName (m), units::modulatorPrefix (kind, unit, m)),
                                    live);
    }
}
