#pragma once

#include "gui/unbuilt/CenterCcSeq_CtrlPanel1.h"
#include "gui/unbuilt/CenterSeqKindPanel.h"
#include "gui/unbuilt/OtherKindStepUnits.h"

// The editor of one CC unit: 32 controller values, each shown as what it sends once mapped
// between the unit's output minimum and maximum.
class NqMARLOv3_CenterCcSeqPanel : public CenterSeqKindPanel<CenterCcSeq_StepUnit, CenterCcSeq_CtrlPanel1>
{
public:
    NqMARLOv3_CenterCcSeqPanel (int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree, LfoData* lfo,
                                juce::ValueTree guiState,
        const Marlov3GlobalData* stepSource = nullptr);
    ~NqMARLOv3_CenterCcSeqPanel() override;

    void attachHostParameters (juce::AudioProcessorValueTreeState& state) override;
    // The LED strip stays as it was: the engine clears a switched-off unit's step itself.
    void setUnitEnabled (bool enabled) override { enableUnitControls (enabled); }
    void pushOutputRange();
};
