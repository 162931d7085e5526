#pragma once

#include "gui/foundation/GuiPalette.h"

#include <juce_gui_basics/juce_gui_basics.h>

// The number boxes of the unit's control panels: a unit number box on the panel's background,
// with or without its value bar ("barflag").
void setUpControlNumberBox (juce::Slider& box, juce::LookAndFeel& style, const GuiPalette& palette, double fontSize,
                            int offsetEntry, juce::uint8 trackAlpha, bool valueBar);

// A whole number as the boxes show it: rounded toward minus infinity, no decimals, no plus sign.
juce::String decimalIntegerText (double value);

// The palette's drag offsets of the control panels' boxes.
namespace controlboxes
{
constexpr int clockOffsetEntry = 1;
constexpr int startSizeOffsetEntry = 3;
} // namespace controlboxes
