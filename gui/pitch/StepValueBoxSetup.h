#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The set-up shared by a step's number boxes (V, G, P) and its invisible drag boxes: a slider
// dragged up and down (velocity mode with Ctrl, Alt or Command held) with no text box, drawn by
// `style` in the unit's colours from palette slot 0.
void setUpStepValueBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize);
