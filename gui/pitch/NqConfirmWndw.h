#pragma once

#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

class SnapButtonBase;

// The question "Copy Snapshot from A into D ?" in a call-out box; OK copies the snapshot into the
// target button's unit, Cancel only closes. A target that is gone by then receives nothing.
class NqConfirmWndw : public juce::Component
{
public:
    NqConfirmWndw (int sourceUnitNumber, int targetUnitNumber, int sourceSlot, int targetSlot, SnapButtonBase& target,
                   const juce::String& text, juce::Colour background, juce::Colour textColour,
                   juce::Colour cancelButton, juce::Colour buttonOn, juce::Colour buttonTextOff,
                   juce::Colour buttonTextOn);
    ~NqConfirmWndw() override;

    const juce::String& getText() const noexcept { return text; }

    void paint (juce::Graphics& g) override;
    void resized() override;

    juce::TextButton okButton { "OK" }, cancelButton { "Cancel" };

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;
    juce::Rectangle<int> textArea;
    const juce::String text;
    const juce::Colour background, textColour;
    const int sourceUnitNumber, sourceSlot, targetSlot;
    juce::Component::SafePointer<SnapButtonBase> target;

    void setUpButton (juce::TextButton& button, juce::Colour colour, juce::Colour on, juce::Colour textOff,
                      juce::Colour textOn);
    void copyAndClose();
    void close();
};
