#include "gui/editor/NqTooltipPanel.h"

NqTooltipPanel::NqTooltipPanel()
{
    setOpaque (true);
}

void NqTooltipPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (0, colourIndex));
}

void NqTooltipPanel::resized()
{
}
