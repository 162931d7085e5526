/*
 * Paints the modulator editor's toggle buttons in two passes, a frame first and a symbol over it.
 * The switches pick a ready-made filled outline by caption, while the waveform buttons fit an
 * outline from the shared icon set into the button and stroke it. The waveform style carries its
 * stroke width from the background pass to the text pass, so the two must run in that order for
 * the same button. JUCE does so when it paints a text button. Disabled buttons get a plain frame
 * and no symbol.
 */
#include "gui/styles/ModulatorButtonStyles.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/HoverState.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/IconButtonIcons.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"
#include "gui/styles/ModulatorSymbols.h"

namespace
{
// Compared with the button's caption, not with its component name.
const juce::String placeholderName ("----");

juce::Rectangle<float> symbolBox (const juce::Button& button, bool insetSides)
{
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // The inset is a fifth of the height cut to whole pixels: a height of 24 gives 4 and a box 16
    // high. The sides are inset by the same amount on request.
    const auto d = (float) (int) (0.2f * h);
    return nq::buttons::clampedArea (insetSides ? d : 0.0f, d, insetSides ? w - 2.0f * d : w, h - 2.0f * d);
}
} // namespace

NqCLAF_LfoButton::NqCLAF_LfoButton()
    : metronome (nq::icons::metronome()),
      phaseInvert (nq::icons::phaseInvert()),
      crossSquared (nq::icons::crossSquared()),
      fuelPump (nq::icons::fuelPump()),
      plugConnected (nq::icons::plugConnected()),
      plugApart (nq::icons::plugApart())
{
}

void NqCLAF_LfoButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool isHighlighted, bool)
{
    g.fillAll (button.findColour (juce::TextButton::buttonColourId));

    juce::Path frame;
    // The half-pixel inset keeps a one-pixel stroke within the button's edges.
    frame.addRoundedRectangle (0.5f, 0.5f, juce::jmax (0.0f, (float) button.getWidth() - 1.0f),
                               juce::jmax (0.0f, (float) button.getHeight() - 1.0f), 1.8f);

    const auto onColour = button.findColour (juce::TextButton::buttonOnColourId);
    const bool enabled = button.isEnabled();

    // A disabled button that is toggled on is left unfilled, like one that is off.
    if (button.getToggleState() && enabled)
    {
        g.setColour (onColour);
        g.fillPath (frame);
    }

    // Stroked after the fill, which would otherwise cover the inner half of the line.
    g.setColour (nq::readColourProperty (button, "outlinecolor", 0xff808080));
    g.strokePath (frame, juce::PathStrokeType (1.0f));

    if (isHighlighted && enabled && button.getButtonText() != placeholderName)
    {
        g.setColour (onColour);
        g.strokePath (frame, juce::PathStrokeType (2.0f));
    }
}

void NqCLAF_LfoButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (! button.isEnabled())
        return;

    const auto text = button.getButtonText();
    // A placeholder keeps the off colour even while toggled on.
    const bool lit = button.getToggleState() && text != placeholderName;
    g.setColour (button.findColour (lit ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));

    const auto box = symbolBox (button, false);

    if (text == "Bi")
    {
        // This symbol is text rather than a path. Its size follows the box, and the single line
        // may be squeezed to 30 % of its width to fit.
        g.setFont (juce::Font ("Medium", 10.0f, juce::Font::plain).withPointHeight (1.1f * box.getHeight()));
        g.drawFittedText ("+/-", box.toNearestInt(), juce::Justification::centred, 1, 0.3f);
        return;
    }

    if (text == "SC")
    {
        // The plug is inset further by 6 % of the button's width, on all four sides: 3 pixels for
        // a width of 50.
        const auto inset = 0.06f * (float) button.getWidth();
        // The toggle state picks the drawing as well as the colour: joined while on, apart while
        // off.
        nq::buttons::fillIcon (g, button.getToggleState() ? plugConnected : plugApart,
                                nq::buttons::clampedArea (box.getX() + inset, box.getY() + inset,
                                                         box.getWidth() - 2.0f * inset, box.getHeight() - 2.0f * inset));
        return;
    }

    // Any other caption, the placeholder included, yields null and draws nothing.
    const juce::Path* symbol = text == "Sync" ? &metronome
                             : text == "Phi"  ? &phaseInvert
                             : text == "Exp"  ? &crossSquared
                             : text == "Sat"  ? &fuelPump
                                              : nullptr;
    if (symbol != nullptr)
        nq::buttons::fillIcon (g, *symbol, box);
}

void NqCLAF_WaveformButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool isHighlighted, bool)
{
    g.fillAll (button.findColour (juce::TextButton::buttonColourId));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // Set before the early return below, so the text pass never uses the width left by another
    // button. A height of 26 gives 0.06 x 25 = 1.5; small buttons stay at 1.
    iconStrokeWidth = juce::jmax (1.0f, 0.06f * (h - 1.0f));

    if (w - 1.0f <= 0.0f || h - 1.0f <= 0.0f)
        return;

    const auto frame = nq::buttons::connectedRoundedRectangle (button, { 0.5f, 0.5f, w - 1.0f, h - 1.0f }, 1.5f);

    const auto onColour = button.findColour (juce::TextButton::buttonOnColourId);
    const bool enabled = button.isEnabled();

    if (enabled && button.getToggleState())
    {
        g.setColour (onColour);
        g.fillPath (frame);
    }

    // Alpha 0x61 is 97 of 255, about 38 %, so the idle frame is a faint on colour; hover strokes
    // it again at full strength.
    g.setColour (onColour.withAlpha ((juce::uint8) 0x61));
    g.strokePath (frame, juce::PathStrokeType (1.0f));

    if (enabled && isHighlighted)
    {
        g.setColour (onColour);
        g.strokePath (frame, juce::PathStrokeType (1.0f));
    }
}

void NqCLAF_WaveformButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    if (! button.isEnabled())
        return;

    auto colour = button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                               : juce::TextButton::textColourOffId);

    // Hover changes the symbol's colour only while the button is off.
    if (! button.getToggleState() && nq::isHoverShown (button))
        colour = nq::lightenChannels (colour, 1.0 / 1.7);

    // An unknown caption gives -1, which becomes 0 and so shows the first waveform. The order of
    // waveNames must match that of waveIcons, as the index is used for both.
    const auto index = juce::jmax (0, waveNames.indexOf (button.getButtonText()));
    const auto icon = nq::icons::fittedInto (iconSet->waveIcons[(size_t) index], symbolBox (button, true));

    if (icon.isEmpty())
        return;

    g.setColour (colour);
    // The path is fitted before it is stroked, so the line width is in button pixels and does not
    // scale with the icon.
    g.strokePath (icon, juce::PathStrokeType (iconStrokeWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
}
