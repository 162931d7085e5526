/*
 * Looks up palette roles at a colour index and writes the results into components, as JUCE colour
 * ids or as named properties. The components receive fixed colours and no link to the palette, so
 * callers must apply these functions again whenever the index or palette changes.
 */
#include "gui/unbuilt/SEQ1Colours.h"

#include "gui/foundation/PropertyReaders.h"

namespace seq1colours
{
// The fills come as on, off but the texts as off, on. All four share one type, so a swapped pair
// still compiles.
void applyToggleColours (juce::Button& button, juce::Colour on, juce::Colour off, juce::Colour textOff, juce::Colour textOn)
{
    button.setColour (juce::TextButton::buttonOnColourId, on);
    button.setColour (juce::TextButton::buttonColourId, off);
    button.setColour (juce::TextButton::textColourOffId, textOff);
    button.setColour (juce::TextButton::textColourOnId, textOn);
}

void applySelectorButton (juce::Button& button, const GuiPalette& palette, int colourIndex)
{
    nq::writeColourProperty (button, "bgcolor", palette.role (1, colourIndex));
    nq::writeColourProperty (button, "outlinecolor", palette.role (23, colourIndex));
    applyToggleColours (button, palette.role (19, colourIndex), palette.role (18, colourIndex),
                        palette.role (20, colourIndex), palette.role (21, colourIndex));
}

void applySelectorButtons (RadioButtonRow& row, const GuiPalette& palette, int colourIndex)
{
    // Reaches just the buttons present now; one added to the row later needs another call.
    for (int i = 0; i < row.size(); ++i)
        applySelectorButton (row.button (i), palette, colourIndex);
}

void applyModKnobs (NqPairOfModKnobs& knobs, const GuiPalette& palette, int colourIndex)
{
    knobs.setKnobColour (palette.role (1, colourIndex));
    knobs.setOutlineColour (palette.role (17, colourIndex));
}

void applyControlBox (juce::Slider& box, const GuiPalette& palette, int colourIndex)
{
    nq::writeColourProperty (box, "focuscolor", palette.role (13, colourIndex));
    box.setColour (juce::Slider::backgroundColourId, palette.role (1, colourIndex));
    box.setColour (juce::Slider::textBoxBackgroundColourId, palette.role (10, colourIndex));
    box.setColour (juce::Slider::textBoxTextColourId, palette.role (11, colourIndex));
    // The cast selects the 0 to 255 overload of withAlpha, not the 0.0 to 1.0 one: 0x33 is 51 of
    // 255, or 20 % opacity.
    box.setColour (juce::Slider::trackColourId, palette.role (4, colourIndex).withAlpha ((juce::uint8) 0x33));
    // Fixed, so this outline stays the same at any colour index.
    box.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff202020));
}

void applyCaption (juce::Label& caption, const GuiPalette& palette, int colourIndex, juce::Colour text)
{
    caption.setColour (juce::Label::backgroundColourId, palette.role (1, colourIndex));
    caption.setColour (juce::Label::textColourId, text);
}
} // namespace seq1colours
