#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// A unit's output MIDI channel: the caption "CH" over a number box attached to the unit's channel
// host parameter (0..16, where 0 shows "M": the global channel).
class ChPanel : public NqGuiBase
{
public:
    ChPanel();
    ~ChPanel() override;

    void applyUnitColours();
    // Replaces any earlier attachment.
    void attachChannelParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId);
    void refreshColours() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_SEQ1Label> captionStyle;
    juce::SharedResourcePointer<NqCLAF_ChNumbBox> boxStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    bool unitColouring = false;

public:
    juce::Label caption;
    juce::Slider numberBox;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> attachment;

    void setupLabel();
    void setupNumberBox();
    void colourNumberBox (juce::Colour background, juce::Colour textBoxBackground, juce::Colour text,
                          juce::Colour track, juce::Colour outline);
};
