/*
 * Paints buttons in two passes: drawButtonBackground lays down the fill, body and outline, then
 * drawButtonText puts an icon or caption over them. The passes share no state, so each reads size,
 * toggle state, colours and properties from the button again. Two styles use the same framed
 * background. The mute and preset styles pick their picture from the button's name or text, so
 * renaming such a button changes what it shows.
 */
#include "gui/styles/MainPanelButtonStyles.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"
#include "gui/styles/MainPanelIcons.h"

// As every style without a word otherwise, these draw no text or icon on a disabled button.
namespace
{
bool isPressed (const juce::Button& button)
{
    // Asks the button itself, because the text methods that depend on this leave their own down
    // flag unused.
    return button.getState() == juce::Button::buttonDown;
}

// The text-on colour while pressed or toggled, else the text-off colour.
juce::Colour pressedTextColour (const juce::Button& button)
{
    // A button that is off takes the on colour as soon as it is held down, before its toggle state
    // has changed.
    return button.findColour (isPressed (button) || button.getToggleState() ? juce::TextButton::textColourOnId
                                                                            : juce::TextButton::textColourOffId);
}

// The MIDI-block toggles' framed background: "bgcolor", the on colour inset by half a pixel while
// toggled, and an outline in the off colour, brightened and thicker while hovered.
void drawFramedToggleBackground (juce::Graphics& g, const juce::Button& button, bool isHighlighted)
{
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    if (button.getToggleState())
    {
        g.setColour (button.findColour (juce::TextButton::buttonOnColourId));
        // Starting half a pixel in leaves a thin rim of "bgcolor": a 40 x 20 button is filled from
        // 0.5, 0.5 over 39 x 19.
        g.fillRect (nq::buttons::clampedArea (0.5f, 0.5f, w - 1.0f, h - 1.0f));
    }

    const auto outline = button.findColour (juce::TextButton::buttonColourId);
    g.setColour (isHighlighted ? outline.brighter (1.5f) : outline);
    // Uses the same rectangle as the on fill, and so has to be drawn after it to stay visible
    // along the edge.
    g.drawRect (nq::buttons::clampedArea (0.5f, 0.5f, w - 1.0f, h - 1.0f), isHighlighted ? 1.0f : 0.5f);
}

juce::Path presetIcon (const juce::String& text)
{
    // The comparison is exact and case-sensitive. Any other text yields an empty path, which
    // drawButtonText takes as the sign to write the text itself.
    if (text == "<")    return nq::icons::chevronLeft();
    if (text == ">")    return nq::icons::chevronRight();
    if (text == "Undo") return nq::icons::undoArrow();
    if (text == "Redo") return nq::icons::redoArrow();
    if (text == "Menu") return nq::icons::menuBars();
    return {};
}
} // namespace

void NqCLAF_ChLockButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool isHighlighted, bool)
{
    // The down flag is left unnamed, so pressing alone does not alter the background; only
    // toggling and hovering do.
    drawFramedToggleBackground (g, button, isHighlighted);
}

void NqCLAF_ChLockButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (! button.isEnabled())
        return;

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // The same condition as in pressedTextColour, so the closed padlock and the on colour appear
    // together. Changing one without the other would separate them.
    const bool on = isPressed (button) || button.getToggleState();
    const auto colour = pressedTextColour (button);
    // The caption takes the top 39 per cent and the padlock the rest. At a height of 40 that is
    // 15.6, so the icon starts at 16.6, is 22.4 high and ends at 39, one pixel above the bottom.
    const auto captionHeight = juce::jmin (h, 0.39f * h);

    g.setColour (colour);
    nq::buttons::fillIcon (g, on ? nq::icons::roundPadlockClosed() : nq::icons::roundPadlockOpen(),
                           nq::buttons::clampedArea (1.0f, captionHeight + 1.0f, w - 2.0f, h - captionHeight - 2.0f));
    // The caption box is rounded to whole pixels, 15.6 becoming 16, while the icon's area keeps
    // the fraction.
    nq::buttons::drawCaption (g, "Midi CH", "SemiBold",
                              { 0.0f, 0.0f, (float) juce::roundToInt (w), (float) juce::roundToInt (captionHeight) }, 0.87f,
                              colour);
}

void NqCLAF_MuteButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool isHighlighted, bool)
{
    drawFramedToggleBackground (g, button, isHighlighted);
}

void NqCLAF_MuteButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (! button.isEnabled())
        return;

    const auto name = button.getName();
    const auto h = (float) button.getHeight();

    // A button with any other name shows only its background.
    if (name != "mute" && name != "thru")
        return;

    // The margin comes from the height and is used on all four sides. At 30 x 20 "mute" gets 2.4,
    // leaving 25.2 x 15.2, and "thru" gets 3.
    const auto margin = (name == "mute" ? 0.12f : 0.15f) * h;
    g.setColour (pressedTextColour (button));
    nq::buttons::fillIcon (g, name == "mute" ? nq::icons::speakerMute() : nq::icons::thruArrow(),
                           nq::buttons::clampedArea (margin, margin, (float) button.getWidth() - 2.0f * margin, h - 2.0f * margin));
}

void NqCLAF_MidiButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool isHighlighted, bool)
{
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff202020));
    g.setColour (juce::Colour (0xff595959));
    // Leaves a border one pixel wide, in which the frame below is drawn.
    g.fillRect (nq::buttons::clampedArea (1.0f, 1.0f, w - 2.0f, h - 2.0f));

    if (isHighlighted || button.getToggleState())
    {
        // Hovering takes precedence: a hovered button has an opaque frame whether toggled or not,
        // and one that is only toggled gets 128. The cast is needed because withAlpha accepts a
        // juce::uint8 or a float, and a plain int would be ambiguous between them.
        g.setColour (button.findColour (juce::TextButton::textColourOnId).withAlpha ((juce::uint8) (isHighlighted ? 255 : 128)));
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, w, h), 1.0f);
    }
}

void NqCLAF_MidiButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (! button.isEnabled())
        return;

    const auto h = (float) button.getHeight();
    g.setColour (pressedTextColour (button));
    // The property is a fraction of the height: 0.58 on a button 24 high gives a font height of
    // 13.92.
    g.setFont (juce::Font ("SemiBold", (float) nq::readNumberProperty (button, "fontsize", 0.58) * h, juce::Font::bold));
    g.drawFittedText (button.getButtonText(), 0, 0, juce::roundToInt ((float) button.getWidth()), juce::roundToInt (h),
                      juce::Justification::centred, 1, 0.3f);
}

void NqCLAF_PresetButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                bool isHighlighted, bool)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff202020));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // A button joined on both sides is inset less, which brings it closer to its neighbours: at a
    // width of 30 its body is 29.5 wide instead of 29. The vertical inset stays at 0.5.
    const auto inset = button.isConnectedOnLeft() && button.isConnectedOnRight() ? 0.25f : 0.5f;

    // With no body left, only the "bgcolor" fill remains. A button one pixel wide with an inset of
    // 0.5 already stops here.
    if (w - 2.0f * inset <= 0.0f || h - 1.0f <= 0.0f)
        return;

    const auto body = nq::buttons::connectedRoundedRectangle (button, { inset, 0.5f, w - 2.0f * inset, h - 1.0f }, 4.0f);
    const bool toggled = button.getToggleState(), enabled = button.isEnabled();
    const auto onColour = button.findColour (juce::TextButton::buttonOnColourId);
    const auto offColour = button.findColour (juce::TextButton::buttonColourId);

    // Disabling darkens only the on colour; an untoggled body keeps its colour.
    g.setColour (toggled ? (enabled ? onColour : onColour.darker (0.38f)) : offColour);
    g.fillPath (body);
    g.setColour (nq::readColourProperty (button, "outlinecolor", 0xff707070));
    g.strokePath (body, juce::PathStrokeType (1.0f));

    // Hovering paints the body a second time over the first, with a wider outline in the on colour
    // covering the normal one. It must therefore come last. The factor passed is about 0.83 for a
    // toggled body and about 0.65 for an untoggled one.
    if (isHighlighted && enabled)
    {
        g.setColour (toggled ? nq::darkenChannels (onColour, 1.0 / 1.2) : nq::darkenChannels (offColour, 1.0 / 1.55));
        g.fillPath (body);
        g.setColour (onColour);
        g.strokePath (body, juce::PathStrokeType (1.4f));
    }
}

void NqCLAF_PresetButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (! button.isEnabled())
        return;

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    const auto pointHeight = (float) nq::readNumberProperty (button, "fontsize", 0.65) * h;
    // The lower limit keeps the font height above zero when the button has no height or "fontsize"
    // is 0.
    g.setFont (juce::Font ("Medium", 10.0f, juce::Font::bold).withPointHeight (juce::jmax (0.1f, pointHeight)));
    // Being toggled takes precedence over being pressed. pressedTextColour is reached only while
    // the toggle is off, so there it reacts to the press alone. The colour serves both the icon
    // and the written text.
    g.setColour (button.getToggleState() ? nq::readColourProperty (button, "svgoncolor", 0xff616263)
                                         : pressedTextColour (button));

    const auto text = button.getButtonText();
    const auto icon = presetIcon (text);

    if (icon.isEmpty())
    {
        g.drawFittedText (text, 0, 0, (int) w, (int) h, juce::Justification::centred, 1, 0.3f);
        return;
    }

    // The cast drops the fraction so that the margin is whole pixels. At a height of 30 the undo
    // and redo arrows get 5 and are 20 high, while the others get 7 and are 16 high.
    const auto margin = (float) (int) ((text == "Undo" || text == "Redo" ? 0.17f : 0.25f) * h);
    nq::buttons::fillIcon (g, icon, nq::buttons::clampedArea (0.0f, margin, w, h - 2.0f * margin));
}

void NqCLAF_CenterUnitAddButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                       bool isHighlighted, bool isDown)
{
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff202020));
    g.setColour (juce::Colour (0xff151515));
    g.fillRect (nq::buttons::clampedArea (1.0f, 1.0f, w - 2.0f, h - 2.0f));

    // A disabled button keeps its normal face even when the down flag is set. The hover darkening
    // below applies to whichever colour was chosen.
    auto face = button.findColour (isDown && button.isEnabled() ? juce::TextButton::buttonOnColourId
                                                                : juce::TextButton::buttonColourId);
    if (isHighlighted)
        face = nq::darkenChannels (face, 1.0 / 1.2);

    g.setColour (face);
    // The face lies one pixel inside the dark area at the top and sides but three at the bottom,
    // which leaves a darker strip like a raised edge. At a height of 30 it runs from 2 to 26, the
    // dark area to 29.
    g.fillRect (nq::buttons::clampedArea (2.0f, 2.0f, w - 4.0f, h - 6.0f));
}

void NqCLAF_CenterUnitAddButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool isHighlighted,
                                                 bool isDown)
{
    if (! button.isEnabled())
        return;

    const auto w = (float) button.getWidth();
    // Taking two pixels off the height keeps the caption on the face. At a height of 30, d is 28
    // and e is 2.8 cut to 2, so the text area runs from 2 to 26, just as the face does.
    const auto d = juce::jmax ((float) button.getHeight() - 2.0f, 0.0f);
    const auto e = (float) (int) (0.1f * d);
    // Hovering enlarges the text by a tenth: the default of 0.7 becomes 0.77.
    const auto heightFactor = (float) nq::readNumberProperty (button, "fontsize", 0.7) * (isHighlighted ? 1.1f : 1.0f);

    nq::buttons::drawCaption (g, button.getButtonText(), nq::readTextProperty (button, "fontface", "Medium"),
                              nq::buttons::clampedArea (e, e, w - 2.0f * e, d - 2.0f * e), heightFactor,
                              button.findColour (isDown ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
}
