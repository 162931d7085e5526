/*
 * Keeps the pitch sequencer's settings and routes each named host value to its unit, a snapshot
 * field or a step field. setParameter finds the index, first by comparing the few host parameter
 * keys in place and then through the parameter index, and range checks on that number choose the
 * setter. The pitch units have their own header layout, so this model does its own dispatch, but
 * it shares the clock and window fields with the other sequencers. Registration order, the
 * PitchIndex values and the step spans must match.
 */
#include "core/CtrPtchSqData.h"

#include "core/SafeConvert.h"
#include "core/SnapshotRecordCopy.h"

#include <cstring>

namespace
{
// Indices of the header keys, in registration order.
enum PitchIndex
{
    pwrIndex = 1,
    chIndex = 2,
    dirIndex = 3,
    // A two-slot field spans five indices, so goct covers 27..31, tp 32..36 and relbn 38..42.
    goctIndex = 27,
    tpIndex = 32,
    relmodeIndex = 37,
    relbnIndex = 38,
    snpIndex = 43,
    firstStepIndex = 44
};
static_assert (dirIndex + clockWindow::numIndices == goctIndex, "the clock and window keys lie between dir and goct");

// One index for the value plus a source and a depth index per slot: 1 + 2 * 2 = 5, and 1 + 2 * 1 =
// 3 with one slot.
constexpr int twoSlotWidth = 5;
constexpr int oneSlotWidth = 3;
constexpr int twoSlotStepSpan = numSteps * twoSlotWidth;
constexpr int oneSlotStepSpan = numSteps * oneSlotWidth;

// First index of each step field: pch, relpch (two slots), then six one-slot fields.
constexpr int pchFirst = firstStepIndex;
constexpr int relpchFirst = pchFirst + twoSlotStepSpan;
constexpr int oneSlotFirst = relpchFirst + twoSlotStepSpan;
// Used only by the jassert in buildParameterIndex, so release builds do not read it.
[[maybe_unused]] constexpr int lastStepIndex = oneSlotFirst + 6 * oneSlotStepSpan - 1;
} // namespace

const std::array<StepFieldKey, 8> CtrPtchSqData::stepFieldKeys { {
    { "pch", 2 }, { "relpch", 2 }, { "oct", 1 }, { "vel", 1 },
    { "gate", 1 }, { "prob", 1 }, { "slr", 1 }, { "spwr", 1 } } };

void CtrPtchSqData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, msSuffix, mdSuffix);
    builder.addKey ("pwr");
    builder.addKey ("ch");
    registerClockWindowKeys (builder);
    builder.addField ("goct", 2);
    builder.addField ("tp", 2);
    builder.addKey ("relmode");
    builder.addField ("relbn", 2);
    builder.addKey ("snp");

    // The two-slot fields must stay first in stepFieldKeys, because setStepField separates them
    // from the one-slot fields by index alone.
    for (const auto& field : stepFieldKeys)
        builder.addStepField (field.key, field.slots);

    jassert (builder.lastIndex() == lastStepIndex);
}

// The unit's keys that are host parameters, compared in place: host parameter changes arrive on
// the audio thread, where building the key as a new string would allocate.
int CtrPtchSqData::hostParameterIndexOf (const juce::String& name)
{
    constexpr int prefixLength = 6;
    const std::pair<const char*, int> keys[] { { "pwr", pwrIndex }, { "ch", chIndex }, { "snp", snpIndex } };

    for (const auto& [key, index] : keys)
        if (name.length() == prefixLength + (int) std::strlen (key) && name.endsWith (key))
            return index;

    return 0;
}

void CtrPtchSqData::setParameter (const juce::String& name, float x)
{
    int index = hostParameterIndexOf (name);

    // Other names take the slower path, which builds the key as a string.
    if (index == 0)
        index = parameterIndex.indexOf (keyFromName (name));

    if (index == 0)
        return;

    const int unitIndex = unitFromName (name, numUnits - 1);
    auto& unit = units[(size_t) unitIndex];

    if (index == pwrIndex || index == chIndex || index == snpIndex)
    {
        // Unit fields are handled before the snapshot check, so a new snp can still be set when
        // the current one is out of range.
        setUnitField (unit, unitIndex, index, x);
        return;
    }

    const int snapshot = unit.snp;

    // snp is stored unclamped, so this check keeps an invalid selection from indexing past the
    // snapshots; the edit is dropped.
    if (! juce::isPositiveAndBelow (snapshot, numSnapshots))
        return;

    auto& record = unit.snapshots[(size_t) snapshot];

    if (index >= firstStepIndex)
        setStepField (record, index, x);
    else
        setSnapshotField (record, unit, index, x);
}

void CtrPtchSqData::setUnitField (PitchUnitRecord& unit, int unitIndex, int index, float x)
{
    if (index == pwrIndex)
    {
        unit.pwr = nq::isSwitchOn (x);
    }
    else if (index == chIndex)
    {
        unit.ch = juce::jlimit (0, 16, nq::truncateToInt (x));
    }
    else
    {
        unit.snp = nq::truncateToInt (x);
        // The new number is stored first and then published for this unit.
        publishUnitSnapshot (unitIndex, unit.snp);
    }
}

void CtrPtchSqData::setSnapshotField (PitchSnapshotRecord& record, PitchUnitRecord& unit, int index, float x)
{
    // Index 34 is component 2 of tp, as 34 - 32 = 2.
    auto setRecord = [index, x] (IntFieldRecord& field, int first) { setIntFieldComponent (field, index - first, x, 2); };

    // The tests run in ascending index order, each relying on the earlier ones having failed. The
    // flags are passed as references, so a clock change in the header is raised on the unit
    // itself: index 9 becomes offset 6, the sclk value, and sets clockChanged.
    if (index < goctIndex)           setClockWindowField (record, { unit.clockChanged, unit.resyncRequested }, index - dirIndex, x);
    else if (index < tpIndex)        setRecord (record.goct, goctIndex);
    else if (index < relmodeIndex)   setRecord (record.tp, tpIndex);
    else if (index == relmodeIndex)  record.relmode = nq::isSwitchOn (x);
    else                             setRecord (record.relbn, relbnIndex);
}

void CtrPtchSqData::setStepField (PitchSnapshotRecord& record, int index, float x)
{
    if (index < oneSlotFirst)
    {
        const bool isPch = index < relpchFirst;
        // The first index has to be that of the field itself, since the step and component are
        // counted from it.
        const auto where = stepComponentOf (index, isPch ? pchFirst : relpchFirst, 2);
        auto& step = record.steps[(size_t) where.step];
        setIntFieldComponent (isPch ? step.pch : step.relpch, where.component, x, 2);
        return;
    }

    // Each one-slot field fills one span of equal size. The index oneSlotFirst + oneSlotStepSpan
    // gives field 1, the first vel entry, and the next line counts from the start of that span.
    const int field = (index - oneSlotFirst) / oneSlotStepSpan;
    const auto where = stepComponentOf (index, oneSlotFirst + field * oneSlotStepSpan, 1);
    auto& step = record.steps[(size_t) where.step];

    switch (field)
    {
        case 0:  setIntFieldComponent (step.oct, where.component, x, 1); break;
        case 1:  setFloatFieldComponent (step.vel, where.component, x, 1); break;
        case 2:  setFloatFieldComponent (step.gate, where.component, x, 1); break;
        case 3:  setFloatFieldComponent (step.prob, where.component, x, 1); break;
        case 4:  setIntFieldComponent (step.slr, where.component, x, 1); break;
        // Six one-slot fields are registered, so the default is field 5, spwr.
        default: setIntFieldComponent (step.spwr, where.component, x, 1); break;
    }
}

void CtrPtchSqData::copySnapshot (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot)
{
    copyUnitSnapshotRecord (units, lock, sourceUnit, destinationUnit, sourceSnapshot, destinationSnapshot);
}
