#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/MomentaryButton.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/MenuRecordButtonStyles.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>

// "SEQ ReStart/ReSync": two momentary buttons on the host parameters "p0_clk_reset" and
// "p0_clk_resync". Each is on while held, so one press raises one restart (or resync) request,
// which the engine carries out at its next block.
class ResetPanel : public juce::Component
{
public:
    static constexpr int restartButton = 0, resyncButton = 1;

    struct Layout
    {
        juce::Rectangle<int> caption, restart, resync;
    };

    // The children's rectangles in a panel of width w and height h.
    static Layout computeLayout (int w, int h);

    explicit ResetPanel (juce::AudioProcessorValueTreeState& state);
    ~ResetPanel() override;

    void paint (juce::Graphics& g) override;
    void resized() override;

    void setColourIndex (int index);

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_ModOpenButton> buttonStyle;
    juce::Colour currentColour { 0xff000000 };
    int colourIndex = 0;

public:
    juce::Label caption;
    std::array<MomentaryButton, 2> buttons;

private:
    std::array<std::unique_ptr<juce::AudioProcessorValueTreeState::ButtonAttachment>, 2> attachments;

    void setupButton (MomentaryButton& button, const juce::String& text, const juce::String& tooltip);
    void setupCaption();
    void applyButtonColours (MomentaryButton& button, juce::Colour background, juce::Colour textOff);
};
