#pragma once

#include "gui/pitch/ChPanel.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/unbuilt/CenterSeqCtrlPanelBase.h"

#include <functional>

// The first control page of a CC unit: the controller it sends, the output range its steps map
// to and its channel, above the shared settings. The range reaches the steps 50 ms after the
// channel is attached and after each change of either range box.
class CenterCcSeq_CtrlPanel1 : public CenterSeqCtrlPanelBase
{
public:
    CenterCcSeq_CtrlPanel1();
    ~CenterCcSeq_CtrlPanel1() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix) override;
    void attachHostParameters (juce::AudioProcessorValueTreeState& state, const juce::String& channelId);

    std::pair<double, double> getOutputRange() const;
    void resized() override;
    void timerCallback (int timerId) override;

    // Where the range goes; unset, the panel pushes it nowhere.
    std::function<void (double minimum, double maximum)> pushOutputRange;

    juce::Label rangeCaption, targetCaption;
    juce::Slider minimumBox, maximumBox, targetBox;
    ChPanel channelPanel;

private:
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_CenterNumbBox> boxStyle;

};
