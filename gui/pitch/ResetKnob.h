#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The reset-count box: not dragged, a left click opens a small entry window (NqResetCountWndw) in a
// call-out pointing at the box; the count typed there becomes the box's value. An entry window
// still open when the box goes is closed with it.
class ResetKnob : public juce::Slider
{
public:
    ResetKnob();
    ~ResetKnob() override;

    void showEntryWindow();

    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent&) override {}
    void mouseMove (const juce::MouseEvent&) override {}
    void mouseEnter (const juce::MouseEvent&) override { repaint(); }
    void mouseExit (const juce::MouseEvent&) override { repaint(); }

    int colourIndex = 0;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::Component::SafePointer<juce::CallOutBox> entryBox;
};
