#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/NumberBoxStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// One SEQ1 step's number box (velocity, gate or probability) with one modulation slot.
class SEQ1NumBoxUnit : public NqGuiBase
{
public:
    SEQ1NumBoxUnit();
    ~SEQ1NumBoxUnit() override;

    // The step's parameter "sq1_" + field + step number; none forms when the id names no parameter.
    void attachHostParameter (juce::AudioProcessorValueTreeState& state, const char* field);
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    int stepIndex = 0;

private:
    juce::SharedResourcePointer<NqCLAF_Seq1NumbBox> boxStyle;

public:
    juce::Slider numberBox;
    NqPairOfModKnobs modKnob { 1 };

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;
};
