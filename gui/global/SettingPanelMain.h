#pragma once

#include "gui/foundation/FxKnob.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

// The bottom panel's "Settings" page: the master MIDI channel box on the host parameter "p0_gch"
// (1..16) under the caption "Master / Midi CH", in a dark frame that keeps its fixed colour
// whatever the colour index.
class SettingPanelMain : public NqGuiBase
{
public:
    struct Layout
    {
        juce::Rectangle<float> frame;
        juce::Rectangle<int> caption, channelBox;
    };

    // The frame and the children's rectangles in a page of width w and height h.
    static Layout computeLayout (int w, int h);

    explicit SettingPanelMain (juce::AudioProcessorValueTreeState& state);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;

    juce::Colour getFrameFill() const { return frame.getFill().colour; }

private:
    // The styles of the settings widgets, kept for as long as the page lives.
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_GMidiChBox> channelBoxStyle;
    juce::SharedResourcePointer<NqCLAF_MwScrlButton> scrollButtonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;

public:
    juce::Label caption;
    FxKnob channelBox;

private:
    std::unique_ptr<juce::AudioProcessorValueTreeState::SliderAttachment> channelAttachment;
    juce::DrawablePath frame, frameOutline;

    void setupChannelBox (juce::Colour frameColour, juce::Colour textColour);
    void setupCaption (juce::Colour frameColour, juce::Colour textColour);
};
