#pragma once

#include "core/ClockedSeqData.h"

struct CcStepRecord
{
    FloatFieldRecord sval { 0.0f };
    FloatFieldRecord prob { 100.0f };
    IntFieldRecord spwr { 1 };
};

struct CcSnapshotRecord : ClockWindowHeader
{
    RelaxedAtomic<int32_t> tarcc { 0 };
    RelaxedAtomic<float> omin { 0.0f };
    RelaxedAtomic<float> omax { 127.0f };
    std::array<CcStepRecord, numSteps> steps;
};

struct CcUnitRecord : ClockedUnitRecord<CcSnapshotRecord>
{
    RelaxedAtomic<int32_t> ch { 0 };  // 0..16, 0 = the global channel
};

// The four CC-sequencer units (unit numbers 9..12, value names "p3m31_".."p3m34_").
class CtrCcSqData : public ClockedSeqData<CcUnitRecord, 4>
{
public:
    void buildParameterIndex() override;

    // The step fields in loader order, the same for every unit.
    static const std::array<StepFieldKey, 3> stepFieldKeys;

private:
    bool setOwnUnitField (CcUnitRecord& unit, int index, float x) override;
    void setOwnSnapshotField (CcSnapshotRecord& record, int index, float x) override;
};
