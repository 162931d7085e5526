#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

class ResetKnob;

// The reset-count entry: a prompt over a text field. Return sets the typed count on the knob that
// opened it (limited to 0..1024; text that is not a finite number counts as 0) and closes the
// call-out it sits in; an empty field only closes it. A knob that is gone by then is left alone.
class NqResetCountWndw : public juce::Component
{
public:
    NqResetCountWndw (const juce::String& prompt, juce::Colour background, juce::Colour textColour, ResetKnob& owner);

    void commitEntry();

    void resized() override;
    void paint (juce::Graphics& g) override;

    juce::TextEditor textField;

private:
    juce::Rectangle<float> promptArea;
    juce::Rectangle<int> fieldArea;
    const juce::String prompt;
    const juce::Colour background, textColour;
    juce::Component::SafePointer<ResetKnob> owner;

    void close();
};
