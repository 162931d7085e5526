/*
 * Adds four step fields to the clocked sequencer model for octave and transpose. With no other
 * keys of its own, its steps start directly at firstOwnIndex, after the shared header.
 */
#include "core/CtrOctSqData.h"

const std::array<StepFieldKey, 4> CtrOctSqData::stepFieldKeys { { { "stp", 2 }, { "soct", 1 }, { "prob", 1 }, { "spwr", 1 } } };

void CtrOctSqData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, msSuffix, mdSuffix);
    registerHeaderKeys (builder);

    for (const auto& field : stepFieldKeys)
        builder.addStepField (field.key, field.slots);
}

void CtrOctSqData::setOwnSnapshotField (OctTpSnapshotRecord& record, int index, float x)
{
    const auto where = locateStepField (index, firstOwnIndex, stepFieldKeys);
    auto& step = record.steps[(size_t) where.step];

    // The case numbers are positions in stepFieldKeys, and the last argument repeats that field's
    // slot count; change them together.
    switch (where.field)
    {
        case 0:  setIntFieldComponent (step.stp, where.component, x, 2); break;
        case 1:  setIntFieldComponent (step.soct, where.component, x, 1); break;
        case 2:  setFloatFieldComponent (step.prob, where.component, x, 1); break;
        case 3:  setIntFieldComponent (step.spwr, where.component, x, 1); break;
        default: break;
    }
}
