/*
 * Paints the selector, snapshot, arrow and recorder buttons in JUCE's two steps, the background
 * first and the text or icon over it. Four of the styles hand their background to one shared
 * helper and differ in what they put on top, while the other two build their own box. A disabled
 * button gets no text or icon. Only the snapshot style holds data, its letter paths, which
 * painting reads and does not change.
 */
#include "gui/styles/SelectorToggleButtonStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"

#include "core/SafeConvert.h"

namespace
{
using juce::TextButton;
using nq::buttons::clampedArea;
using nq::buttons::colourOf;

// The caller decides what counts as on: the selector and snapshot styles pass toggled or held
// down, the arrow style passes held down alone.
juce::Colour stateTextColour (const juce::Button& button, bool on)
{
    return colourOf (button, on ? TextButton::textColourOnId : TextButton::textColourOffId);
}

// The text area of the selector buttons: inset on every side by 8 % of the height, whole pixels.
juce::Rectangle<float> selectorTextArea (const juce::Button& button)
{
    const auto w = button.getWidth(), h = button.getHeight();
    // The margin depends on the height alone and is cut to whole pixels: a button of 100 by 30
    // gets 2 (from 2.4), which leaves 96 by 26. Below a height of 13 the margin is 0.
    const auto m = nq::truncateToInt (h * 0.08);
    return clampedArea ((float) m, (float) m, (float) (w - 2 * m), (float) (h - 2 * m));
}

void drawSelectorText (juce::Graphics& g, const juce::Button& button, const juce::String& text, bool on)
{
    nq::buttons::drawCaption (g, text, "SemiBold", selectorTextArea (button),
                              (float) nq::readNumberProperty (button, "fontsize", 0.65), stateTextColour (button, on));
}

// The match is exact, including case. Other text yields an empty path, and the caller does not
// fall back to drawing the text.
juce::Path selectorIcon (const juce::String& text)
{
    if (text == ">")    return nq::icons::chevronRight();
    if (text == "<")    return nq::icons::chevronLeft();
    if (text == "Menu") return nq::icons::menuBars();
    return {};
}

// These words are commands that choose a picture and are not shown themselves. Unlisted text gives
// an empty path.
juce::Path arrowIcon (const juce::String& text)
{
    if (text == "right") return nq::icons::thinArrowRight();
    if (text == "left")  return nq::icons::thinArrowLeft();
    if (text == "up")    return nq::icons::thinArrowUp();
    if (text == "down")  return nq::icons::thinArrowDown();
    if (text == "dice")  return nq::icons::diceFace();
    return {};
}
} // namespace

//==============================================================================
void NqCLAF_DirButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    nq::buttons::drawRoundedToggleBackground (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

void NqCLAF_DirButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    if (! button.isEnabled())
        return;

    const auto on = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown);
    const auto text = button.getButtonText();

    // The two angle signs become icons whatever the property says, but "Menu" needs "svgflag" 1
    // and is otherwise drawn as a word.
    if (nq::readIntProperty (button, "svgflag", 0) == 1 || text == ">" || text == "<")
    {
        // The icon takes the centre half of the text area.
        const auto area = selectorTextArea (button);
        g.setColour (stateTextColour (button, on));
        nq::buttons::fillIcon (g, selectorIcon (text), area.withSizeKeepingCentre (area.getWidth() * 0.5f,
                                                                                   area.getHeight() * 0.5f));
        return;
    }

    drawSelectorText (g, button, text, on);
}

//==============================================================================
void NqCLAF_MwScrlButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    nq::buttons::drawRoundedToggleBackground (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

void NqCLAF_MwScrlButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    if (! button.isEnabled())
        return;

    const auto on = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown);
    const auto text = button.getButtonText();
    // Since held down counts as on, a button that is off already reads "ON" while it is pressed.
    // The comparison is exact, so other text passes through unchanged.
    drawSelectorText (g, button, text == "onoff" ? (on ? "ON" : "OFF") : text, on);
}

//==============================================================================
NqCLAF_SnapButton::NqCLAF_SnapButton()
{
    // Index 0 gives "A" and index 7 gives "H". The 100-unit square is only a layout space; the
    // area on the button is supplied at each paint.
    for (size_t i = 0; i < letterPaths.size(); ++i)
        nq::makeFittedTextPath (letterPaths[i], juce::String::charToString ((juce::juce_wchar) ('A' + i)), "Medium",
                                { 0.0f, 0.0f, 100.0f, 100.0f }, 1.0f, juce::Justification::centred);
}

void NqCLAF_SnapButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    nq::buttons::drawRoundedToggleBackground (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

void NqCLAF_SnapButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    if (! button.isEnabled())
        return;

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // The height sets the inset on both axes: 40 by 20 gives 4.2 on each side and an area of 31.6
    // by 11.6.
    const auto inset = 0.21f * h;
    // The clamp keeps the array access in range: a parsed 9 becomes 7, and a negative number
    // becomes 0 instead of turning into a huge index in the cast to size_t.
    const auto index = juce::jlimit (0, (int) letterPaths.size() - 1, nq::parseLeadingInt (button.getButtonText()));

    g.setColour (stateTextColour (button, nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown)));
    nq::buttons::fillIcon (g, letterPaths[(size_t) index], clampedArea (inset, inset, w - 2.0f * inset, h - 2.0f * inset));
}

//==============================================================================
void NqCLAF_ArrowButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    nq::buttons::drawRoundedToggleBackground (g, button, shouldDrawButtonAsHighlighted, shouldDrawButtonAsDown);
}

void NqCLAF_ArrowButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    if (! button.isEnabled())
        return;

    // The centred square of the shorter side, less a fifth of it on every side.
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // For 50 by 30 the side is 30, so the box starts at x 10 + 6 = 16 and y 6 and measures 18 by
    // 18. The icon therefore keeps its size when only the longer side grows.
    const auto side = juce::jmin (w, h);
    const auto box = clampedArea ((w - side) * 0.5f + 0.2f * side, (h - side) * 0.5f + 0.2f * side, 0.6f * side, 0.6f * side);

    // The held-down flag is passed without the toggle state, so a toggled arrow goes back to the
    // off text colour on release.
    g.setColour (stateTextColour (button, shouldDrawButtonAsDown));
    nq::buttons::fillIcon (g, arrowIcon (button.getButtonText()), box);
}

//==============================================================================
void NqCLAF_OctButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Both layers go down before the size check, so even a button too small for a body gets its
    // backing. The second layer defaults to fully transparent and then changes nothing.
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));
    g.fillAll (nq::readColourProperty (button, "bglayercolor", 0x00ffffff));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();

    if (w - 1.0f <= 0.0f || h - 1.0f <= 0.0f)
        return;

    // The half pixel offset puts the 1 pixel outline exactly on the outermost pixel row and
    // column, from 0 to 1, which keeps it sharp.
    const auto body = nq::buttons::connectedRoundedRectangle (button, { 0.5f, 0.5f, w - 1.0f, h - 1.0f }, 2.0f);

    if (! button.isEnabled())
    {
        g.setColour (juce::Colour (0xff202020));
        g.strokePath (body, juce::PathStrokeType (1.0f));
        return;
    }

    g.setColour (colourOf (button, TextButton::buttonColourId));
    g.fillPath (body);

    // The on colour is laid over the face and does not replace it, so a translucent one blends
    // with the face. The frame follows afterwards so that neither fill covers it.
    if (nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown))
    {
        g.setColour (colourOf (button, TextButton::buttonOnColourId));
        g.fillPath (body);
    }

    if (shouldDrawButtonAsHighlighted)
    {
        g.setColour (nq::readColourProperty (button, "focuscolor", 0xff202020));
        g.strokePath (body, juce::PathStrokeType (1.5f));
    }
    else
    {
        g.setColour (nq::readColourProperty (button, "outlinecolor", 0xff000000));
        g.strokePath (body, juce::PathStrokeType (1.0f));
    }
}

//==============================================================================
void NqCLAF_SwgTarButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool shouldDrawButtonAsHighlighted, bool)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    const auto cellWidth = juce::jmax (0.0f, (float) button.getWidth() - 1.0f);
    const auto cellHeight = juce::jmax (0.0f, (float) button.getHeight() - 1.0f);
    g.setColour (juce::Colour (0xff202020));
    g.fillRect (juce::Rectangle<float> (0.5f, 0.5f, cellWidth, cellHeight));

    // The gap between cell and box is 5 % of the cell height within limits: a height of 20 gives
    // 1, a height of 60 would give 3 and is held at 2, and very low cells keep 0.5.
    const auto inset = juce::jlimit (0.5f, 2.0f, cellHeight * 0.05f);
    juce::Path box;
    box.addRoundedRectangle (clampedArea (0.5f + inset, 0.5f + inset, cellWidth - 2.0f * inset, cellHeight - 2.0f * inset),
                             1.0f);

    const auto onColour = colourOf (button, TextButton::buttonOnColourId);

    // A disabled cell takes the outline branch even when toggled. Hovering darkens a filled box,
    // but raises an outline from 60 % opacity (153) to full.
    if (button.getToggleState() && button.isEnabled())
    {
        g.setColour (shouldDrawButtonAsHighlighted ? onColour.darker (0.3f) : onColour);
        g.fillPath (box);
    }
    else
    {
        g.setColour (onColour.withAlpha ((juce::uint8) (shouldDrawButtonAsHighlighted ? 255 : 153)));
        g.strokePath (box, juce::PathStrokeType (juce::jlimit (0.5f, 1.0f, cellHeight * 0.05f)));
    }
}

void NqCLAF_SwgTarButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    if (! button.isEnabled())
        return;

    // Text counts held down as on while the box follows the toggle alone, so pressing an untoggled
    // cell changes its text colour but leaves the box outlined.
    const auto colour = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown)
                          ? colourOf (button, TextButton::textColourOnId).withAlpha ((juce::uint8) 204)
                          : colourOf (button, TextButton::textColourOffId).withAlpha ((juce::uint8) 255);
    const auto area = button.getLocalBounds().toFloat().reduced ((float) button.getHeight() * 0.05f);
    nq::buttons::drawCaption (g, button.getButtonText(), "Numb2", area, 1.0f, colour);
}
