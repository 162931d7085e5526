#pragma once

#include "gui/unbuilt/CenterParamSeq_CtrlPanel1.h"
#include "gui/unbuilt/CenterSeqKindPanel.h"
#include "gui/unbuilt/OtherKindStepUnits.h"

// The editor of one parameter unit: 32 steps, each a target parameter and a value for it.
class NqMARLOv3_CenterParamSeqPanel : public CenterSeqKindPanel<CenterParamSeq_StepUnit, CenterParamSeq_CtrlPanel1>
{
public:
    NqMARLOv3_CenterParamSeqPanel (int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                                   LfoData* lfo, juce::ValueTree guiState,
        const Marlov3GlobalData* stepSource = nullptr);

    void attachHostParameters (juce::AudioProcessorValueTreeState& state) override;
    void applyControlPage() override;
};
