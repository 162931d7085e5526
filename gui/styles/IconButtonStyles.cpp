/*
 * Paints buttons whose face is an icon, working from the button's colours, text, state and
 * component properties. A paint fills the background, chooses an icon by property, by text or by
 * class, fits it into an inset box and draws it in the colour last set on the Graphics object, so
 * setColour has to come before the icon helpers. The hover frame goes on after the background and,
 * where the icon is drawn in the same method, after the icon too. Four of the classes build their
 * icon while painting; NqCLAF_SEQ1SvgButton keeps its icons in a constant array.
 */
#include "gui/styles/IconButtonStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconButtonIcons.h"
#include "gui/styles/IconPaths.h"

namespace
{
const juce::Colour hoverFrameColour (0xffaaaaaa);

// The margin comes off both sides: a 100 x 40 button with margin 4 asks for an area of 92 x 32 at
// (4, 4). On a button smaller than two margins the requested size turns negative before it reaches
// clampedArea.
juce::Rectangle<float> insetBox (const juce::Button& button, float margin)
{
    return nq::buttons::clampedArea (margin, margin, (float) button.getWidth() - 2.0f * margin,
                                     (float) button.getHeight() - 2.0f * margin);
}

juce::Colour toggledTextColour (const juce::Button& button)
{
    return button.findColour (button.getToggleState() ? juce::TextButton::textColourOnId
                                                      : juce::TextButton::textColourOffId);
}

// The lines lie inside the button's bounds, so a thicker frame grows inwards. The frame colour
// stays set on g afterwards, and a caller that goes on drawing must set its own.
void drawFrame (juce::Graphics& g, const juce::Button& button, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight()), thickness);
}

// Filled while enabled; a thin outline while disabled.
void drawIconByEnablement (juce::Graphics& g, const juce::Button& button, const juce::Path& icon,
                           juce::Rectangle<float> box)
{
    // Neither helper is given a colour, so the caller has to set it on g first.
    if (button.isEnabled())
        nq::buttons::fillIcon (g, icon, box);
    else
        nq::buttons::strokeIcon (g, icon, box, 0.5f);
}

// Names are matched exactly, including case, and an unknown one gives an empty path, which the
// caller tests for. The toggle state matters for "minimize" alone.
juce::Path svgIcon (const juce::String& name, bool toggled)
{
    if (name == "power")    return nq::icons::powerSymbol();
    if (name == "minimize") return toggled ? nq::icons::triangleRight() : nq::icons::triangleDown();
    if (name == "menu")     return nq::icons::menuBars();
    if (name == "<")        return nq::icons::chevronLeft();
    if (name == ">")        return nq::icons::chevronRight();
    if (name == "expand")   return nq::icons::expandArrows();
    if (name == "mod")      return nq::icons::nodes();
    return {};
}

// The button text serves as a key and is not painted, since the class overrides drawButtonText
// with an empty body. Renaming such a button therefore changes or removes its icon.
juce::Path closeButtonIcon (const juce::String& text)
{
    if (text == "Close")  return nq::icons::closeCross();
    if (text == "Sort")   return nq::icons::sortBars();
    if (text == "Eraser") return nq::icons::eraser();
    if (text == "Key")    return nq::icons::keyboard();
    return {};
}
} // namespace

void NqCLAF_SvgButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                             bool isHighlighted, bool)
{
    g.fillAll (button.findColour (juce::TextButton::buttonColourId));

    const auto box = insetBox (button, (float) button.getHeight() * 0.01f);
    g.setColour (toggledTextColour (button));

    // Like every style without a word otherwise, no icon on a disabled button.
    auto icon = nq::icons::fittedInto (svgIcon (nq::readTextProperty (button, "svgname", {}), button.getToggleState()), box);

    // The path is empty for an unknown name and also when the box has no area, as fittedInto then
    // returns an empty path.
    if (! icon.isEmpty() && button.isEnabled())
    {
        const auto scale = (float) nq::readNumberProperty (button, "scale", 1.0);
        // The icon was centred in the box, so scaling about the box centre keeps it there: 0.5
        // halves it in place. A factor above 1 can take it past the box.
        icon.applyTransform (juce::AffineTransform::scale (scale, scale, box.getCentreX(), box.getCentreY()));
        g.fillPath (icon);
    }

    if (isHighlighted)
        drawFrame (g, button, hoverFrameColour, 1.0f);
}

void NqCLAF_NumbPwrButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                 bool isHighlighted, bool)
{
    g.fillAll (button.findColour (juce::TextButton::buttonColourId));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    const auto colour = toggledTextColour (button);
    g.setColour (colour);

    if (button.isEnabled())
        nq::buttons::fillIcon (g, nq::icons::powerRing(), insetBox (button, h * 0.01f));

    // The default of -1 stands for no unit, and the caption is then left out.
    const auto unitIndex = nq::readIntProperty (button, "uniti", -1);

    if (unitIndex >= 0 && button.isEnabled())
    {
        const auto top = juce::jmin (0.2f * h, h);
        // The index counts from zero, so 0 is shown as "1"; widening it before the addition keeps
        // the largest int from overflowing. The caption takes the lower four fifths of the button:
        // at height 50 it starts at y 10 and is 40 high.
        nq::buttons::drawCaption (g, juce::String ((juce::int64) unitIndex + 1), "Black", { 0.0f, top, w, h - top }, 0.7f,
                                  colour);
    }

    if (isHighlighted)
        drawFrame (g, button, hoverFrameColour, 1.0f);
}

void NqCLAF_PowerButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool isHighlighted, bool)
{
    g.fillAll (button.findColour (juce::TextButton::buttonColourId));
    // The default colour has zero alpha, so without the property this layer leaves the background
    // unchanged.
    g.fillAll (nq::readColourProperty (button, "bglayercolor", 0x00202020));

    if (isHighlighted)
        drawFrame (g, button, button.findColour (juce::TextButton::textColourOnId), 1.0f);
}

void NqCLAF_PowerButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // A button that is switched on but disabled gets the off colour. TextButton calls this method
    // after drawButtonBackground, so the symbol lies over the hover frame.
    const bool lit = button.getToggleState() && button.isEnabled();
    g.setColour (button.findColour (lit ? juce::TextButton::textColourOnId : juce::TextButton::textColourOffId));
    nq::buttons::fillIcon (g, nq::icons::powerSymbol(), insetBox (button, 1.0f));
}

void NqCLAF_CloseButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool isHighlighted, bool isDown)
{
    g.fillAll (button.findColour (juce::TextButton::buttonColourId));

    // The margin is a share of the height and is used for the width as well: the default 0.03
    // gives 3 pixels all round at height 100.
    const auto box = insetBox (button, (float) nq::readNumberProperty (button, "reducefactor", 0.03) * (float) button.getHeight());
    const bool on = nq::buttons::isOnOrDown (button, isDown);
    const auto onColour = button.findColour (juce::TextButton::buttonOnColourId);

    // Hovering shows in two ways: a toggling button gets a tint of about 10 percent (26 of 255)
    // behind its icon, while other buttons change the icon colour below. The cast picks the
    // withAlpha overload that takes 0..255 instead of the 0..1 float.
    if (button.getClickingTogglesState() && isHighlighted)
        g.fillAll (onColour.withAlpha ((juce::uint8) 26));

    // Being on or pressed is tested first and wins over hovering. A toggling button that is
    // hovered but off falls through to the off colour, as the tint already marks it.
    const auto colour = on ? button.findColour (juce::TextButton::textColourOnId)
                      : (isHighlighted && ! button.getClickingTogglesState()) ? onColour
                                                                               : button.findColour (juce::TextButton::textColourOffId);
    g.setColour (colour);
    drawIconByEnablement (g, button, closeButtonIcon (button.getButtonText()), box);
}

// The order here must match IconIndex, because drawButtonBackground looks the paths up by those
// values. A new icon needs an entry in both places and a larger array.
NqCLAF_SEQ1SvgButton::NqCLAF_SEQ1SvgButton()
    : iconPaths { nq::icons::group(), nq::icons::padlockClosed(), nq::icons::padlockOpen(), nq::icons::metronome(),
                  nq::icons::plusMinus() }
{
}

void NqCLAF_SEQ1SvgButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                 bool isHighlighted, bool)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    const auto box = insetBox (button, (float) nq::readNumberProperty (button, "reducefactor", 0.03) * (float) button.getHeight());
    const bool enabled = button.isEnabled(), toggled = button.getToggleState();

    // This fill covers the whole button, "bgcolor" included, so the outline frame has to be drawn
    // after it.
    if (enabled && toggled)
    {
        g.setColour (button.findColour (juce::TextButton::buttonOnColourId));
        g.fillRect (button.getLocalBounds());
    }

    drawFrame (g, button, nq::readColourProperty (button, "outlinecolor", 0x0), 1.0f);

    const auto text = button.getButtonText();
    // Pointing into iconPaths avoids copying a path on each paint. The padlock is closed while
    // toggled, and an unknown text gives nullptr, which leaves just the background and frames.
    const juce::Path* icon = text == "chord" ? &iconPaths[groupIcon]
                           : text == "lock"  ? &iconPaths[toggled ? lockClosedIcon : lockOpenIcon]
                           : text == "sync"  ? &iconPaths[metronomeIcon]
                           : text == "rel"   ? &iconPaths[plusMinusIcon]
                                             : nullptr;
    if (icon != nullptr)
    {
        if (enabled)
        {
            g.setColour (toggledTextColour (button));
            nq::buttons::fillIcon (g, *icon, box);
        }
        else
        {
            // While disabled, the on colour at about half opacity is used whatever the toggle
            // state; for "lock" the shape of the padlock still shows that state.
            g.setColour (button.findColour (juce::TextButton::textColourOnId).withAlpha ((juce::uint8) 128));
            nq::buttons::strokeIcon (g, *icon, box, 0.5f);
        }
    }

    // Drawn last and 1.5 thick, this frame covers the 1.0 outline beneath it.
    if (isHighlighted && enabled)
        drawFrame (g, button, nq::readColourProperty (button, "focuscolor", 0xff202020), 1.5f);
}
