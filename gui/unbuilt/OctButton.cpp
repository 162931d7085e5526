/*
 * Builds a step's octave selector on a RadioButtonRow, which owns the buttons and the slider
 * behind them. The constructor sets up the captions and joins, refreshColours recolours the row
 * through the shared SEQ1 helper, and resized lets the row place itself.
 */
#include "gui/unbuilt/OctButton.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"

OctButton::OctButton() : row (*this, { "-2", "-1", "0", "+1", "+2" }, 0, buttonStyle.get())
{
    for (int i = 0; i < row.size(); ++i)
    {
        auto& button = row.button (i);
        button.getProperties().set ("fontsize", 0.9);
        button.getProperties().set ("istextdisp", 1);
        button.setName (button.getButtonText());
    }

    // The end buttons join on their inner side and the middle ones on both, so that the five read
    // as one bar.
    row.button (0).setConnectedEdges (juce::Button::ConnectedOnRight);

    for (int i = 1; i < numOctaves - 1; ++i)
        row.button (i).setConnectedEdges (juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight);

    row.button (numOctaves - 1).setConnectedEdges (juce::Button::ConnectedOnLeft);

    row.valueSlider.setName ("Octave");
    row.valueSlider.setSliderStyle (juce::Slider::LinearHorizontal);
    row.valueSlider.setTextBoxStyle (juce::Slider::NoTextBox, true, 20, 20);
    refreshColours();
}

void OctButton::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    seq1colours::applySelectorButtons (row, *palette, colourIndex);

    repaint();
}

void OctButton::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void OctButton::resized()
{
    // Two pixels go to the side margins, and a panel narrower than that gives zero instead of a
    // negative width.
    const int inner = seq1layout::nonNegative (getWidth() - 2);
    row.placeJoined (inner, nq::scaledSize (inner, 0.19f), numOctaves - 1, 1, getHeight() - 2);
}
