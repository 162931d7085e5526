/*
 * Lays a joined three-button row over a flat fill. The row handles selection, and the shared
 * palette supplies the colours.
 */
#include "gui/unbuilt/BottomWndwButton.h"

#include "gui/foundation/LayoutMath.h"
#include "gui/unbuilt/SEQ1Colours.h"
#include "gui/unbuilt/SEQ1Layout.h"

BottomWndwButton::BottomWndwButton()
    : row (*this, { "Snapshot panel", "Randomize panel", "SetAll panel" }, 0, buttonStyle.get())
{
    row.keepsReselecting = true;
    refreshColours();
}

void BottomWndwButton::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    seq1colours::applySelectorButtons (row, *palette, colourIndex);

    repaint();
}

void BottomWndwButton::layoutChildren()
{
    // Two pixels come off the width, and the clamp stops a panel narrower than that from giving
    // the row a negative size.
    const int inner = seq1layout::nonNegative (getWidth() - 2);
    row.placeJoined (inner, nq::scaledSize (inner, 0.3f), 4, 1, getHeight() - 2);
}

void BottomWndwButton::paint (juce::Graphics& g)
{
    g.fillAll (currentColour);
}

void BottomWndwButton::resized()
{
    layoutChildren();
}
