#pragma once

#include "gui/editor/MidiLearnWindowBase.h"

#include <array>

// A MIDI-learn panel for the control it was opened for: two buttons over two labels, the first
// label showing the window's text.
class NqMidiLearnWndw : public MidiLearnWindowBase
{
public:
    // Two buttons of a fifth of the column each, then two labels at the top and the bottom of the
    // rest, each 43 % of it; gaps of a twentieth of the column between the rows.
    struct LearnColumn
    {
        std::array<juce::Rectangle<int>, 2> buttons, labels;
    };

    static LearnColumn computeLearnColumn (juce::Rectangle<int> column);
    static LearnColumn computeLayout (int w, int h);

    NqMidiLearnWndw (juce::Component& openedFor, const juce::String& text, juce::Colour background);

    void resized() override;

    std::array<juce::TextButton, 2> buttons;
    std::array<juce::Label, 2> labels;
};
