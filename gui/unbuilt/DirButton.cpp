/*
 * Fills a radio row with the shared direction names and lays it out above a pair of modulation
 * knobs. The constructor adds names and tooltips by index, then refreshColours passes colourIndex
 * on to both parts and stores the background that paint uses.
 */
#include "gui/unbuilt/DirButton.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/foundation/NameTables.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"

namespace
{
juce::StringArray directionCaptions()
{
    juce::SharedResourcePointer<NameTables> names;
    juce::StringArray captions;

    for (const auto& name : names->directionNames)
        captions.add (name);

    return captions;
}

// Indexed by button, so the order must match directionNames, which must not hold more than
// numDirections names.
const char* const directionTooltips[DirButton::numDirections] = {
    "Forward direction", "Backward direction", "Forward direction", "Backward direction",
    "Random direction",  "Random direction without repeating same step",
};
} // namespace

DirButton::DirButton() : row (*this, directionCaptions(), 0, buttonStyle.get())
{
    row.valueSlider.setName ("DirButton");

    for (int i = 0; i < row.size(); ++i)
        row.button (i).setTooltip (directionTooltips[i]);

    addAndMakeVisible (modKnobs);
    refreshColours();
}

void DirButton::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    seq1colours::applySelectorButtons (row, *palette, colourIndex);

    seq1colours::applyModKnobs (modKnobs, *palette, colourIndex);
    repaint();
}

void DirButton::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void DirButton::resized()
{
    using namespace seq1layout;
    const int inner = nonNegative (getWidth() - 2);
    const int g = nonNegative (getHeight() - 2);
    const int knobRow = juce::jmin (g, nq::scaledSize (g, 0.455f));
    modKnobs.setBounds (1, g - knobRow + 1, inner, knobRow);

    // The 2 pixel gap shrinks before the height can go negative. With g = 40 and a knob row of 18,
    // the buttons get 40 - 18 - 2 = 20.
    const int buttonHeight = g - knobRow - juce::jmin (g - knobRow, 2);
    row.placeJoined (inner, nq::scaledSize (inner, 0.16f), numDirections - 1, 1, buttonHeight);
}
