#pragma once

#include "gui/unbuilt/CenterParamSeq_CtrlPanel1.h"
#include "gui/unbuilt/CenterSeqPanelFrame.h"
#include "gui/unbuilt/OtherKindStepUnits.h"

// The editor of one parameter unit: 32 steps, each a target parameter and a value for it.
class NqMARLOv3_CenterParamSeqPanel : public CenterSeqPanelFrame
{
public:
    NqMARLOv3_CenterParamSeqPanel (int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                                   LfoData* lfo, juce::ValueTree guiState);
    ~NqMARLOv3_CenterParamSeqPanel() override;

    void attachHostParameters (juce::AudioProcessorValueTreeState& state) override;
    void refreshColours() override;
    void applyControlPage() override;
    void refreshStepTexts();

    juce::Component& getStepComponent (int step) override { return getStep (step); }
    CenterParamSeq_StepUnit& getStep (int step) { return steps[(size_t) juce::jlimit (0, numSteps - 1, step)]; }

    CenterParamSeq_CtrlPanel1 ctrlPanel1;

private:
    std::array<CenterParamSeq_StepUnit, numSteps> steps;
};
