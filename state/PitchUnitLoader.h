#pragma once

#include "core/CtrPtchSqData.h"

#include <juce_data_structures/juce_data_structures.h>

// Refills the pitch model's snapshot records from the stored snapshots in "snapmain". `unit` is
// 0..3 for one unit or 4 for all four; any other value loads nothing. A missing unit tree leaves
// its records as they were. A snapshot tree that is missing or has no properties loads what its
// recall shows, the unit's "snapdef"; a value the tree lacks takes its default.
void loadPitchUnitsFromTree (CtrPtchSqData& model, juce::ValueTree snapshotTree, int unit);

// Reads one snapshot's values (named with `prefix`, "p1m11_") from a stored snapshot or a live
// unit tree; a value the tree lacks takes its default.
void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, PitchSnapshotRecord& record);
