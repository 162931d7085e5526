#pragma once

#include "gui/foundation/NqCLAF_Base.h"

// Text buttons of the main, scale and recorder panels, and the record button. Shared per process
// through juce::SharedResourcePointer.

// A flat rectangle on "bgcolor": filled rounded body while on (toggled or down), an outline while
// off. The text is fitted into the button, except "Menu", "<" and ">", which show icons; a button
// named "Preset" (it carries a preset name) squeezes its text less.
class NqCLAF_ModOpenButton : public NqCLAF_BaseBase
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics& g, juce::TextButton& button, bool shouldDrawButtonAsHighlighted,
                         bool shouldDrawButtonAsDown) override;
};

// The record button: a dot in a rounded frame, the dot filled while the button is toggled on.
// Pressing alone does not change the look; only the toggle state and the hover do. No caption.
class NqCLAF_RecButton : public NqCLAF_Base
{
public:
    void drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour& backgroundColour,
                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;
    void drawButtonText (juce::Graphics&, juce::TextButton&, bool, bool) override {}
};
