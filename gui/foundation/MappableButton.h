#pragma once

#include "gui/foundation/NqCLAF_Base.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A text button that right-button presses leave alone (the right button belongs to MIDI learn and
// context menus), and that remembers the id of the host parameter it is attached to.
class MappableButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    void setParameterId (const juce::String& id) { parameterId = id; }
    const juce::String& getParameterId() const noexcept { return parameterId; }

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;
    juce::String parameterId;
};
