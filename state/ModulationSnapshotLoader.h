#pragma once

#include "core/LfoData.h"

#include <juce_data_structures/juce_data_structures.h>

// Refills the modulator model's sets from "snapmain" / "modsnapmain" / "seqmodtree" + unit
// number / "snap" + 1..8. Missing trees leave their sets as they were.
void loadModulationSnapshotsFromTree (LfoData& model, juce::ValueTree tree);

// Reads the children "unit1".."unit8" of one snapshot tree into `set`; a missing child leaves its
// record as it was, a missing property gives its default.
void loadModulatorSetFromTree (LfoData& model, juce::ValueTree snapshotTree, ModulatorSet& set);
