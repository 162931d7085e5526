#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Title-bar button of a document window: a coloured dot, with the button's shape shown only while
// the pointer is over it.
class LookAndFeel_V4_DocumentWindowButton : public juce::Button
{
public:
    LookAndFeel_V4_DocumentWindowButton (const juce::String& name, juce::Colour colour, const juce::Path& normalShape,
                                         const juce::Path& toggledShape);

    void paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown) override;

private:
    juce::Colour buttonColour;
    juce::Path normal;
    juce::Path toggled;

    juce::Colour backgroundColour() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LookAndFeel_V4_DocumentWindowButton)
};
