#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The set-up shared by the unit's number boxes: a slider dragged up, down, left or right (velocity
// mode with Ctrl, Alt or Command held, at the palette's drag offset `offsetEntry`) with no text box,
// drawn by `style` in the unit's colours from palette slot 0, its value bar at `trackAlpha`.
void setUpUnitNumberBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize,
                         int offsetEntry, juce::uint8 trackAlpha);

// A step's number boxes (V, G, P) and its invisible drag boxes.
void setUpStepValueBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize);
