/*
 * Paints a button whose text selects its picture, a die with a caption or a padlock, in one
 * background pass. drawButtonBackground lays down the fills, then calls chooseIcon, which picks
 * the icon and also narrows the box, sets the drawing colour and paints the die's caption. The
 * icon is drawn after that call, followed by the frames, so the order of these steps matters. The
 * icon paths belong to the style and are only read while painting.
 */
#include "gui/styles/DiceLockButtonStyle.h"

#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"

namespace
{
using juce::TextButton;
using nq::buttons::clampedArea;
using nq::buttons::colourOf;
} // namespace

// The paths are built once and are const, so painting never has to recreate them.
NqCLAF_DiceLockButton::NqCLAF_DiceLockButton()
    : diceIcon (nq::icons::diceFace()), lockedIcon (nq::icons::padlockClosed()), unlockedIcon (nq::icons::padlockOpen())
{
}

void NqCLAF_DiceLockButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.fillAll (colourOf (button, TextButton::buttonColourId));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    const auto bounds = juce::Rectangle<float> (w, h);
    const auto inset = (float) nq::readNumberProperty (button, "reducefactor", 0.03) * h;
    // Not const, because chooseIcon shrinks it to the part meant for the icon.
    auto box = clampedArea (inset, inset, w - 2.0f * inset, h - 2.0f * inset);

    const auto enabled = button.isEnabled();
    const auto on = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown);

    // A disabled button keeps its plain background even when toggled on, although a padlock still
    // shows its closed shape.
    if (enabled && on)
    {
        g.setColour (colourOf (button, TextButton::buttonOnColourId));
        g.fillRect (bounds);
    }

    // Must come after the fills, which would cover the caption, and before the icon is drawn,
    // which relies on the changed box and colour.
    const auto* icon = chooseIcon (g, button, on, box);

    if (enabled)
    {
        if (icon != nullptr)
            nq::buttons::fillIcon (g, *icon, box);

        if (on)
        {
            g.setColour (nq::readColourProperty (button, "outlinecolor", 0xff202020));
            g.drawRect (bounds, 0.8f);
        }
    }
    else if (icon != nullptr)
    {
        // Replaces the colour chosen by chooseIcon: a disabled icon is outlined in the off colour,
        // toggled or not.
        g.setColour (colourOf (button, TextButton::textColourOffId).withAlpha ((juce::uint8) 128));
        nq::buttons::strokeIcon (g, *icon, box, 0.5f);
    }

    if (shouldDrawButtonAsHighlighted && enabled)
    {
        g.setColour (nq::readColourProperty (button, "focuscolor", 0xff202020));
        g.drawRect (bounds, 1.0f);
    }
}

// Returns a pointer to one of the style's own paths, so the caller must not delete it; for other
// texts it is null and the box stays as it was.
const juce::Path* NqCLAF_DiceLockButton::chooseIcon (juce::Graphics& g, juce::Button& button, bool on,
                                                     juce::Rectangle<float>& box)
{
    const auto text = button.getButtonText();
    const auto iconColour = colourOf (button, on ? TextButton::textColourOnId : TextButton::textColourOffId);

    if (text == "dice")
    {
        // The label takes the top 40 % of the box, the die the rest below a gap of at most a pixel.
        const auto labelHeight = 0.4f * box.getHeight();
        // A box 40 high splits into a label of 16, a gap of 1 and 23 for the die.
        const auto gap = juce::jmin (box.getHeight() - labelHeight, 1.0f);
        const auto label = box.removeFromTop (labelHeight);
        box.removeFromTop (gap);

        const auto labelColour = nq::readColourProperty (button, "textcolor", 0xffa0a0a0)
                                     .withAlpha ((juce::uint8) (button.isEnabled() ? 255 : 102));
        nq::buttons::drawCaption (g, nq::readTextProperty (button, "labeltext", "T"), "SemiBold", label,
                                  (float) nq::readNumberProperty (button, "fontsize", 0.68), labelColour);

        // Set after the caption, which is painted in its own colour.
        g.setColour (iconColour);
        return &diceIcon;
    }

    if (text == "lock")
    {
        box = clampedArea (box.getX() + 2.0f, box.getY() + 2.0f, box.getWidth() - 4.0f, box.getHeight() - 4.0f);
        g.setColour (iconColour);
        return on ? &lockedIcon : &unlockedIcon;
    }

    return nullptr;
}
