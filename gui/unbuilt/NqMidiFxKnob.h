#pragma once

#include "gui/foundation/FxKnob.h"
#include "gui/pitch/NqCenterUnitPanelBase.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/styles/RotaryKnobStyles.h"

// Parameter widgets of the effect-style unit panels, which no code path of this edition builds: a
// captioned knob on a unit panel base, and a captioned number box. Both attach to a host parameter.
class NqMidiFxKnob : public NqCenterUnitPanelBase
{
public:
    // -1: the whole panel (square, or 0.78 of the height for a vertical bar, with `squareKnob`);
    // 0: the upper 0.63; 1: the upper 0.6 inside a 5 % side margin.
    NqMidiFxKnob (const juce::String& caption, int layoutMode, bool squareKnob);
    ~NqMidiFxKnob() override;

    void attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label label;
    FxKnob knob;
    juce::Colour background { 0xff202020 };
    int layoutMode = 0;
    bool squareKnob = false;

private:
    juce::SharedResourcePointer<NqCLAF_Knob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};

class NqMidiFxNumbBox : public NqGuiBase
{
public:
    NqMidiFxNumbBox (const juce::String& text, bool shortBox);
    ~NqMidiFxNumbBox() override;

    void attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Label label;
    FxKnob box;
    juce::String text;
    bool shortBox = false;
    juce::Colour background { 0xff202020 };

private:
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> labelStyle;
    juce::SharedResourcePointer<NqCLAF_Knob> knobStyle;
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};
