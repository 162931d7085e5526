/*
 * Implements two octave selectors that differ in their number of positions, margin and ground
 * colour. Both hand their captions and style to a RadioButtonRow, then colour its buttons once
 * through styleOctaveButtons.
 */
#include "gui/unbuilt/OscOctButton.h"

#include "gui/foundation/PropertyReaders.h"

namespace
{
// The look of a step's octave buttons, in the pitch unit's colour.
void styleOctaveButtons (RadioButtonRow& row, const GuiPalette& palette)
{
    for (int i = 0; i < row.size(); ++i)
    {
        auto& button = row.button (i);
        button.getProperties().set ("fontsize", 0.9);
        nq::writeColourProperty (button, "bgcolor", palette.role (2, 0));
        nq::writeColourProperty (button, "outlinecolor", palette.role (2, 0));
        nq::writeColourProperty (button, "focuscolor", palette.role (36, 0));
        button.setColour (juce::TextButton::buttonOnColourId, palette.role (36, 0));
        button.setColour (juce::TextButton::textColourOffId, palette.role (20, 0));
        button.setColour (juce::TextButton::textColourOnId, palette.role (21, 0));
    }
}
} // namespace

// The style is declared before the row, so it exists by the time the row receives it.
OscOctButton::OscOctButton (const juce::StringArray& captions) : row (*this, captions, 3, buttonStyle.get())
{
    styleOctaveButtons (row, *palette);
}

void OscOctButton::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
}

void OscOctButton::resized()
{
    row.layout (getLocalBounds());
}

OscOctButton2::OscOctButton2 (const juce::StringArray& captions) : row (*this, captions, 1, buttonStyle.get())
{
    styleOctaveButtons (row, *palette);
}

// The buttons keep the colours written at construction, which use palette index 0 whatever
// colourIndex holds; the repaint picks up a changed background.
void OscOctButton2::refreshColours()
{
    repaint();
}

void OscOctButton2::paint (juce::Graphics& g)
{
    g.fillAll (background);
}

void OscOctButton2::resized()
{
    row.layout (getLocalBounds());
}
