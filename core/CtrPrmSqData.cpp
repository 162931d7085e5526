/*
 * Adds four target switches and the step fields of the parameter sequencer to the clocked
 * sequencer model. The base class chooses the unit and snapshot, and the setter here splits the
 * remaining indices into targets (27..30) and steps (31 on).
 */
#include "core/CtrPrmSqData.h"

namespace
{
constexpr int firstTargetIndex = 27;
constexpr int firstStepIndex = 31;
} // namespace

const std::array<StepFieldKey, 4> CtrPrmSqData::stepFieldKeys { { { "sval", 2 }, { "emenu", 0 }, { "prob", 1 }, { "spwr", 1 } } };

void CtrPrmSqData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, msSuffix, mdSuffix);
    registerHeaderKeys (builder);

    for (int target = 1; target <= 4; ++target)
        builder.addKey ("tar" + juce::String (target));

    // Catches a change in the number of target keys that would shift the step indices away from
    // firstStepIndex.
    jassert (builder.lastIndex() + 1 == firstStepIndex);

    for (const auto& field : stepFieldKeys)
        builder.addStepField (field.key, field.slots);
}

void CtrPrmSqData::setOwnSnapshotField (ParamSnapshotRecord& record, int index, float x)
{
    if (index < firstStepIndex)
    {
        // Index 29 is "tar3" and sets tar[2].
        record.tar[(size_t) (index - firstTargetIndex)] = nq::isSwitchOn (x);
        return;
    }

    const auto where = locateStepField (index, firstStepIndex, stepFieldKeys);
    auto& step = record.steps[(size_t) where.step];

    switch (where.field)
    {
        case 0:  setFloatFieldComponent (step.sval, where.component, x, 2); break;
        // Host values count from 1 and the stored choice from 0. There is no clamp, so 0 is stored
        // as -1.
        case 1:  step.emenu = nq::truncateToInt (x) - 1; break;
        case 2:  setFloatFieldComponent (step.prob, where.component, x, 1); break;
        case 3:  setIntFieldComponent (step.spwr, where.component, x, 1); break;
        default: break;
    }
}
