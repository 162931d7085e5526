/*
 * Paints sliders as flat boxes: background first, then an optional value bar, then text, and the
 * frame last so that it stays on top of the bar. The helpers at the top do the shared work:
 * valueBarArea turns the slider's value and properties into a rectangle or nothing, and
 * drawCaptionAndValue splits the text area. The two bar styles differ in their insets, text split
 * and hover colour, while the two channel styles show a clamped whole number and no bar.
 * Everything but the channel glyphs is worked out again on each paint, so a changed property needs
 * only a repaint.
 */
#include "gui/styles/NumberBoxStyles.h"

#include "core/SafeConvert.h"
#include "gui/foundation/FittedText.h"
#include "gui/foundation/HoverState.h"
#include "gui/foundation/PropertyReaders.h"

#include <cmath>
#include <optional>

namespace
{
// Where the bar may reach inside a box: its left edge, the inner width and height.
struct BarFrame
{
    // The origin is used for the top edge as well as the left one, so the inset is the same in
    // both directions.
    double origin, width, height;
};

// "maxval" must be positive. Absent, it is 1; zero, negative or not finite (which reads as 0) it
// gives no full scale and so no bar, instead of a division by zero or a bar of NaN width.
std::optional<double> readFullScale (const juce::Slider& slider)
{
    if (! slider.getProperties().contains ("maxval"))
        return 1.0;

    const auto fullScale = nq::readNumberProperty (slider, "maxval", 0.0);
    return fullScale > 0.0 ? std::optional<double> (fullScale) : std::nullopt;
}

// The bar's rectangle, or nothing when no bar shows. Its proportion is not limited to 0..1: drawing
// is clipped to the component, and the extent is held just beyond the component so that a huge
// ratio stays a finite float.
std::optional<juce::Rectangle<float>> valueBarArea (const juce::Slider& slider, BarFrame frame)
{
    if (nq::readIntProperty (slider, "barflag", 0) <= 0)
        return std::nullopt;

    const bool bipolar = nq::readIntProperty (slider, "bipolar", 0) > 0;
    const auto value = slider.getValue();

    // A one-sided bar is empty at the slider's minimum, whatever number that is, not only at 0.
    if (! bipolar && value == slider.getMinimum())
        return std::nullopt;

    const auto fullScale = readFullScale (slider);

    if (! fullScale.has_value())
        return std::nullopt;

    auto p = value / *fullScale;

    // A tiny "maxval" can push the quotient to infinity, and infinity times a frame of zero width
    // is NaN, which jlimit would let through.
    if (! std::isfinite (p))
        return std::nullopt;

    // From the left edge: origin 1, width 98, value 1 and "maxval" 4 give p 0.25 and a bar from 1
    // to 25.5. A negative value is held at zero width, so the rectangle never runs backwards.
    double left = frame.origin, right = frame.origin + juce::jmax (frame.width * p, 0.0);

    if (bipolar)
    {
        // Maps -1..1 to 0..1 across the frame: with the same frame, a ratio of -0.5 becomes 0.25
        // and the bar runs from 25.5 to the middle at 50. A value of 0 lands on 0.5 and returns
        // nothing, because a bar without width would still leave a line where its edge is stroked.
        p = (p + 1.0) / 2.0;

        if (p == 0.5)
            return std::nullopt;

        const auto middle = frame.origin + frame.width / 2.0;
        const auto end = frame.origin + frame.width * p;
        left = juce::jmin (middle, end);
        right = juce::jmax (middle, end);
    }

    // One pixel beyond the component at either end, the edge stroke of an overlong bar falls
    // outside the visible area too.
    const auto limit = (double) slider.getWidth() + 1.0;
    left = juce::jlimit (-1.0, limit, left);
    right = juce::jlimit (-1.0, limit, right);

    return juce::Rectangle<float> ((float) left, (float) frame.origin, (float) (right - left), (float) frame.height);
}

void drawBoxText (juce::Graphics& g, const juce::Slider& slider, const juce::String& text,
                  juce::Rectangle<float> area, juce::Justification justification)
{
    nq::drawFittedTextLine (g, text, nq::readTextProperty (slider, "fontface", "Medium"), area,
                            (float) nq::readNumberProperty (slider, "fontsize", 0.6),
                            slider.findColour (juce::Slider::textBoxTextColourId), justification.getFlags());
}

enum class ValuePlacement
{
    sharesTextArea,  // caption left and value right over the whole text area
    rightFortyPercent
};

// The caption (component name) and the value text, in the text area (margin, 0, width - 2 margin, height).
void drawCaptionAndValue (juce::Graphics& g, juce::Slider& slider, int margin, ValuePlacement placement)
{
    const auto valueText = slider.getTextFromValue (slider.getValue());
    const auto caption = slider.getName();
    const auto tw = juce::jmax (0, slider.getWidth() - 2 * margin);
    const auto th = (float) juce::jmax (0, slider.getHeight());
    const auto m = (float) margin;
    const juce::Rectangle<float> textArea (m, 0.0f, (float) tw, th);

    // Without a component name there is nothing to share the area with, so the value is centred in
    // all of it.
    if (caption.isEmpty())
    {
        drawBoxText (g, slider, valueText, textArea, juce::Justification::centred);
        return;
    }

    if (placement == ValuePlacement::sharesTextArea)
    {
        // Both texts get the whole area, so only their opposite justification keeps them apart.
        drawBoxText (g, slider, caption, textArea, juce::Justification::centredLeft);
        drawBoxText (g, slider, valueText, textArea, juce::Justification::centredRight);
        return;
    }

    // A text area of 90 at margin 5 gives the value 36 pixels from x 59, while the caption has 53
    // from x 5 and ends a pixel before it. The value stops half a pixel short of the area's right
    // edge.
    const auto r = juce::jmin (tw, (int) ((float) tw * 0.4f));
    drawBoxText (g, slider, caption, { m, 0.0f, (float) juce::jmax (tw - r - 1, 0), th },
                 juce::Justification::centredLeft);
    drawBoxText (g, slider, valueText, { m + (float) (tw - r), 0.0f, juce::jmax ((float) r - 0.5f, 0.0f), th },
                 juce::Justification::centredRight);
}

juce::Path rectanglePath (juce::Rectangle<float> area)
{
    juce::Path path;
    path.addRectangle (area);
    return path;
}

juce::PathStrokeType squareStroke (float width)
{
    // Mitred joints keep the corners of the stroked rectangles sharp.
    return { width, juce::PathStrokeType::mitered, juce::PathStrokeType::butt };
}

// The whole component less half a pixel on every side, so a 1-wide line sits on the edge pixels.
juce::Rectangle<float> edgeRectangle (const juce::Component& component)
{
    return { 0.5f, 0.5f, (float) juce::jmax (component.getWidth() - 1, 0), (float) juce::jmax (component.getHeight() - 1, 0) };
}

// Frame colour of the boxes that light up as brighter (1.2) while hot and dim to 0.75 alpha when disabled.
juce::Colour brighteningFrameColour (const juce::Slider& slider)
{
    const auto outline = slider.findColour (juce::Slider::textBoxOutlineColourId);

    if (! slider.isEnabled())
        return outline.withMultipliedAlpha (0.75f);

    // juce's brighter moves each channel towards 255, here by dividing the distance by 2.2: 100
    // becomes about 184, and even a black frame lights up.
    return nq::isHoverShown (slider) ? outline.brighter (1.2f) : outline;
}
} // namespace

void NqCLAF_CenterNumbBox::drawRotarySlider (juce::Graphics& g, int, int, int width, int height, float, float, float,
                                             juce::Slider& slider)
{
    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));

    auto frameColour = slider.findColour (juce::Slider::textBoxOutlineColourId);

    if (slider.isEnabled())
    {
        // The bar starts at 1 and loses 2 in width and height, which leaves the one-pixel frame
        // free around it.
        const BarFrame frame { 1.0, (double) juce::jmax (width - 2, 0), (double) juce::jmax (height - 2, 0) };

        if (const auto bar = valueBarArea (slider, frame))
        {
            g.setColour (slider.findColour (juce::Slider::trackColourId));
            g.fillRect (*bar);
        }

        // The side margin is 11 % of the width but at least 2 pixels: a box 50 wide gets 5.
        drawCaptionAndValue (g, slider, juce::jmax (2, (int) ((float) slider.getWidth() * 0.11f)),
                             ValuePlacement::sharesTextArea);

        if (nq::isHoverShown (slider))
            frameColour = frameColour.withMultipliedBrightness (3.5f);
    }
    else
    {
        frameColour = frameColour.withMultipliedAlpha (0.75f);
    }

    g.setColour (frameColour);
    g.drawRect (juce::Rectangle<float> (0.5f, 0.5f, (float) juce::jmax (width - 1, 0), (float) juce::jmax (height - 1, 0)),
                1.0f);
}

void NqCLAF_Seq1NumbBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                           juce::Slider& slider)
{
    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));
    // This fill lies over the background, so a translucent text box colour blends with it.
    g.setColour (slider.findColour (juce::Slider::textBoxBackgroundColourId));
    g.fillRect (slider.getLocalBounds());

    if (slider.isEnabled())
    {
        const BarFrame frame { 0.5, (double) juce::jmax (slider.getWidth() - 1, 0),
                               (double) juce::jmax (slider.getHeight() - 1, 0) };

        if (const auto bar = valueBarArea (slider, frame))
        {
            const auto track = slider.findColour (juce::Slider::trackColourId);
            g.setColour (track);
            g.fillRect (*bar);
            g.setColour (track.brighter (1.2f));
            g.strokePath (rectanglePath (*bar), squareStroke (0.5f));
        }

        drawCaptionAndValue (g, slider, juce::jmax (1, (int) ((float) slider.getWidth() * 0.05f)),
                             ValuePlacement::rightFortyPercent);
    }

    g.setColour (brighteningFrameColour (slider));
    g.strokePath (rectanglePath (edgeRectangle (slider)), squareStroke (1.0f));
}

NqCLAF_ChNumbBox::NqCLAF_ChNumbBox()
{
    // The size of this box is arbitrary, since each glyph is scaled to the slider when drawn.
    // Index 0 holds the "M" and index n the number n.
    const juce::Rectangle<float> designBox (0.0f, 0.0f, 100.0f, 100.0f);

    for (int i = 0; i < numGlyphs; ++i)
        nq::makeFittedTextPath (glyphs[(size_t) i], i == 0 ? juce::String ("M") : juce::String (i), "Medium", designBox,
                                0.95f, juce::Justification::centred);
}

void NqCLAF_ChNumbBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                         juce::Slider& slider)
{
    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));

    if (slider.isEnabled())
    {
        const auto cw = (float) slider.getWidth(), ch = (float) slider.getHeight();
        // A margin of a quarter of the height on all sides: 40 by 20 leaves a box of 30 by 10 at
        // (5, 5).
        const juce::Rectangle<float> glyphBox (ch / 4.0f, ch / 4.0f, juce::jmax (cw - ch / 2.0f, 0.0f),
                                               juce::jmax (ch - ch / 2.0f, 0.0f));
        // The clamp keeps the lookup inside the array: values below 0 show "M" and values above 16
        // show 16.
        const auto& glyph = glyphs[(size_t) juce::jlimit (0, numGlyphs - 1, nq::truncateToInt (slider.getValue()))];

        // For an empty target juce returns an identity transform, which would paint the glyph at
        // its design size.
        if (! glyphBox.isEmpty() && ! glyph.isEmpty())
        {
            g.setColour (slider.findColour (juce::Slider::textBoxTextColourId));
            g.fillPath (glyph, glyph.getTransformToScaleToFit (glyphBox, true, juce::Justification::centred));
        }
    }

    g.setColour (brighteningFrameColour (slider));
    g.drawRect (edgeRectangle (slider), 1.0f);
}

void NqCLAF_GMidiChBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                          juce::Slider& slider)
{
    g.fillAll (slider.findColour (juce::Slider::backgroundColourId));

    // The number is formatted here and not by the slider's value-to-text function. It is clamped,
    // so a value of 0 reads as 1.
    const auto channel = juce::jlimit (1, 16, nq::truncateToInt (slider.getValue()));
    drawBoxText (g, slider, juce::String (channel), slider.getLocalBounds().toFloat(), juce::Justification::centred);

    const auto outline = slider.findColour (juce::Slider::textBoxOutlineColourId);
    g.setColour (outline);
    g.drawRect (slider.getLocalBounds(), 1);

    if (slider.isEnabled() && nq::isHoverShown (slider))
    {
        // Made opaque first, so the hot frame shows even where the normal outline is transparent.
        g.setColour (outline.withAlpha (1.0f).brighter (0.4f));
        g.drawRect (slider.getLocalBounds(), 1);
    }
}
