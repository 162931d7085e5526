/*
 * Fills the modulator records of the model from the stored snapshots in the state tree. For each
 * unit and snapshot, storedModulatorsOrDefaults first builds a complete set of modulator trees,
 * taking the default modulator where nothing is stored, and loadModulatorSetFromTree then turns
 * that set into records. The stored form uses bare field names, and liveModulatorsAsStored brings
 * a unit's live, prefixed modulators into the same form. The builders return new trees and leave
 * their sources unchanged.
 */
#include "state/ModulationSnapshotLoader.h"

#include "core/SafeConvert.h"
#include "core/TreeValues.h"
#include "state/StateTreePaths.h"

namespace
{
// A live modulator names its values with the prefix "p6m113_"; a stored one holds the bare field.
constexpr int modulatorPrefixLength = 7;

// Indices count from 0 and child names from 1, so index 0 is "unit1".
juce::Identifier modulatorChildName (int modulatorIndex)
{
    return "unit" + juce::String (modulatorIndex + 1);
}

int readInt (const juce::ValueTree& tree, const char* key, int defaultValue = 0)
{
    return nq::readIntProperty (tree, key, defaultValue);
}

// A missing value reads as 0, and one outside the range moves to the nearer end: with a maximum of
// 2, a stored 7 becomes 2 and -1 becomes 0.
int readClampedInt (const juce::ValueTree& tree, const char* key, int maximum)
{
    return juce::jlimit (0, maximum, readInt (tree, key));
}

float readFloat (const juce::ValueTree& tree, const juce::String& key, float defaultValue)
{
    return nq::toFiniteFloat (nq::readDoubleProperty (tree, key, (double) defaultValue));
}

// Reads a knob's value from `key` and its two slots from `key` + suffix + slot number, with the
// suffixes taken from the model. The type of the default chooses the reader at compile time, so 8
// makes an integer knob and 0.5f a float one; passing a default of the wrong type would not match
// the record.
template <typename T>
void readKnob (const LfoData& model, const juce::ValueTree& tree, FieldRecord<T>& knob, const char* key, T defaultValue)
{
    const juce::String name (key);
    auto source = [&] (int slot) { return nq::readIntProperty (tree, name + model.slotSuffixSource + juce::String (slot), 0); };
    auto depth = [&] (int slot) { return readFloat (tree, name + model.slotSuffixDepth + juce::String (slot), 0.0f); };

    if constexpr (std::is_same_v<T, float>)
        knob.value = readFloat (tree, name, defaultValue);
    else
        knob.value = nq::readIntProperty (tree, name, defaultValue);

    knob.source1 = source (1);
    knob.depth1 = depth (1);
    knob.source2 = source (2);
    knob.depth2 = depth (2);
    // Comes last, when the sources and depths of both slots hold their new values.
    knob.recomputeActive (LfoData::knobSlots);
}

// Every field is assigned, from the tree or from its default, so nothing of the previous record's
// fields listed here survives a load. With an empty tree the switches are off and the menus at 0.
void loadModulator (const LfoData& model, const juce::ValueTree& tree, ModulatorRecord& record)
{
    record.power = readInt (tree, "pwr") > 0;
    record.mode = readClampedInt (tree, "engn", ModulatorRecord::maxMode);
    record.sahMode = readClampedInt (tree, "bsahm", ModulatorRecord::maxSahMode);
    record.waveform = readClampedInt (tree, "bwf", ModulatorRecord::maxWaveform);
    record.clockType = readClampedInt (tree, "clktyp", 2);
    record.sync = readInt (tree, "csync") > 0;
    record.bipolar = readInt (tree, "bbi") > 0;
    record.phaseInvert = readInt (tree, "bphi") > 0;
    record.exponent = readInt (tree, "bexp") > 0;
    record.saturate = readInt (tree, "bsat") > 0;

    // The synced rate is kept as read; the engine treats an index outside its table itself.
    readKnob (model, tree, record.ksr, "ksr", 8);
    readKnob (model, tree, record.kfr, "kfr", 0.5f);
    readKnob (model, tree, record.kph, "kph", 0.0f);
    readKnob (model, tree, record.kos, "kos", 0.5f);
    readKnob (model, tree, record.ksm, "ksm", 0.0f);
    readKnob (model, tree, record.klv, "klv", 1.0f);

    // Without stored weights, "prb1" reads as 1 and the others as 0, so the weights never all
    // default to zero.
    for (int weight = 0; weight < ModulatorRecord::numWeights; ++weight)
        record.prb[(size_t) weight] = readFloat (tree, "prb" + juce::String (weight + 1), weight == 0 ? 1.0f : 0.0f);

    // Set on every load, without comparing the new weights with the old ones.
    record.probabilityChanged = true;
}
} // namespace

void loadModulatorSetFromTree (LfoData& model, juce::ValueTree snapshotTree, ModulatorSet& set)
{
    // A missing child gives an invalid tree, which reads as having no properties, so that
    // modulator is reset to the defaults in loadModulator and not skipped.
    for (int m = 0; m < LfoData::numModulators; ++m)
        loadModulator (model, snapshotTree.getChildWithName (modulatorChildName (m)), set[(size_t) m]);
}

juce::ValueTree storedModulatorsOrDefaults (const juce::ValueTree& storedSnapshot, const juce::ValueTree& defaults)
{
    juce::ValueTree modulators ("snap");

    for (int m = 0; m < LfoData::numModulators; ++m)
    {
        const auto stored = storedSnapshot.getChildWithName (modulatorChildName (m));
        // The properties are copied into a new tree because a ValueTree can have only one parent,
        // and `defaults` may be needed for several modulators.
        juce::ValueTree modulator (modulatorChildName (m));
        // A missing child has no properties either, so one test covers both a missing and an empty
        // modulator.
        modulator.copyPropertiesFrom (stored.getNumProperties() > 0 ? stored : defaults, nullptr);
        modulators.appendChild (modulator, nullptr);
    }

    return modulators;
}

juce::ValueTree liveModulatorsAsStored (const juce::ValueTree& liveModulation)
{
    juce::ValueTree modulators ("snap");

    for (int m = 0; m < LfoData::numModulators; ++m)
    {
        const auto live = liveModulation.getChildWithName ("mod" + juce::String (m + 1));
        juce::ValueTree bare (modulatorChildName (m));

        for (int i = 0; i < live.getNumProperties(); ++i)
        {
            const auto name = live.getPropertyName (i).toString();

            // The prefix has seven characters, so "p6m113_ksr" is stored as "ksr". A name of seven
            // characters or fewer has no field behind the prefix and is left out.
            if (name.length() > modulatorPrefixLength)
                bare.setProperty (name.substring (modulatorPrefixLength), live[live.getPropertyName (i)], nullptr);
        }

        modulators.appendChild (bare, nullptr);
    }

    return modulators;
}

void loadModulationSnapshotsFromTree (LfoData& model, juce::ValueTree tree)
{
    const auto modulatorSnapshots = tree.getChildWithName ("modsnapmain");

    if (! modulatorSnapshots.isValid())
        return;

    // If "moddef" is missing too, the copies made from it are empty and the defaults in
    // loadModulator apply.
    const auto defaults = modulatorSnapshots.getChildWithName ("moddef");

    for (int unitNumber = 1; unitNumber <= LfoData::numUnits; ++unitNumber)
    {
        const auto unitTree = modulatorSnapshots.getChildWithName ("seqmodtree" + juce::String (unitNumber));

        if (! unitTree.isValid())
            continue;

        for (int snapshot = 0; snapshot < numSnapshots; ++snapshot)
        {
            const auto stored = storedModulatorsOrDefaults (unitTree.getChildWithName (state::snapshotName (snapshot)), defaults);
            // Unit numbers start at 1 but the records at 0: "seqmodtree1" fills records[0].
            loadModulatorSetFromTree (model, stored, model.records[(size_t) unitNumber - 1][(size_t) snapshot]);
        }
    }
}
