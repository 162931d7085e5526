#pragma once

#include "core/ClockedUnitRecords.h"
#include "core/SafeConvert.h"
#include "core/SeqDataBase.h"
#include "core/SnapshotRecordCopy.h"

// The common part of the parameter, CC and octave/transpose models: the unit fields, the clock
// and window header (indices 1..26) and the name dispatch. Each model adds its own keys from
// index 27 on.
template <typename UnitRecord, int NumUnits>
class ClockedSeqData : public SeqDataBase
{
public:
    using SnapshotRecord = typename UnitRecord::SnapshotRecord;
    static constexpr int numUnits = NumUnits;

    void setParameter (const juce::String& name, float x) final
    {
        const int index = parameterIndex.indexOf (keyFromName (name));

        if (index == 0)
            return;

        const int unitIndex = unitOfName (name);
        auto& unit = units[(size_t) unitIndex];

        if (index == pwrIndex)
        {
            unit.pwr = nq::isSwitchOn (x);
            return;
        }

        if (index == snpIndex)
        {
            unit.snp = nq::truncateToInt (x);
            unit.resyncRequested = true;
            publishUnitSnapshot (unitIndex, unit.snp);
            return;
        }

        if (setOwnUnitField (unit, index, x))
            return;

        const int snapshot = unit.snp;

        if (! juce::isPositiveAndBelow (snapshot, numSnapshots))
            return;

        auto& record = unit.snapshots[(size_t) snapshot];

        if (index < firstOwnIndex)
            setClockWindowField (record, { unit.clockChanged, unit.resyncRequested }, index - dirIndex, x);
        else
            setOwnSnapshotField (record, index, x);
    }

    void copySnapshot (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot) final
    {
        copyUnitSnapshotRecord (units, lock, sourceUnit, destinationUnit, sourceSnapshot, destinationSnapshot);
    }

    std::array<UnitRecord, NumUnits> units;

protected:
    enum HeaderIndex
    {
        pwrIndex = 1,
        dirIndex = 2,
        snpIndex = 26,
        firstOwnIndex = 27
    };
    static_assert (dirIndex + clockWindow::numIndices == snpIndex, "the clock and window keys lie between dir and snp");

    void registerHeaderKeys (ParameterIndexBuilder& builder) const
    {
        builder.addKey ("pwr");
        registerClockWindowKeys (builder);
        builder.addKey ("snp");
        jassert (builder.lastIndex() == snpIndex);
    }

    // The unit a name addresses: the digit at index 4, minus 1, clamped to the model's units.
    virtual int unitOfName (const juce::String& name) const { return unitFromName (name, NumUnits - 1); }

    // A model's own unit field (index 27 on); returns false when the index is not one.
    virtual bool setOwnUnitField (UnitRecord&, int /*index*/, float /*x*/) { return false; }

    // A model's own snapshot field or step field (index 27 on).
    virtual void setOwnSnapshotField (SnapshotRecord& record, int index, float x) = 0;

    ParameterIndex parameterIndex;
};
