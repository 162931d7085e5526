#pragma once

#include "gui/foundation/NqGuiBase.h"

#include <array>

// A message that covers the whole editor and closes on the first mouse press.
class NqMessageWindow : public NqGuiBase
{
public:
    NqMessageWindow (const juce::String& text, const juce::String& secondText, float textHeightFactor,
                     juce::Colour outline, juce::Colour textColour, juce::Colour c3, juce::Colour c4,
                     juce::Colour c5, juce::Colour c6);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void mouseDown (const juce::MouseEvent& e) override;

    const juce::String text, secondText;
    float heightFactor;

private:
    std::array<juce::Colour, 6> colours;
    juce::Rectangle<int> box, textArea, secondTextArea;
};
