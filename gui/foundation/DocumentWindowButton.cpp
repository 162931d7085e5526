/*
 * Paints a window button in layers: the window's background colour, a centred dot, and on hover
 * the shape for the current toggle state. Sizes follow the height alone.
 */
#include "gui/foundation/DocumentWindowButton.h"

#include "gui/foundation/ColourShading.h"

LookAndFeel_V4_DocumentWindowButton::LookAndFeel_V4_DocumentWindowButton (const juce::String& name, juce::Colour colour,
                                                                          const juce::Path& normalShape,
                                                                          const juce::Path& toggledShape)
    : juce::Button (name), buttonColour (colour), normal (normalShape), toggled (toggledShape)
{
}

// Takes the widget background from the enclosing window's colour scheme, so the button blends into
// it. Mid grey is used when there is no enclosing ResizableWindow or its look-and-feel is not a
// LookAndFeel_V4.
juce::Colour LookAndFeel_V4_DocumentWindowButton::backgroundColour() const
{
    if (auto* window = findParentComponentOfClass<juce::ResizableWindow>())
        if (auto* style = dynamic_cast<juce::LookAndFeel_V4*> (&window->getLookAndFeel()))
            return style->getCurrentColourScheme().getUIColour (juce::LookAndFeel_V4::ColourScheme::widgetBackground);

    return juce::Colour (0xff808080);
}

void LookAndFeel_V4_DocumentWindowButton::paintButton (juce::Graphics& g, bool shouldDrawButtonAsHighlighted,
                                                       bool shouldDrawButtonAsDown)
{
    g.fillAll (backgroundColour());

    const auto h = (float) getHeight();
    const auto square = juce::Rectangle<float> (h, h).withCentre (getLocalBounds().toFloat().getCentre());

    const bool dimmed = ! isEnabled() || shouldDrawButtonAsDown;
    g.setColour (dimmed ? buttonColour.withAlpha ((juce::uint8) 0x99) : buttonColour);
    g.fillEllipse (juce::Rectangle<float> (h * 0.62f, h * 0.62f).withCentre (square.getCentre()));

    if (! shouldDrawButtonAsHighlighted)
        return;

    const auto& shape = getToggleState() ? toggled : normal;
    // Trimming 0.35 of the height from each side leaves 0.3 for the shape: at height 20 the dot is
    // 12.4 wide and the shape fits in a square of 6.
    const auto shapeArea = square.reduced (h * 0.35f);

    // An empty path or area has no usable scale-to-fit transform.
    if (shape.isEmpty() || shapeArea.isEmpty())
        return;

    g.setColour (nq::darkenChannels (buttonColour, 0.4));
    g.fillPath (shape, shape.getTransformToScaleToFit (shapeArea, true));
}
