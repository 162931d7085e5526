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

void BottomWndwButton::attachToParameter (juce::AudioProcessorValueTreeState& state, const juce::String& parameterId)
{
    row.attachToParameter (state, parameterId);
}

void BottomWndwButton::refreshColours()
{
    currentColour = palette->role (1, colourIndex);

    for (int i = 0; i < row.size(); ++i)
        seq1colours::applySelectorButton (row.button (i), *palette, colourIndex);

    repaint();
}

void BottomWndwButton::layoutChildren()
{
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
