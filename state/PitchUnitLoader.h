#pragma once

#include "core/CtrPtchSqData.h"

#include <juce_data_structures/juce_data_structures.h>

// Refills the pitch model's snapshot records from the stored snapshots in "snapmain". `unit` is
// 0..3 for one unit or 4 for all four; any other value loads nothing. A missing unit tree, or a
// snapshot tree that is missing or has no properties, leaves its records as they were; a stored
// snapshot that lacks a value gives that value its default.
void loadPitchUnitsFromTree (CtrPtchSqData& model, juce::ValueTree snapshotTree, int unit);
