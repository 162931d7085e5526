#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/unbuilt/RadioButtonRow.h"

// Octave selectors of the oscillator-style unit panels, which no code path of this edition builds:
// five positions with a 3-pixel margin on a 0xff202020 ground (OscOctButton), and three with a
// 1-pixel margin on the panel's colour (OscOctButton2).
class OscOctButton : public juce::Component
{
public:
    explicit OscOctButton (const juce::StringArray& captions = { "-2", "-1", "0", "+1", "+2" });

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_OctButton> buttonStyle;

public:
    RadioButtonRow row;
};

class OscOctButton2 : public NqGuiBase
{
public:
    explicit OscOctButton2 (const juce::StringArray& captions = { "-1", "0", "+1" });

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::Colour background { 0xff202020 };

private:
    juce::SharedResourcePointer<NqCLAF_OctButton> buttonStyle;

public:
    RadioButtonRow row;
};
