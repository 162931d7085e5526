/*
 * Paints scroll bars, popup menu rows and the placeholder text of an empty combo box, and picks
 * the font of the slider value popup. Colours are looked up at each call, so nothing is kept
 * between paints. Sizes follow the row or component being drawn, with clamps so that tiny areas
 * shrink to nothing instead of going negative. Menu rows cut their rectangle from the sides
 * inwards, and the text gets what remains.
 */
#include "gui/foundation/NqCLAF_Base.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/PropertyReaders.h"

namespace
{
juce::Rectangle<int> clampedRectangle (int x, int y, int width, int height)
{
    return { x, y, juce::jmax (0, width), juce::jmax (0, height) };
}

// Active thumbs lose one pixel on each long side, idle ones a quarter of their thickness, and both
// lose a little at the ends. A vertical thumb 12 wide and 40 high becomes 10 by 36 when active and
// 6 by 36 when idle.
juce::Rectangle<int> insetThumb (juce::Rectangle<int> thumb, bool isVertical, bool isActive)
{
    const auto x = thumb.getX(), y = thumb.getY(), w = thumb.getWidth(), h = thumb.getHeight();

    if (isActive)
        return isVertical ? clampedRectangle (x + 1, y + 2, w - 2, h - 4)
                          : clampedRectangle (x + 2, y + 1, w - 4, h - 2);

    if (isVertical)
    {
        const auto q = w / 4;
        return clampedRectangle (x + q, y + 2, w - 2 * q, h - 4);
    }

    const auto q = h / 4;
    return clampedRectangle (x + 1, y + q, w - 2, h - 2 * q);
}
} // namespace

void NqCLAF_Base::drawScrollbar (juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width, int height,
                                 bool isVertical, int thumbStart, int thumbSize, bool isMouseOver, bool isMouseDown)
{
    g.fillAll (bar.findColour (juce::ScrollBar::backgroundColourId));

    auto thumbColour = bar.findColour (juce::ScrollBar::thumbColourId);

    // Hover alone changes the colour, while a press without hover still gets the wider active
    // shape below.
    if (isMouseOver)
        thumbColour = nq::lightenChannels (thumbColour, 0.8);

    const auto thumb = isVertical ? juce::Rectangle<int> (x, thumbStart, width, thumbSize)
                                  : juce::Rectangle<int> (thumbStart, y, thumbSize, height);

    g.setColour (thumbColour);
    g.fillRoundedRectangle (insetThumb (thumb, isVertical, isMouseOver || isMouseDown).toFloat(), 3.0f);
}

void NqCLAF_Base::drawPopupMenuBackground (juce::Graphics& g, int, int)
{
    g.fillAll (findColour (juce::PopupMenu::backgroundColourId));
}

void NqCLAF_Base::drawPopupSeparator (juce::Graphics& g, juce::Rectangle<int> area)
{
    const auto h = juce::jmax (0, area.getHeight());
    // For h = 10 the dark line lands on row 4 and the light one on row 5. At h = 1 the clamps give
    // m = 0, a dark line one pixel high and a light one of height 0, so nothing spills below the
    // area.
    const auto m = juce::jlimit (0, h, h / 2 - 1);
    const auto lineWidth = juce::jmax (0, area.getWidth() - 10);
    const auto lineX = area.getX() + 5;

    g.setColour (juce::Colour (0x33000000));
    g.fillRect (lineX, area.getY() + m, lineWidth, juce::jmin (1, h - m));

    g.setColour (juce::Colour (0x66ffffff));
    g.fillRect (lineX, area.getY() + m + 1, lineWidth, juce::jlimit (0, 1, h - m - 1));
}

void NqCLAF_Base::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                     bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                     const juce::String& text, const juce::String& shortcutText,
                                     const juce::Drawable* icon, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        drawPopupSeparator (g, area);
        return;
    }

    auto r = area.reduced (1);
    auto colour = textColour != nullptr ? *textColour : findColour (juce::PopupMenu::textColourId);

    if (isHighlighted)
    {
        g.setColour (findColour (juce::PopupMenu::highlightedBackgroundColourId));
        g.fillRect (r);
        // Highlighting wins even over a colour supplied by the caller.
        colour = findColour (juce::PopupMenu::highlightedTextColourId);
    }

    const auto opacity = isActive ? 1.0f : 0.3f;
    colour = colour.withMultipliedAlpha (opacity);

    const juce::Font font ("Regular", (float) juce::jmax (0, area.getHeight()) * 0.65f, juce::Font::bold);

    // The column is cut off even with no icon or tick, so item texts line up. With r 20 high it is
    // 15 wide, and an inset of 3 leaves a 9 by 14 box.
    const auto column = r.removeFromLeft (juce::jmin (r.getWidth(), r.getHeight() * 3 / 4));
    const auto inset = juce::jlimit (3, 12, (int) ((float) r.getHeight() * 0.15f));
    const auto iconBox = column.reduced (inset).toFloat();

    g.setColour (colour);

    // An icon takes precedence over a tick. It is given the opacity separately because a drawable
    // brings its own colours.
    if (icon != nullptr)
    {
        icon->drawWithin (g, iconBox, juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                          opacity);
    }
    else if (isTicked && ! iconBox.isEmpty())
    {
        const auto tick = getTickShape (1.0f);
        g.fillPath (tick, tick.getTransformToScaleToFit (iconBox, true));
    }

    if (hasSubMenu)
    {
        // Sized from the style's menu font, not the row's own font. With a = 10 the strip is 10
        // wide and the triangle 6 wide and 10 high, leaving a gap at its right.
        const auto a = 0.6f * getPopupMenuFont().getAscent();
        const auto arrowX = (float) r.removeFromRight (juce::jmin ((int) a, r.getWidth())).getX();
        const auto cy = (float) r.getY() + (float) r.getHeight() / 2.0f;

        juce::Path arrow;
        arrow.addTriangle (arrowX, cy - a / 2.0f, arrowX, cy + a / 2.0f, arrowX + 0.6f * a, cy);
        g.fillPath (arrow);
    }

    r.removeFromRight (juce::jmin (3, r.getWidth()));

    g.setFont (font);
    g.drawFittedText (text, r, juce::Justification::centredLeft, 1, 0.65f);

    if (shortcutText.isNotEmpty())
    {
        g.setFont (font.withHeight (font.getHeight() * 0.75f).withHorizontalScale (0.95f));
        g.drawText (shortcutText, r, juce::Justification::centredRight, true);
    }
}

void NqCLAF_Base::drawComboBoxTextWhenNothingSelected (juce::Graphics& g, juce::ComboBox& box, juce::Label& label)
{
    g.setColour (findColour (juce::ComboBox::textColourId).withAlpha (box.isEnabled() ? 1.0f : 0.3f));

    // Asking the label's own style for the font makes the placeholder match the text shown for a
    // selected item.
    const auto font = label.getLookAndFeel().getLabelFont (label);
    g.setFont (font);

    const auto textArea = getLabelBorderSize (label).subtractedFrom (label.getLocalBounds());
    // A 40 pixel area with a 15 pixel font allows two lines.
    const auto lines = juce::jmax (1, (int) ((float) textArea.getHeight() / font.getHeight()));

    g.drawFittedText (box.getTextWhenNothingSelected(), textArea, label.getJustificationType(), lines,
                      label.getMinimumHorizontalScale());
}

juce::Font NqCLAF_Base::getSliderPopupFont (juce::Slider& slider)
{
    // A factor of 0.3 on a slider 50 pixels high gives a 15 pixel font. Clamping before rounding
    // turns a negative factor into 0 and keeps huge ones within int range.
    const auto factor = nq::readNumberProperty (slider, "popupfontsize", 0.3);
    const auto height = juce::jlimit (0.0, 10000.0, (double) slider.getHeight() * factor);
    return juce::Font ("SemiBold", (float) juce::roundToInt (height), juce::Font::plain);
}
