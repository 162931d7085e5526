#pragma once

#include "core/CtrCcRackData.h"
#include "core/CtrCcSqData.h"
#include "core/CtrOctSqData.h"
#include "core/CtrPrmSqData.h"

#include <juce_data_structures/juce_data_structures.h>

// Refill the snapshot records of the parameter, CC, octave/transpose and CC-rack models from
// the stored snapshots in "snapmain". `unit` is one unit of the kind, or the number of units
// (4, or 2 for the racks) for all of them; any other value loads nothing. A missing unit tree,
// or a snapshot tree that is missing or has no properties, leaves its records as they were; a
// stored snapshot that lacks a value gives that value its default. The CC output fields and the
// rack knobs' channels are not stored and keep their values.
void loadParamUnitsFromTree (CtrPrmSqData& model, juce::ValueTree snapshotTree, int unit);
void loadCcUnitsFromTree (CtrCcSqData& model, juce::ValueTree snapshotTree, int unit);
void loadOctTpUnitFromTree (CtrOctSqData& model, juce::ValueTree snapshotTree);
void loadCcRackUnitsFromTree (CtrCcRackData& model, juce::ValueTree snapshotTree, int unit);
