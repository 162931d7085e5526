#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/unbuilt/RadioButtonRow.h"

#include <juce_gui_basics/juce_gui_basics.h>

// Colour settings the SEQ1 panels share, at a component's colour index.
namespace seq1colours
{
// A button's on, off, text-off and text-on colours.
void applyToggleColours (juce::Button& button, juce::Colour on, juce::Colour off, juce::Colour textOff, juce::Colour textOn);

// A radio selector's button: "bgcolor" role 1, "outlinecolor" role 23, on 19, off 18, text off 20,
// text on 21.
void applySelectorButton (juce::Button& button, const GuiPalette& palette, int colourIndex);

// A value slider or number box of a control section: "focuscolor" role 13, background role 1,
// text-box background role 10, text role 11, track role 4 at alpha 0x33, outline ff202020.
void applyControlBox (juce::Slider& box, const GuiPalette& palette, int colourIndex);

// Every button of a radio selector, as applySelectorButton.
void applySelectorButtons (RadioButtonRow& row, const GuiPalette& palette, int colourIndex);

// Modulation slots beside a control: knob colour role 1, outline role 17.
void applyModKnobs (NqPairOfModKnobs& knobs, const GuiPalette& palette, int colourIndex);

// A plain caption: background role 1 and the given text colour.
void applyCaption (juce::Label& caption, const GuiPalette& palette, int colourIndex, juce::Colour text);
} // namespace seq1colours
