/*
 * Paints a key back to front: backing colour, translucent face, frame, fill while toggled, and the
 * caption last so that no fill covers it. A disabled key leaves this path early, after its
 * outline. Colours come from the button's colour ids and its properties, with fallbacks where a
 * property is read, and nothing is kept between paints.
 */
#include "gui/styles/ScaleKeyButtonStyle.h"

#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"

namespace
{
using juce::TextButton;
using nq::buttons::colourOf;

constexpr float keyCorner = 1.0f;

// A band as high as the key is wide (or the whole key when it is wider than high), at its bottom.
juce::Rectangle<float> captionArea (juce::Rectangle<float> key)
{
    // Taking the shorter side makes the band square on a tall key: a key at (1, 1) of 20 by 80
    // gives a band at y 61, 20 high.
    const auto side = juce::jmin (key.getWidth(), key.getHeight());
    return { (float) juce::roundToInt (key.getX()), (float) juce::roundToInt (key.getBottom() - side),
             (float) juce::roundToInt (key.getWidth()), (float) juce::roundToInt (side) };
}
} // namespace

void NqCLAF_ScaleKeyButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool shouldDrawButtonAsHighlighted, bool)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    // The one pixel margin leaves room for the outline, whose stroke is centred on this edge and
    // reaches half a pixel beyond it.
    const auto key = nq::buttons::clampedArea (1.0f, 1.0f, (float) button.getWidth() - 2.0f, (float) button.getHeight() - 2.0f);

    if (! button.isEnabled())
    {
        // A disabled key is only an outline; its caption would be fully transparent.
        g.setColour (juce::Colour (0xff303030));
        g.drawRoundedRectangle (key, keyCorner, 1.0f);
        return;
    }

    const auto face = colourOf (button, TextButton::buttonColourId);
    const auto onColour = colourOf (button, TextButton::buttonOnColourId);
    const auto toggled = button.getToggleState();

    // Alpha 204 is 80 %, so some of "bgcolor" shows through the face.
    g.setColour (face.withAlpha ((juce::uint8) 204));
    g.fillRoundedRectangle (key, keyCorner);
    g.setColour (shouldDrawButtonAsHighlighted ? onColour : face);
    g.drawRoundedRectangle (key, keyCorner, 1.0f);

    if (toggled)
    {
        g.setColour (onColour);
        g.fillRoundedRectangle (key, keyCorner);
    }

    const auto captionColour = colourOf (button, toggled ? TextButton::textColourOnId : TextButton::textColourOffId)
                                   .withAlpha ((juce::uint8) 255);
    nq::buttons::drawCaption (g, nq::readTextProperty (button, "dispnote", "-"), "Medium", captionArea (key),
                              (float) nq::readNumberProperty (button, "fontsize", 0.68), captionColour);
}
