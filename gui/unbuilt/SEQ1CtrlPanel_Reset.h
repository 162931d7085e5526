#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/ResetKnob.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The SEQ1 reset count: a caption over the count box, whose click opens the count entry window.
class SEQ1CtrlPanel_Reset : public NqGuiBase
{
public:
    SEQ1CtrlPanel_Reset();
    ~SEQ1CtrlPanel_Reset() override;

    void attachHostParameter (juce::AudioProcessorValueTreeState& state);
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;

public:
    juce::Label caption;
    ResetKnob countBox;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};
