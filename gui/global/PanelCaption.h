#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A caption of the bottom panel's pages: a centred label in the "Medium" face drawn by the given
// label style, on its background colour, with text set without notification.
void setupPanelCaption (juce::Component& parent, juce::Label& caption, juce::LookAndFeel& style,
                        juce::Colour background, juce::Colour textColour, const juce::String& text, double fontSize);

// The recorder's labels: a caption in light grey that turns black while edited.
void setupRecorderCaption (juce::Component& parent, juce::Label& caption, juce::LookAndFeel& style,
                           juce::Colour background, const juce::String& text, double fontSize);
