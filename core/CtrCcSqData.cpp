/*
 * Adds the CC sequencer's own keys to the clocked sequencer model: channel, target CC, output
 * range and the step fields. The base class finds the index, unit and snapshot, then calls the two
 * setters here for indices from 27 on. Key registration, the CcIndex values and the switch cases
 * must agree.
 */
#include "core/CtrCcSqData.h"

namespace
{
enum CcIndex
{
    chIndex = 27,
    tarccIndex = 28,
    ominIndex = 29,
    omaxIndex = 30,
    firstStepIndex = 31
};
} // namespace

const std::array<StepFieldKey, 3> CtrCcSqData::stepFieldKeys { { { "sval", 2 }, { "prob", 1 }, { "spwr", 1 } } };

void CtrCcSqData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, msSuffix, mdSuffix);
    registerHeaderKeys (builder);

    for (auto key : { "ch", "tarcc", "omin", "omax" })
        builder.addKey (key);

    jassert (builder.lastIndex() + 1 == firstStepIndex);

    // Steps are registered field by field in stepFieldKeys order; the case numbers in
    // setOwnSnapshotField are positions in that list.
    for (const auto& field : stepFieldKeys)
        builder.addStepField (field.key, field.slots);
}

bool CtrCcSqData::setOwnUnitField (CcUnitRecord& unit, int index, float x)
{
    if (index != chIndex)
        return false;

    // The channel belongs to the unit, so it is the same for its eight snapshots. Returning true
    // ends the base dispatch before it looks for a snapshot.
    unit.ch = juce::jlimit (0, 16, nq::truncateToInt (x));
    return true;
}

void CtrCcSqData::setOwnSnapshotField (CcSnapshotRecord& record, int index, float x)
{
    switch (index)
    {
        case tarccIndex: record.tarcc = nq::truncateToInt (x); return;
        case ominIndex:  record.omin = x; return;
        case omaxIndex:  record.omax = x; return;
        default:         break;
    }

    const auto where = locateStepField (index, firstStepIndex, stepFieldKeys);
    auto& step = record.steps[(size_t) where.step];

    switch (where.field)
    {
        case 0:  setFloatFieldComponent (step.sval, where.component, x, 2); break;
        case 1:  setFloatFieldComponent (step.prob, where.component, x, 1); break;
        case 2:  setIntFieldComponent (step.spwr, where.component, x, 1); break;
        default: break;
    }
}
