/*
 * Drawing helpers shared by button styles: icons, captions and a toggle body whose corners depend
 * on the neighbours it is joined to. They keep no state and take what they need from the button's
 * colours, properties and connected edges at each call.
 */
#include "gui/styles/ButtonStyleHelpers.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/IconPaths.h"

namespace nq::buttons
{
juce::Colour colourOf (const juce::Component& button, int colourId)
{
    // Takes a colour set on the button itself first, then the one of its look and feel.
    return button.findColour (colourId);
}

bool isOnOrDown (const juce::Button& button, bool shouldDrawButtonAsDown)
{
    return button.getToggleState() || shouldDrawButtonAsDown;
}

juce::Rectangle<float> clampedArea (float x, float y, float width, float height)
{
    // Margins can exceed a tiny button, so a negative size becomes 0: a width of 4 - 6 gives 0,
    // not -2.
    return { x, y, juce::jmax (0.0f, width), juce::jmax (0.0f, height) };
}

void fillIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> box)
{
    g.fillPath (nq::icons::fittedInto (icon, box));
}

void strokeIcon (juce::Graphics& g, const juce::Path& icon, juce::Rectangle<float> box, float thickness)
{
    g.strokePath (nq::icons::fittedInto (icon, box), juce::PathStrokeType (thickness));
}

void drawCaption (juce::Graphics& g, const juce::String& text, const juce::String& typefaceName,
                  juce::Rectangle<float> area, float heightFactor, juce::Colour colour, juce::Justification justification)
{
    if (! area.isEmpty())
        nq::drawFittedTextLine (g, text, typefaceName, area, heightFactor, colour, justification.getFlags());
}

juce::Path connectedRoundedRectangle (const juce::Button& button, juce::Rectangle<float> area, float cornerRadius)
{
    const auto left = button.isConnectedOnLeft(), right = button.isConnectedOnRight();
    const auto top = button.isConnectedOnTop(), bottom = button.isConnectedOnBottom();
    const auto radius = juce::jmax (0.0f, cornerRadius);

    juce::Path shape;
    // A corner is rounded only if neither edge meeting there is connected. A button joined on its
    // right keeps round left corners and gets square right ones.
    shape.addRoundedRectangle (area.getX(), area.getY(), area.getWidth(), area.getHeight(), radius, radius,
                               ! (left || top), ! (right || top), ! (left || bottom), ! (right || bottom));
    return shape;
}

void drawRoundedToggleBackground (juce::Graphics& g, juce::Button& button, bool shouldDrawButtonAsHighlighted,
                                  bool shouldDrawButtonAsDown)
{
    // Fills the whole button first, so the background shows outside the rounded corners and even a
    // button too small for a body is painted.
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();

    if (w - 1.0f <= 0.0f || h - 1.0f <= 0.0f)
        return;

    const auto radius = (float) nq::readNumberProperty (button, "curvefactor", 2.0);
    // The inset of half a pixel keeps a stroke 1 pixel wide, centred on the path, inside the
    // button's bounds.
    const auto body = connectedRoundedRectangle (button, { 0.5f, 0.5f, w - 1.0f, h - 1.0f }, radius);
    const auto enabled = button.isEnabled();

    // A disabled button uses the off colour even when it is toggled on.
    g.setColour (colourOf (button, enabled && isOnOrDown (button, shouldDrawButtonAsDown)
                                       ? juce::TextButton::buttonOnColourId
                                       : juce::TextButton::buttonColourId));
    g.fillPath (body);

    // Without the property the colour is 0, fully transparent, so no outline shows.
    g.setColour (nq::readColourProperty (button, "outlinecolor", 0));
    g.strokePath (body, juce::PathStrokeType (0.8f));

    if (enabled && shouldDrawButtonAsHighlighted)
    {
        // Drawn last and slightly wider than the 0.8 outline, so the highlight covers it.
        g.setColour (colourOf (button, juce::TextButton::buttonOnColourId).brighter (0.1f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }
}
} // namespace nq::buttons
