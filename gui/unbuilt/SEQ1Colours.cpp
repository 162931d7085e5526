#include "gui/unbuilt/SEQ1Colours.h"

#include "gui/foundation/PropertyReaders.h"

namespace seq1colours
{
void applySelectorButton (juce::Button& button, const GuiPalette& palette, int colourIndex)
{
    nq::writeColourProperty (button, "bgcolor", palette.role (1, colourIndex));
    nq::writeColourProperty (button, "outlinecolor", palette.role (23, colourIndex));
    button.setColour (juce::TextButton::buttonOnColourId, palette.role (19, colourIndex));
    button.setColour (juce::TextButton::buttonColourId, palette.role (18, colourIndex));
    button.setColour (juce::TextButton::textColourOffId, palette.role (20, colourIndex));
    button.setColour (juce::TextButton::textColourOnId, palette.role (21, colourIndex));
}

void applyControlBox (juce::Slider& box, const GuiPalette& palette, int colourIndex)
{
    nq::writeColourProperty (box, "focuscolor", palette.role (13, colourIndex));
    box.setColour (juce::Slider::backgroundColourId, palette.role (1, colourIndex));
    box.setColour (juce::Slider::textBoxBackgroundColourId, palette.role (10, colourIndex));
    box.setColour (juce::Slider::textBoxTextColourId, palette.role (11, colourIndex));
    box.setColour (juce::Slider::trackColourId, palette.role (4, colourIndex).withAlpha ((juce::uint8) 0x33));
    box.setColour (juce::Slider::textBoxOutlineColourId, juce::Colour (0xff202020));
}

void applyCaption (juce::Label& caption, const GuiPalette& palette, int colourIndex, juce::Colour text)
{
    caption.setColour (juce::Label::backgroundColourId, palette.role (1, colourIndex));
    caption.setColour (juce::Label::textColourId, text);
}
} // namespace seq1colours
