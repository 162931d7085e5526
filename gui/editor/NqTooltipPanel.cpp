/*
 * Builds and paints a strip holding an icon label and a text label on one shared palette
 * background. A resize first refreshes the stored layout through layoutChildren and then places
 * both labels from it.
 */
#include "gui/editor/NqTooltipPanel.h"

#include "gui/foundation/LayoutMath.h"

namespace
{
const juce::Colour iconColour { 0xffafafaf };
const juce::Colour textColour { 0xffd5d5d5 };
} // namespace

NqTooltipPanel::Layout NqTooltipPanel::computeLayout (int w, int h)
{
    using nq::scaledSize;

    // The negative factor makes e an inward offset. For h = 100, e is about -13, so the icon is a
    // square of 74 at (13, 13). The text starts a further 0.7 of that side past the icon, near x =
    // 139, and is 68% of w wide.
    const int e = scaledSize (h, -0.13f);
    const int s = juce::jmax (h + 2 * e, 0);
    return { { -e, -e, s, s }, { -e + s - scaledSize (s, -0.7f), -e, juce::jmax (scaledSize (w, 0.68f), 0), s } };
}

NqTooltipPanel::NqTooltipPanel()
{
    const auto background = palette->role (0, colourIndex);

    addAndMakeVisible (infoIcon);
    infoIcon.setEditable (false, false);
    infoIcon.setLookAndFeel (&iconStyle.get());
    infoIcon.setOpaque (true);
    infoIcon.setColour (juce::Label::backgroundColourId, background);
    infoIcon.setColour (juce::Label::textColourId, iconColour);

    addAndMakeVisible (tooltipText);
    tooltipText.setLookAndFeel (&textStyle.get());
    tooltipText.setJustificationType (juce::Justification::centredLeft);
    tooltipText.setOpaque (true);
    tooltipText.setColour (juce::Label::backgroundColourId, background);
    tooltipText.setColour (juce::Label::textColourId, textColour);

    // Opaque components must cover their whole area, which the fillAll in paint does.
    setOpaque (true);
}

void NqTooltipPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (0, colourIndex));
}

void NqTooltipPanel::layoutChildren()
{
    layout = computeLayout (getWidth(), getHeight());
}

void NqTooltipPanel::resized()
{
    layoutChildren();
    infoIcon.setBounds (layout.icon);
    tooltipText.setBounds (layout.text);
}
