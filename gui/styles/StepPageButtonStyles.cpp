/*
 * Paints the step toggles and page selectors from the button's size, toggle state, colour ids and
 * component properties. The outlines are built in the constructors and only read while painting,
 * so one style object can serve many buttons and carries nothing from one paint to the next. A
 * juce::TextButton calls drawButtonBackground first and drawButtonText second: the step toggles
 * split body and icon over the two, while the other styles do all their drawing in the first.
 * Areas found by subtraction go through clampedArea, because a very small button would otherwise
 * give negative sizes.
 */
#include "gui/styles/StepPageButtonStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/ButtonStyleHelpers.h"
#include "gui/styles/IconPaths.h"

#include "core/SafeConvert.h"

namespace
{
using juce::TextButton;
using nq::buttons::colourOf;

// Turns the arrow by 2.3561945 radians, which is 135 degrees and clockwise on screen because y
// grows downwards. Turning about the centre of its own bounds keeps it in place instead of
// swinging it round the origin.
juce::Path slurArrow()
{
    auto arrow = nq::icons::curvedArrow();
    const auto centre = arrow.getBounds().getCentre();
    arrow.applyTransform (juce::AffineTransform::rotation (2.3561945f, centre.x, centre.y));
    return arrow;
}
} // namespace

//==============================================================================
NqCLAF_StepToggleButton::NqCLAF_StepToggleButton (Look lookToUse)
    : slurIcon (slurArrow()), powerIcon (nq::icons::powerSymbol()), look (lookToUse)
{
}

void NqCLAF_StepToggleButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                    bool shouldDrawButtonAsHighlighted, bool)
{
    // The whole component is filled first because the rounded body leaves its corners uncovered.
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    // The half-pixel inset lets the 1 px frame land on whole pixels: a button 20 wide has its body
    // from 0.5 to 19.5 and its stroke from 0 to 20.
    const auto body = nq::buttons::clampedArea (0.5f, 0.5f, (float) button.getWidth() - 1.0f,
                                                (float) button.getHeight() - 1.0f);
    constexpr float corner = 2.0f;
    const auto enabled = button.isEnabled();

    // The off colour goes down first, so an on colour with transparency blends over it and not
    // over the background.
    g.setColour (colourOf (button, TextButton::buttonColourId));
    g.fillRoundedRectangle (body, corner);

    // A disabled button keeps the off fill even while it is toggled on.
    auto fill = colourOf (button, button.getToggleState() && enabled ? TextButton::buttonOnColourId
                                                                    : TextButton::buttonColourId);
    if (shouldDrawButtonAsHighlighted)
        fill = fill.darker (0.3f);

    g.setColour (fill);
    g.fillRoundedRectangle (body, corner);

    auto frame = nq::readColourProperty (button, "outlinecolor", 0xff000000);
    if (look.frameShowsState && ! enabled)
        frame = frame.darker (0.7f);

    g.setColour (frame);
    g.drawRoundedRectangle (body, corner, 1.0f);

    // The ring follows the same outline as the frame but is wider, so it has to come after it to
    // cover it.
    if (look.frameShowsState && shouldDrawButtonAsHighlighted)
    {
        g.setColour (colourOf (button, TextButton::buttonOnColourId));
        g.drawRoundedRectangle (body, corner, 1.5f);
    }
}

void NqCLAF_StepToggleButton::drawButtonText (juce::Graphics& g, juce::TextButton& button, bool, bool)
{
    // A disabled step shows its empty body without an icon.
    if (! button.isEnabled())
        return;

    g.setColour (colourOf (button, button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // The inset depends on the height alone and applies to all four sides: 0.16 on a 50 x 25
    // button gives 4, leaving 42 x 17 for the icon.
    const auto inset = look.iconInset * h;
    // The comparison is case-sensitive; any other text, an empty one included, selects the power
    // icon.
    nq::buttons::fillIcon (g, button.getButtonText() == "slur" ? slurIcon : powerIcon,
                           nq::buttons::clampedArea (inset, inset, w - 2.0f * inset, h - 2.0f * inset));
}

//==============================================================================
NqCLAF_PageButton2::NqCLAF_PageButton2()
    : chevronIcons { nq::icons::chevronLeft(), nq::icons::chevronRight() }
{
    const char* const captions[] = { "Step    1 - 16", "Step    17 - 32" };

    // The loop runs over captionPaths, so captions needs an entry for each of its elements. The
    // 100 x 10 box is a layout size that does not depend on any button.
    for (size_t i = 0; i < captionPaths.size(); ++i)
        nq::makeFittedTextPath (captionPaths[i], captions[i], "Medium", { 0.0f, 0.0f, 100.0f, 10.0f }, 1.5f,
                                juce::Justification::centred);
}

void NqCLAF_PageButton2::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                               bool shouldDrawButtonAsHighlighted, bool shouldDrawButtonAsDown)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    // Holding the button down selects index 1 at once, so the second page lights up before the
    // toggle state itself changes.
    const auto currentPage = nq::buttons::isOnOrDown (button, shouldDrawButtonAsDown) ? 1 : 0;
    const auto enabled = button.isEnabled();
    const auto w = (float) button.getWidth(), h = (float) button.getHeight();

    // A slot of 40 % on the left, one as wide on the right, the gap between them; each page's
    // segment is its slot narrowed by a quarter of the slot width on both sides.
    const auto usable = w - 2.0f;
    // For a button 102 wide, usable is 100, both slots are 40 and the gap is 20. The narrowing is
    // 10, which puts the segments at 11 to 31 and 71 to 91.
    const auto leftWidth = juce::jmin (usable, 0.4f * usable);
    const auto rightWidth = juce::jmin (usable - leftWidth, leftWidth);
    const auto gap = usable - leftWidth - rightWidth;
    const auto narrowing = (float) nq::truncateToInt (0.25f * leftWidth);

    const std::array<juce::Rectangle<float>, 2> segments {
        nq::buttons::clampedArea (1.0f + narrowing, 0.5f, leftWidth - 2.0f * narrowing, h - 1.0f),
        nq::buttons::clampedArea (1.0f + usable - rightWidth + narrowing, 0.5f, rightWidth - 2.0f * narrowing, h - 1.0f)
    };
    // Continuing with a gap of 20, the chevron boxes run from 47 to 51 and from 51 to 55, side by
    // side in the middle of the gap.
    const auto connectorX = leftWidth + 1.0f + 0.3f * gap;
    const std::array<juce::Rectangle<float>, 2> chevronBoxes {
        nq::buttons::clampedArea (connectorX, 0.5f, 0.2f * gap, h - 1.0f),
        nq::buttons::clampedArea (leftWidth + 1.0f + 0.5f * gap, 0.5f, 0.2f * gap, h - 1.0f)
    };

    // A negative "curvefactor" counts as 0, which gives square corners.
    const auto curve = juce::jmax (0.0f, (float) nq::readNumberProperty (button, "curvefactor", 2.0));
    const auto onColour = colourOf (button, TextButton::buttonOnColourId);

    if (w - 1.0f > 0.0f && h - 1.0f > 0.0f)
    {
        for (size_t i = 0; i < segments.size(); ++i)
        {
            juce::Path segment;
            segment.addRoundedRectangle (segments[i], curve);
            juce::Colour captionColour;

            // While the button is disabled neither page counts as current: both segments take the
            // other branch, which draws no body and fades the captions to alpha 102, or 40 %.
            if (enabled && (int) i == currentPage)
            {
                g.setColour (onColour);
                g.fillPath (segment);
                nq::buttons::fillIcon (g, chevronIcons[i], chevronBoxes[i]);
                g.setColour (onColour.darker (0.9f));
                g.strokePath (segment, juce::PathStrokeType (0.5f));
                // withAlpha replaces any transparency set in the colour id, so the current caption
                // is always opaque.
                captionColour = colourOf (button, TextButton::textColourOnId).withAlpha ((juce::uint8) 255);
            }
            else
            {
                g.setColour (juce::Colour (0xff000000));
                nq::buttons::fillIcon (g, chevronIcons[i], chevronBoxes[i]);
                captionColour = colourOf (button, TextButton::textColourOffId).withAlpha ((juce::uint8) (enabled ? 255 : 102));
            }

            g.setColour (captionColour);
            // The caption area starts 1 px below the segment's top and ends at the same bottom
            // edge.
            nq::buttons::fillIcon (g, captionPaths[i],
                                   nq::buttons::clampedArea (segments[i].getX(), 1.5f, segments[i].getWidth(), h - 2.0f));
        }
    }

    if (shouldDrawButtonAsHighlighted)
    {
        // The hover outline is 0.4 of the gap wide from connectorX, so it encloses exactly the two
        // chevron boxes.
        juce::Path connector;
        connector.addRoundedRectangle (nq::buttons::clampedArea (connectorX, 0.5f, 0.4f * gap, h - 1.0f), 2.0f);
        g.setColour (onColour.brighter (0.1f).withAlpha ((juce::uint8) 128));
        g.strokePath (connector, juce::PathStrokeType (1.0f));
    }
}

//==============================================================================
void NqCLAF_CtrlPageButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                                  bool shouldDrawButtonAsHighlighted, bool)
{
    g.fillAll (nq::readColourProperty (button, "bgcolor", 0xff000000));

    const auto w = (float) button.getWidth() - 2.0f, h = (float) button.getHeight() - 2.0f;
    // For a button 22 high, h is 20 and half is 10: the upper box spans 1.5 to 10.5 and the lower
    // one 11.5 to 20.5, which leaves 1 px between them.
    const auto half = 0.5f * h;
    const auto upper = nq::buttons::clampedArea (1.5f, 1.5f, w - 1.0f, half - 1.0f);
    const auto lower = nq::buttons::clampedArea (1.5f, half + 1.5f, w - 1.0f, h - half - 1.0f);

    g.setColour (juce::Colour (0xff505050));
    g.drawRect (upper, 1.0f);
    g.drawRect (lower, 1.0f);

    const auto onColour = colourOf (button, TextButton::buttonOnColourId);

    // The fill uses the same rectangle as the grey outline and is painted over it. A disabled
    // button lights neither box, so just the two outlines remain.
    if (button.isEnabled())
    {
        g.setColour (shouldDrawButtonAsHighlighted ? onColour.darker (0.3f) : onColour);
        g.fillRect (button.getToggleState() ? lower : upper);
    }

    if (shouldDrawButtonAsHighlighted)
    {
        g.setColour (onColour.brighter (0.8f));
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, (float) button.getWidth(), (float) button.getHeight()), 0.5f);
    }
}

//==============================================================================
NqCLAF_EditButton::NqCLAF_EditButton() : icons { nq::icons::openHand(), nq::icons::upDownArrows() } {}

void NqCLAF_EditButton::drawButtonBackground (juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                              bool shouldDrawButtonAsHighlighted, bool)
{
    // The background keeps the off colour in both states; the toggle state shows only in the
    // icon's colour.
    g.fillAll (colourOf (button, TextButton::buttonColourId));
    g.setColour (colourOf (button, button.getToggleState() ? TextButton::textColourOnId : TextButton::textColourOffId));

    const auto w = (float) button.getWidth(), h = (float) button.getHeight();
    // The limit keeps the index inside the array whatever the name holds: "5" gives 1 and "-3"
    // gives 0.
    const auto index = juce::jlimit (0, (int) icons.size() - 1, nq::parseLeadingInt (button.getName()));
    nq::buttons::fillIcon (g, icons[(size_t) index], nq::buttons::clampedArea (1.0f, 1.0f, w - 2.0f, h - 2.0f));

    if (shouldDrawButtonAsHighlighted)
    {
        g.setColour (juce::Colour (0xffaaaaaa));
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, w, h), 1.0f);
    }
}
