#pragma once

#include "gui/styles/ComboBoxStyles.h"

#include <juce_gui_basics/juce_gui_basics.h>

// A button that acts on press and release instead of on click: each press inverts its toggle
// state at once. With `momentary` set, the release switches it off again, so an attached host
// parameter is on exactly while the button is held. Right-button presses are left alone, and the
// button never produces a click.
class MomentaryButton : public juce::TextButton
{
public:
    using juce::TextButton::TextButton;

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;

    // Ends a momentary press whose release will never come (the owner is going away), so an
    // attached parameter does not stay on. Does nothing unless a press is being held.
    void releaseIfHeld();

    bool momentary = false;

private:
    bool held = false;
    juce::SharedResourcePointer<NqCLAF_MidiLearnPopMenu> midiLearnMenuStyle;
};
