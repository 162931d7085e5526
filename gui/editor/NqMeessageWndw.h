#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A one-line notice: the text in "SemiBold", centred in the window's middle, over a plain background.
class NqMeessageWndw : public juce::Component
{
public:
    NqMeessageWndw (const juce::String& text, juce::Colour background, juce::Colour textColour);

    // The area the text is fitted into in a window of width w and height h.
    static juce::Rectangle<int> computeTextArea (int w, int h);

    void paint (juce::Graphics& g) override;

private:
    const juce::String text;
    const juce::Colour background, textColour;
};
