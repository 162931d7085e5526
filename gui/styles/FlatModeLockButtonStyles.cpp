/*
 * Paints three kinds of text button from what it reads off the button at each paint: its colours,
 * its toggle state and properties such as bgcolor, corner and fontsize. JUCE calls
 * drawButtonBackground first and drawButtonText second, so the fills go down before the caption.
 * NqCLAF_RelModeButton leaves the second call empty and adds its icon and caption at the end of
 * the first. The objects keep no data about a particular button, which lets one instance serve
 * many.
 */
#include "gui/styles/FlatModeLockButtonStyles.h"

#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"

#include "core/SafeConvert.h"

namespace
{
using juce::TextButton;
using nq::buttons::clampedArea;
using nq::buttons::colourOf;

juce::Rectangle<float> wholeButton (const juce::Button& button)
{
    return button.getLocalBounds().toFloat();
}
} // namespace

//==============================================================================
NqCLAF_RelModeButton::NqCLAF_RelModeButton() : modeIcon (nq::icons::sliderBars()) {}

// A disabled button gets just the background and the outline; body fill, icon and caption are
// skipped.
void NqCLAF_RelModeButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                 bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    const auto on = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown);
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();

    // At a width or height of 1 pixel or less the inset frame would have no area, so nothing
    // beyond the background is painted.
    if (w - 1.0f <= 0.0f || h - 1.0f <= 0.0f)
        return;

    juce::Path frame;
    // The half-pixel inset centres a thin stroke on the edge pixels: a 40 by 20 button gets a
    // frame from (0.5, 0.5) to (39.5, 19.5).
    frame.addRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f);

    if (button.isEnabled())
    {
        g.setColour (colourOf (button, on ? TextButton::buttonOnColourId : TextButton::buttonColourId));
        g.fillPath (frame);
    }

    // The fallback 0 is fully transparent and brighter() keeps the alpha, so with that value no
    // outline shows, even under the mouse.
    auto outline = nq::readColourProperty (button, "outlinecolor", 0);
    if (shouldDrawButtonAsHighlighted)
        outline = outline.brighter (0.7f);

    g.setColour (outline);
    g.strokePath (frame, juce::PathStrokeType (shouldDrawButtonAsHighlighted ? 2.0f : 0.8f));

    if (button.isEnabled())
        drawIconAndCaption (g, button, on);
}

void NqCLAF_RelModeButton::drawIconAndCaption (juce::Graphics& g, juce::Button& button, bool on)
{
    const auto textColour = colourOf (button, on ? TextButton::textColourOnId : TextButton::textColourOffId);
    g.setColour (textColour);

    // Inside the frame: a square icon column at the left, the caption right-aligned in the rest.
    const auto innerWidth = button.getWidth() - 4, innerHeight = button.getHeight() - 4;
    // For an 80 by 24 button the inner area is 76 by 20, the column 20 and the inset 1 (1.5
    // truncated), so the icon box starts at (3, 3) and measures 18 by 18.
    const auto column = juce::jmin (innerWidth, innerHeight);
    const auto inset = nq::truncateToInt (0.075 * innerHeight);
    const auto iconBox = clampedArea ((float) (2 + inset), (float) (2 + inset), (float) (column - 2 * inset),
                                      (float) (innerHeight - 2 * inset));

    if (on)
        nq::buttons::fillIcon (g, modeIcon, iconBox);
    else
        nq::buttons::strokeIcon (g, modeIcon, iconBox, 1.0f);

    const auto rest = innerWidth - column;
    // The column is at most innerWidth, so rest is 0 or more. In the 80 by 24 case rest is 56 and
    // the caption starts at x = 24 with width 53; with rest 0 the width passed on is -1.
    const auto gap = juce::jmin (2, rest);
    nq::buttons::drawCaption (g, "RelMode", nq::readTextProperty (button, "fontface", "Medium"),
                              clampedArea ((float) (2 + column + gap), 2.0f, (float) (rest - gap - 1), (float) innerHeight),
                              (float) nq::readNumberProperty (button, "fontsize", 0.75), textColour,
                              juce::Justification::centredRight);
}

//==============================================================================
void NqCLAF_FlatButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff202020));

    const auto on = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown);
    // A disabled button keeps the off colour even while toggled on.
    auto fill = colourOf (button, on && button.isEnabled() ? TextButton::buttonOnColourId : TextButton::buttonColourId);
    if (shouldDrawButtonAsHighlighted)
        fill = fill.darker (0.2f);

    juce::Path body;
    // The one-pixel inset leaves the background visible around the body, and a negative corner
    // property counts as 0, giving square corners.
    body.addRoundedRectangle (clampedArea (1.0f, 1.0f, (float) button.getWidth() - 2.0f, (float) button.getHeight() - 2.0f),
                              juce::jmax (0.0f, (float) nq::readNumberProperty (button, "corner", 0.0)));
    g.setColour (fill);
    g.fillPath (body);

    if (shouldDrawButtonAsHighlighted)
    {
        // Stroked after the fill because the line straddles the body's edge and its inner half
        // would otherwise be painted over.
        g.setColour (colourOf (button, TextButton::buttonOnColourId).brighter (0.5f));
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }
}

void NqCLAF_FlatButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    if (! button.isEnabled())
        return;

    const auto colour = colourOf (button, nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown)
                                              ? TextButton::textColourOnId
                                              : TextButton::textColourOffId);
    // The margin comes from the height and is used on both axes: a 100 by 24 button gets 2 pixels,
    // leaving 96 by 20 for the text.
    const auto margin = (float) nq::truncateToInt (0.1 * button.getHeight());
    nq::buttons::drawCaption (g, button.getButtonText(), nq::readTextProperty (button, "fontface", "Medium"),
                              clampedArea (margin, margin, (float) button.getWidth() - 2.0f * margin,
                                           (float) button.getHeight() - 2.0f * margin),
                              (float) nq::readNumberProperty (button, "fontsize", 0.7), colour);
}

//==============================================================================
void NqCLAF_LockButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // The body follows the toggle state alone while the rim also reacts to the press, so pressing
    // a button that is off shows an on-coloured rim around an off-coloured body.
    const auto toggled = button.getToggleState();

    // The rim keeps this colour: darker under the mouse, the on colour while pressed.
    auto rim = colourOf (button, toggled || shouldDrawButtonAsDown ? TextButton::buttonOnColourId
                                                                   : TextButton::buttonColourId);
    if (shouldDrawButtonAsHighlighted)
        rim = rim.darker (0.3f);

    g.setColour (rim);
    // Floods the whole button; the fill below, inset by one pixel, leaves just the rim of this
    // colour showing.
    g.fillAll();

    g.setColour (colourOf (button, toggled ? TextButton::buttonOnColourId : TextButton::buttonColourId));
    g.fillRect (clampedArea (1.0f, 1.0f, (float) button.getWidth() - 2.0f, (float) button.getHeight() - 2.0f));

    if (shouldDrawButtonAsHighlighted || toggled)
    {
        // The cast selects the 0 to 255 overload of withAlpha instead of the float one, which
        // expects 0 to 1. At 255 an opaque text colour covers the rim; at 128 the rim shows
        // through by about half.
        g.setColour (colourOf (button, TextButton::textColourOnId)
                         .withAlpha ((juce::uint8) (shouldDrawButtonAsHighlighted ? 255 : 128)));
        g.drawRect (wholeButton (button), 1.0f);
    }
}

void NqCLAF_LockButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    g.setColour (colourOf (button, nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown)
                                       ? TextButton::textColourOnId
                                       : TextButton::textColourOffId));
    // The fontsize property is a fraction of the button height: 0.58 on a 20 pixel button gives
    // 11.6. Negative values are held at 0.
    g.setFont (juce::Font ("SemiBold",
                           juce::jmax (0.0f, (float) nq::readNumberProperty (button, "fontsize", 0.58)) * (float) button.getHeight(),
                           juce::Font::bold));
    // One line only, squeezed horizontally to as little as 30 percent before the text is
    // shortened.
    g.drawFittedText (button.getButtonText(), button.getLocalBounds(), juce::Justification::centred, 1, 0.3f);
}
