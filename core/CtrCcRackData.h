#pragma once

#include "core/FieldRecord.h"
#include "core/SeqDataBase.h"
#include "core/SnapshotRecordCopy.h"

struct CcRackKnobRecord
{
    RelaxedAtomic<bool> kpwr { true };
    RelaxedAtomic<int32_t> ktarcc { 0 };
    RelaxedAtomic<int32_t> kch { 0 };
    RelaxedAtomic<float> kmin { 0.0f };
    RelaxedAtomic<float> kmax { 127.0f };
    FloatFieldRecord kval { 0.0f };
};

struct CcRackSnapshotRecord
{
    static constexpr int numKnobs = 8;
    std::array<CcRackKnobRecord, numKnobs> knobs;
};

struct CcRackUnitRecord
{
    using SnapshotRecord = CcRackSnapshotRecord;

    RelaxedAtomic<bool> pwr { true };
    RelaxedAtomic<int32_t> snp { 0 };
    RelaxedAtomic<int32_t> pendingSnapshot { -1 };
    std::array<CcRackSnapshotRecord, numSnapshots> snapshots;
};

// The two CC racks (unit numbers 14 and 15, value names "p5m51_", "p5m52_"): eight knobs per
// snapshot instead of steps, and no clock. Knob names end in the knob number 1..8.
class CtrCcRackData : public SeqDataBase
{
public:
    static constexpr int numUnits = 2;

    void buildParameterIndex() override;
    void setParameter (const juce::String& name, float x) override;
    void copySnapshot (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot) override;

    std::array<CcRackUnitRecord, numUnits> units;

    // The knob fields in loader order (their "slots" are the modulation slots of each knob).
    static const std::array<StepFieldKey, 5> stepFieldKeys;

private:
    void setKnobField (CcRackUnitRecord& unit, const juce::String& name, float x) const;
    void setKnobModulation (CcRackUnitRecord& unit, const juce::String& name, float x) const;

    ParameterIndex parameterIndex;
};
