#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Lookups in the state trees. Each returns an invalid tree when any step of the path is missing,
// so callers need one validity check and never create anything.
namespace state
{
constexpr int numSnapshots = 8;
constexpr int numModulators = 8;

// "snap" + (snapshot + 1) for snapshot 0..7.
juce::Identifier snapshotName (int snapshot);

// "param" / "seqmain" / unit id.
juce::ValueTree liveUnitTree (const juce::ValueTree& paramTree, int kind, int unitIndex);

// "param" / "modmain" / modulation tree id.
juce::ValueTree liveModulationTree (const juce::ValueTree& paramTree, int kind, int unitIndex);

// "snapmain" / unit id.
juce::ValueTree unitSnapshotContainer (const juce::ValueTree& snapTree, int kind, int unitIndex);

// "snapmain" / unit id / "snapdef": the unit's defaults.
juce::ValueTree unitDefaultTree (const juce::ValueTree& snapTree, int kind, int unitIndex);

// What a snapshot of a unit (its "snapmain" / unit id container) gives when it is recalled or
// loaded: the stored snapshot when it holds values, otherwise the unit's defaults "snapdef"
// (invalid when there are none either).
juce::ValueTree storedSnapshotOrDefaults (const juce::ValueTree& unitContainer, int snapshot);

// "snapmain" / "modsnapmain" / "moddef": the default modulator, bare field names.
juce::ValueTree defaultModulatorTree (const juce::ValueTree& snapTree);

// "snapmain" / "modsnapmain" / "seqmodtree" + (flat unit index + 1) / "snap" + (snapshot + 1).
juce::ValueTree modulatorSnapshotTree (const juce::ValueTree& snapTree, int kind, int unitIndex, int snapshot);
} // namespace state
