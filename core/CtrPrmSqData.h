#pragma once

#include "core/ClockedSeqData.h"

struct ParamStepRecord
{
    FloatFieldRecord sval { 0.0f };
    RelaxedAtomic<int32_t> emenu { 0 };
    FloatFieldRecord prob { 100.0f };
    IntFieldRecord spwr { 1 };
};

struct ParamSnapshotRecord : ClockWindowHeader
{
    // Target switches 1..4.
    std::array<RelaxedAtomic<bool>, 4> tar { { true, false, false, false } };
    std::array<ParamStepRecord, numSteps> steps;
};

using ParamUnitRecord = ClockedUnitRecord<ParamSnapshotRecord>;

// The four parameter-sequencer units (unit numbers 5..8, value names "p2m21_".."p2m24_").
class CtrPrmSqData : public ClockedSeqData<ParamUnitRecord, 4>
{
public:
    void buildParameterIndex() override;

    // The step fields in loader order, the same for every unit.
    static const std::array<StepFieldKey, 4> stepFieldKeys;

private:
    void setOwnSnapshotField (ParamSnapshotRecord& record, int index, float x) override;
};
