#pragma once

#include "core/ClockedSeqData.h"

struct OctTpStepRecord
{
    IntFieldRecord stp { 0 };   // step transpose
    IntFieldRecord soct { 2 };  // step octave, 2 = no shift
    FloatFieldRecord prob { 100.0f };
    IntFieldRecord spwr { 1 };
};

struct OctTpSnapshotRecord : ClockWindowHeader
{
    std::array<OctTpStepRecord, numSteps> steps;
};

using OctTpUnitRecord = ClockedUnitRecord<OctTpSnapshotRecord>;

// The octave/transpose sequencer (unit number 13, value names "p4m41_"); it has one unit, so
// the unit digit of a name is not read.
class CtrOctSqData : public ClockedSeqData<OctTpUnitRecord, 1>
{
public:
    void buildParameterIndex() override;

    // The step fields in loader order.
    static const std::array<StepFieldKey, 4> stepFieldKeys;

private:
    int unitOfName (const juce::String&) const override { return 0; }
    void setOwnSnapshotField (OctTpSnapshotRecord& record, int index, float x) override;
};
