#pragma once

#include "gui/unbuilt/CenterOctTpSeq_CtrlPanel1.h"
#include "gui/unbuilt/CenterSeqKindPanel.h"
#include "gui/unbuilt/OtherKindStepUnits.h"

// The editor of the global octave/transpose unit: 32 steps of a transpose and an octave offset.
class NqMARLOv3_CenterOctTpSeqPanel : public CenterSeqKindPanel<CenterOctTpSeq_StepUnit, CenterOctTpSeq_CtrlPanel1>
{
public:
    NqMARLOv3_CenterOctTpSeqPanel (int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                                   LfoData* lfo, juce::ValueTree guiState,
        const Marlov3GlobalData* stepSource = nullptr);

    void attachHostParameters (juce::AudioProcessorValueTreeState& state) override;
};
