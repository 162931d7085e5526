#pragma once

#include "core/LfoData.h"

#include <juce_data_structures/juce_data_structures.h>

// Refills the modulator model's sets from "snapmain" / "modsnapmain" / "seqmodtree" + unit
// number / "snap" + 1..8. A missing "modsnapmain" or unit tree leaves its sets as they were; a
// stored modulator that is missing or holds no values loads the default modulator "moddef", as
// a recall shows it.
void loadModulationSnapshotsFromTree (LfoData& model, juce::ValueTree tree);

// Reads the children "unit1".."unit8" of one snapshot tree into `set`; a missing child or property
// gives its defaults.
void loadModulatorSetFromTree (LfoData& model, juce::ValueTree snapshotTree, ModulatorSet& set);

// The eight modulators a stored snapshot gives, as children "unit1".."unit8": each stored one that
// holds values, otherwise a copy of `defaults` (the default modulator).
juce::ValueTree storedModulatorsOrDefaults (const juce::ValueTree& storedSnapshot, const juce::ValueTree& defaults);

// A unit's live modulators ("mod1".."mod8", prefixed names) as a stored snapshot holds them.
juce::ValueTree liveModulatorsAsStored (const juce::ValueTree& liveModulation);
