/*
 * Paints two button styles straight from the state, colour ids and component properties of the
 * button being drawn. JUCE runs the background pass before the text pass, so the body lies beneath
 * the caption or icon. Neither style stores anything between the passes; the on state is worked
 * out again in each, which lets one instance serve many buttons. The record button is painted
 * wholly in its background pass.
 */
#include "gui/styles/MenuRecordButtonStyles.h"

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

juce::Path menuButtonIcon (const juce::String& text)
{
    // Matches the whole caption, case included. An empty path means "no icon" and sends
    // drawButtonText on to the text branch.
    if (text == "<")    return nq::icons::chevronLeft();
    if (text == ">")    return nq::icons::chevronRight();
    if (text == "Menu") return nq::icons::menuBars();
    return {};
}
} // namespace

//==============================================================================
void NqCLAF_ModOpenButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                 bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    // Painted first because a rounded or merely outlined body leaves parts of the button
    // uncovered.
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff202020));

    const auto on = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown);
    const auto body = clampedArea (0.5f, 0.5f, (float) button.getWidth(), (float) button.getHeight() - 1.0f);
    // Without a "corner" property the body is square, and a negative value counts as 0.
    const auto corner = juce::jmax (0.0f, (float) nq::readNumberProperty (button, "corner", 0.0));
    const auto highlightedOff = ! on && shouldDrawButtonAsHighlighted;

    // The on colour serves an enabled button that is on, or the outline of a hovered one that is
    // off. A disabled button that is on is still filled, but in the off colour; hovering a button
    // that is on changes nothing.
    g.setColour (colourOf (button, (on && button.isEnabled()) || highlightedOff ? TextButton::buttonOnColourId
                                                                                : TextButton::buttonColourId));
    if (on)
        g.fillRoundedRectangle (body, corner);
    else
        g.drawRoundedRectangle (body, corner, 1.0f);
}

void NqCLAF_ModOpenButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool shouldDrawButtonAsDown)
{
    // A disabled button keeps its body but shows neither text nor icon.
    if (! button.isEnabled())
        return;

    const auto colour = colourOf (button, nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown)
                                              ? TextButton::textColourOnId
                                              : TextButton::textColourOffId);
    const auto w = button.getWidth(), h = button.getHeight();
    // The margin comes from the height on both axes, in whole pixels: a height of 25 gives 2 and a
    // text area 21 high.
    const auto margin = nq::truncateToInt (0.1 * h);
    const auto areaWidth = juce::jmax (0, w - 2 * margin), areaHeight = juce::jmax (0, h - 2 * margin);
    const auto text = button.getButtonText();
    const auto icon = menuButtonIcon (text);

    if (! icon.isEmpty())
    {
        // Icons sit a fifth of the text area lower and higher than the text would.
        const auto q = nq::truncateToInt (0.2 * areaHeight);
        g.setColour (colour);
        // Continuing with a height of 25: q is 4, so the icon box starts at y = 6 and is 13 high.
        nq::buttons::fillIcon (g, icon, clampedArea ((float) margin, (float) (margin + q), (float) areaWidth,
                                                     (float) (areaHeight - 2 * q)));
        return;
    }

    const auto area = juce::Rectangle<int> (margin, margin, areaWidth, areaHeight).toFloat();
    const auto face = nq::readTextProperty (button, "fontface", "Medium");
    const auto size = (float) nq::readNumberProperty (button, "fontsize", 0.7);

    // A very small button leaves no area once the margins are clamped, so there is nothing to fit
    // text into.
    if (area.isEmpty())
        return;

    // The component name decides here, since the caption is the preset name itself and varies.
    if (button.getName() == "Preset")
        nq::drawFittedTextLineWide (g, text, face, area, size, colour, juce::Justification::centred);
    else
        nq::drawFittedTextLine (g, text, face, area, size, colour, juce::Justification::centred);
}

//==============================================================================
void NqCLAF_RecButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool shouldDrawButtonAsHighlighted, bool)
{
    g.fillAll (colourOf (button, TextButton::buttonColourId));

    const auto innerWidth = juce::jmax (0.0f, (float) button.getWidth() - 2.0f);
    const auto innerHeight = juce::jmax (0.0f, (float) button.getHeight() - 2.0f);
    // The dot takes 64 % of the inner height: a button 27 high has 25 inside and a dot of 16. The
    // width only centres it.
    const auto diameter = juce::jmax (0.0f, innerHeight - 2.0f * 0.18f * innerHeight);
    const juce::Rectangle<float> dot (1.0f + innerWidth * 0.5f - diameter * 0.5f, 1.0f + innerHeight * 0.5f - diameter * 0.5f,
                                      diameter, diameter);
    const juce::Rectangle<float> frame (1.0f, 1.0f, innerWidth, innerHeight);
    const auto toggled = button.getToggleState();

    // Set once for both the dot and the frame, so toggling recolours them together.
    g.setColour (colourOf (button, toggled ? TextButton::textColourOnId : TextButton::textColourOffId));

    if (toggled)
        g.fillEllipse (dot);
    else
        g.drawEllipse (dot, 1.0f);

    constexpr float corner = 3.0f;
    g.drawRoundedRectangle (frame, corner, 1.0f);

    // Hover strokes the same frame again at double width in the same colour, which thickens the
    // border.
    if (shouldDrawButtonAsHighlighted)
        g.drawRoundedRectangle (frame, corner, 2.0f);
}
