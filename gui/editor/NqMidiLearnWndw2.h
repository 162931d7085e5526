#pragma once

#include "gui/editor/NqMidiLearnWndw.h"

// The larger MIDI-learn panel: a top section with a label (showing the window's text) over a
// button, then two buttons and two labels as in NqMidiLearnWndw.
class NqMidiLearnWndw2 : public MidiLearnWindowBase
{
public:
    struct Layout
    {
        juce::Rectangle<int> topLabel, topButton;
        NqMidiLearnWndw::LearnColumn rest;
    };

    static Layout computeLayout (int w, int h);

    NqMidiLearnWndw2 (juce::Component& openedFor, const juce::String& text, juce::Colour background);

    void resized() override;

    std::array<juce::TextButton, 3> buttons;  // top, then the two of the learn column
    std::array<juce::Label, 3> labels;        // top, then the two of the learn column
};
