#pragma once

#include "gui/styles/LabelStyles.h"
#include "gui/unbuilt/CenterParamSeq_TargetPanel.h"
#include "gui/unbuilt/CenterSeqCtrlPanelBase.h"

// The first control page of a parameter unit: its target pitch units above the shared settings.
class CenterParamSeq_CtrlPanel1 : public CenterSeqCtrlPanelBase
{
public:
    CenterParamSeq_CtrlPanel1();
    ~CenterParamSeq_CtrlPanel1() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix) override;
    void refreshColours() override;
    void resized() override;

    juce::Label targetCaption;
    CenterParamSeq_TargetPanel targetPanel;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
};
