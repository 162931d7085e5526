#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/unbuilt/RadioButtonRow.h"

// The two-way mode selector of the parameter sequencer's panel, which no code path of this
// edition builds: the shape of a step's octave selector with two choices.
class ControlModeButton : public juce::Component
{
public:
    explicit ControlModeButton (const juce::StringArray& captions = { "Mode1", "Mode2" });

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;

public:
    RadioButtonRow row;
};
