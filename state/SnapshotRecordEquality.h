#pragma once

#include "core/CtrCcRackData.h"
#include "core/CtrCcSqData.h"
#include "core/CtrOctSqData.h"
#include "core/CtrPrmSqData.h"
#include "core/CtrPtchSqData.h"
#include "core/LfoData.h"

// Whether two snapshot records hold the same settings, field by field (a record holds padding
// and, for modulators, the engine's monitor fields, so bytes cannot be compared).
bool sameRecord (const PitchSnapshotRecord& a, const PitchSnapshotRecord& b);
bool sameRecord (const ParamSnapshotRecord& a, const ParamSnapshotRecord& b);
bool sameRecord (const CcSnapshotRecord& a, const CcSnapshotRecord& b);
bool sameRecord (const OctTpSnapshotRecord& a, const OctTpSnapshotRecord& b);
bool sameRecord (const CcRackSnapshotRecord& a, const CcRackSnapshotRecord& b);
bool sameRecord (const ModulatorRecord& a, const ModulatorRecord& b);
