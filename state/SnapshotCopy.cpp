/*
 * Copies one stored snapshot onto another, in the same unit or another of its kind, and keeps
 * three places in step: the snapshot trees, the unit's data model and the modulation records. An
 * empty source is first filled from defaults, and a source that is current takes in the live
 * values. Then the trees are written, a current destination is recalled to the live unit, and the
 * model and the modulation records follow.
 */
#include "core/NqParamBase.h"

#include "core/LfoData.h"
#include "core/SafeConvert.h"
#include "core/SeqDataBase.h"
#include "state/StateTreePaths.h"

namespace
{
// Unit values carry a six-character unit prefix ("p1m11_").
constexpr int unitPrefixLength = 6;

// Passed by value, but a JUCE `ValueTree` is a handle to shared data, so the fill reaches the
// stored snapshot itself.
void fillEmptySnapshotFromDefault (juce::ValueTree snapshot, const juce::ValueTree& defaults)
{
    if (snapshot.getNumProperties() == 0 && defaults.isValid())
        snapshot.copyPropertiesFrom (defaults, nullptr);
}

// Stored modulators without a first modulator stand for the default modulator in every slot.
void fillEmptyModulatorsFromDefault (const juce::ValueTree& storedModulators, const juce::ValueTree& defaultModulator)
{
    // The first modulator decides for all: if it has no values, whatever the others hold is
    // replaced by the default, or cleared when there is no default.
    const auto first = storedModulators.getChildWithName ("unit1");

    if (first.isValid() && first.getNumProperties() > 0)
        return;

    for (int m = 1; m <= state::numModulators; ++m)
    {
        auto stored = storedModulators.getChildWithName ("unit" + juce::String (m));

        if (! stored.isValid())
            continue;

        if (defaultModulator.isValid())
            stored.copyPropertiesFrom (defaultModulator, nullptr);
        else
            stored.removeAllProperties (nullptr);
    }
}
} // namespace

void NqParamBase::copyPropertiesWithPrefix (const juce::ValueTree& source, juce::ValueTree& destination,
                                            const juce::String& newPrefix)
{
    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);
        // "p1m11_oct" loses its first six characters and becomes the new prefix plus "oct".
        // Destination properties that the source lacks stay as they are.
        destination.setProperty (newPrefix + name.toString().substring (unitPrefixLength), source[name], nullptr);
    }
}

int NqParamBase::currentSnapshotOf (NqDataModelBase& unitModel, int kind, int unit) const
{
    if (! juce::isPositiveAndBelow (kind, units::numKinds) || ! juce::isPositiveAndBelow (unit, 4))
        return -1;

    // The parameter is asked first, and the model's own value only for a unit without one. If
    // neither exists the result is -1, which equals no snapshot number from 0 up.
    const int parameter = snapshotParameterByUnit[(size_t) kind][(size_t) unit];

    if (parameter != noSnapshotParameter)
        return nq::truncateToInt (getParameterValue (parameter));

    if (auto* model = dynamic_cast<SeqDataBase*> (&unitModel))
        return (int) model->getUnitSnapshotValue (unit).getValue();

    return -1;
}

void NqParamBase::copyUnitSnapshot (NqDataModelBase& unitModel, LfoData& lfoData, int kind, int sourceUnit,
                                    int destinationUnit, int sourceSnapshot, int destinationSnapshot)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A switch still queued would otherwise, after this copy, store the old snapshot's live
    // values into the new current one.
    drainSnapshotQueue();

    auto source = state::unitSnapshotContainer (snapTree, kind, sourceUnit).getChildWithName (state::snapshotName (sourceSnapshot));
    auto destination = state::unitSnapshotContainer (snapTree, kind, destinationUnit)
                           .getChildWithName (state::snapshotName (destinationSnapshot));

    if (! source.isValid() || ! destination.isValid())
        return;

    const auto sourceModulators = state::modulatorSnapshotTree (snapTree, kind, sourceUnit, sourceSnapshot);
    auto destinationModulators = state::modulatorSnapshotTree (snapTree, kind, destinationUnit, destinationSnapshot);
    const bool withModulators = sourceModulators.isValid() && destinationModulators.isValid();

    // This fills the stored source too, not only the copy. It runs before the live values are
    // stored, so those have the last word.
    fillEmptySnapshotFromDefault (source, state::unitDefaultTree (snapTree, kind, sourceUnit));

    if (withModulators)
        fillEmptyModulatorsFromDefault (sourceModulators, state::defaultModulatorTree (snapTree));

    // From the current snapshot: the live values, also those not yet stored.
    if (currentSnapshotOf (unitModel, kind, sourceUnit) == sourceSnapshot)
        storeUnitSnapshot (kind, sourceUnit, sourceSnapshot);

    // Within one unit the prefix in the property names is already right; another unit needs its
    // own.
    if (sourceUnit == destinationUnit)
        destination.copyPropertiesFrom (source, nullptr);
    else
        copyPropertiesWithPrefix (source, destination, units::keyPrefix (kind, destinationUnit));

    // Modulator snapshots name their values without a prefix, so the whole tree can be copied with
    // no renaming.
    if (withModulators)
        destinationModulators.copyPropertiesAndChildrenFrom (sourceModulators, nullptr);

    // Onto the current snapshot: the live unit shows the new content at once.
    if (currentSnapshotOf (unitModel, kind, destinationUnit) == destinationSnapshot)
        recallUnitSnapshot (kind, destinationUnit, destinationSnapshot);

    unitModel.copySnapshot (sourceUnit, destinationUnit, sourceSnapshot, destinationSnapshot);

    // The modulator records follow their trees: without both, the destination keeps its own.
    if (withModulators)
        lfoData.copyModulationSnapshot (kind, sourceUnit, destinationUnit, sourceSnapshot, destinationSnapshot);
}
