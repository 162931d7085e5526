#pragma once

#include "core/CtrCcRackData.h"
#include "core/CtrCcSqData.h"
#include "core/CtrOctSqData.h"
#include "core/CtrPrmSqData.h"

#include <juce_data_structures/juce_data_structures.h>

// Refill the snapshot records of the parameter, CC, octave/transpose and CC-rack models from
// the stored snapshots in "snapmain". `unit` is one unit of the kind, or the number of units
// (4, or 2 for the racks) for all of them; any other value loads nothing. A missing unit tree
// leaves its records as they were; a snapshot tree that is missing or has no properties loads
// what its recall shows, the unit's "snapdef"; a value the tree lacks takes its default. The CC output fields and the
// rack knobs' channels are not stored and keep their values.
void loadParamUnitsFromTree (CtrPrmSqData& model, juce::ValueTree snapshotTree, int unit);
void loadCcUnitsFromTree (CtrCcSqData& model, juce::ValueTree snapshotTree, int unit);
void loadOctTpUnitFromTree (CtrOctSqData& model, juce::ValueTree snapshotTree);
void loadCcRackUnitsFromTree (CtrCcRackData& model, juce::ValueTree snapshotTree, int unit);

// Read one snapshot's values (named with the unit's prefix) from a stored snapshot or a live unit
// tree into `record`; fields the tree does not hold keep their values, as above.
void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, ParamSnapshotRecord& record);
void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, CcSnapshotRecord& record);
void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, OctTpSnapshotRecord& record);
void readSnapshotRecord (const juce::ValueTree& tree, const juce::String& prefix, CcRackSnapshotRecord& record);
