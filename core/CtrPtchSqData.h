#pragma once

#include "core/ClockWindowHeader.h"
#include "core/FieldRecord.h"
#include "core/SeqDataBase.h"

#include <array>

struct PitchStepRecord
{
    IntFieldRecord pch { 0 };
    IntFieldRecord relpch { 0 };
    IntFieldRecord oct { 2 };
    FloatFieldRecord vel { 100.0f };
    FloatFieldRecord gate { 50.0f };
    FloatFieldRecord prob { 100.0f };
    IntFieldRecord slr { 0 };
    IntFieldRecord spwr { 1 };
};

struct PitchSnapshotRecord : ClockWindowHeader
{
    RelaxedAtomic<bool> relmode { false };
    // 49 (MIDI note 48 + 1) is what a new unit tree holds, so a fresh instance plays what it shows.
    IntFieldRecord relbn { 49 };
    IntFieldRecord goct { 0 };
    IntFieldRecord tp { 0 };
    std::array<PitchStepRecord, numSteps> steps;
};

struct PitchUnitRecord
{
    RelaxedAtomic<int32_t> snp { 0 };
    RelaxedAtomic<int32_t> pendingSnapshot { -1 };
    RelaxedAtomic<int32_t> ch { 0 };
    RelaxedAtomic<bool> pwr { true };
    RelaxedAtomic<bool> resyncRequested { false };
    RelaxedAtomic<bool> clockChanged { false };
    std::array<PitchSnapshotRecord, numSnapshots> snapshots;
};

// The four pitch-sequencer units (unit numbers 1..4, value names "p1m11_".."p1m14_").
class CtrPtchSqData : public SeqDataBase
{
public:
    static constexpr int numUnits = 4;

    CtrPtchSqData() = default;

    void buildParameterIndex() override;
    void setParameter (const juce::String& name, float x) override;
    void copySnapshot (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot) override;

    std::array<PitchUnitRecord, numUnits> units;

    // The step fields in loader order, the same for every unit.
    static const std::array<StepFieldKey, 8> stepFieldKeys;

private:
    void setUnitField (PitchUnitRecord& unit, int unitIndex, int index, float x);
    static int hostParameterIndexOf (const juce::String& name);
    static void setSnapshotField (PitchSnapshotRecord& record, PitchUnitRecord& unit, int index, float x);
    static void setStepField (PitchSnapshotRecord& record, int index, float x);

    ParameterIndex parameterIndex;
};
