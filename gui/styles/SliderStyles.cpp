/*
 * Paints the linear and bar-like sliders from the slider's state on each call. Backgrounds go down
 * first; a disabled slider then stops early, with its moving parts left out, and the thumb, bar or
 * hover frame comes on top. The linear styles place their moving part from the position JUCE
 * passes in, whereas the rotary bar reads the slider's value directly. Step glyphs and the bracket
 * frame are ready-made paths from a path helper, fitted to the slider at paint time.
 */
#include "gui/styles/SliderStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/HoverState.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/KnobStyleSupport.h"

#include <cmath>

namespace
{
using Slider = juce::Slider;

// The glyph follows from the slider's name and not from its value, so renaming a slider can change
// the number it shows.
const juce::Path& stepGlyph (const KnobPathHelper& paths, const juce::Slider& slider)
{
    return paths.numberPaths[(size_t) nq::stepGlyphIndex (slider.getName())];
}

// The result is an open path with no area, so it has to be stroked; filling it would show nothing.
juce::Path lineFrom (juce::Point<float> from, juce::Point<float> to)
{
    juce::Path line;
    line.startNewSubPath (from);
    line.lineTo (to);
    return line;
}
} // namespace

//==============================================================================
void NqCLAF_CenterRelSlider::drawLinearSlider (juce::Graphics& g, int, int, int, int height, float sliderPos, float,
                                               float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    // These are the inner sizes within a 1 pixel border, which is why the coordinates below start
    // at 1.
    const auto w = (float) juce::jmax (slider.getWidth() - 2, 0);
    const auto h = (float) juce::jmax (slider.getHeight() - 2, 0);
    const bool hot = nq::isHoverShown (slider);
    const auto background = slider.findColour (Slider::backgroundColourId);
    const auto outline = slider.findColour (Slider::rotarySliderOutlineColourId);
    const auto frame = hot ? outline.brighter (0.5f) : outline;

    g.fillAll (background);
    g.setColour (frame);
    g.drawLine (1.0f, 1.0f + h / 2.0f, 1.0f + w, 1.0f + h / 2.0f, 0.8f);
    g.drawRoundedRectangle (1.0f, 1.0f, w, h, 1.0f, hot ? 2.0f : 1.0f);

    if (! slider.isEnabled())
        return;

    const auto m = juce::jmax (0.1f * w, 2.0f);
    const auto innerHeight = juce::jmax (h - 2.0f * m, 0.0f);
    g.setColour (slider.findColour (Slider::textBoxTextColourId));
    // The height works out at 23 % of the inner height and cannot go negative: with w 30 and h 120
    // the margin is 3, the inner height 114 and the glyph strip about 26 high at the top.
    g.fillPath (nq::fittedPath (stepGlyph (*knobPaths, slider),
                                { 1.0f + m, 1.0f + m, juce::jmax (w - 2.0f * m, 0.0f),
                                  innerHeight - juce::jmin (innerHeight, 0.77f * innerHeight) },
                                true));

    // The thumb's place is a fraction of the slider area's height: without one there is no thumb.
    if (height <= 0)
        return;

    const auto thickness = juce::jmax (0.083333f * h, 0.0f);
    const auto inset = juce::jmax (0.05f * w, 1.0f);
    // Maps a position from 0 to height onto a travel that keeps the whole thumb inside the border.
    // With a height of 122 and h 120 the thumb is about 10 thick and its centre runs from 6.05 to
    // 115.95.
    const auto centreY = (1.0f + 0.505f * thickness) + ((float) height - 2.0f - 1.01f * thickness) * sliderPos / (float) height;

    // Drawn before the thumb, so that the thumb lies over the point where the lines start.
    drawDepthLines (g, slider, w, h, centreY);

    juce::Path thumb;
    thumb.addRoundedRectangle (1.0f + inset, centreY - thickness / 2.0f, juce::jmax (w - 2.0f * inset, 0.0f), thickness, 1.0f);
    const auto thumbColour = slider.findColour (Slider::thumbColourId);
    g.setColour (hot ? thumbColour.brighter (0.3f) : thumbColour);
    g.fillPath (thumb);
    g.setColour (background.darker (0.9f));
    nq::strokeMitred (g, thumb, 0.9f);
}

void NqCLAF_CenterRelSlider::drawDepthLines (juce::Graphics& g, const juce::Slider& slider, float innerWidth,
                                             float innerHeight, float thumbCentreY)
{
    for (int slot = 1; slot <= 2; ++slot)
    {
        const auto mod = nq::readModulationSlot (slider, slot, 0xffe4007f);

        // A slot without depth, or with a mode other than 0 and 1, leaves no line.
        if (mod.depth == 0.0 || (mod.mode != 0 && mod.mode != 1))
            continue;

        const auto x = slot == 1 ? 0.085f * innerWidth : innerWidth + 1.0f - 0.07f * innerWidth;
        // A depth of 1 spans the full inner height. With a height of 120 and depth 0.5, mode 0
        // draws 60 upwards from the thumb, and mode 1 draws 30 each way. A negative depth turns
        // the mode 0 line downwards, as y grows down.
        const auto length = (float) mod.depth * innerHeight;
        const juce::Point<float> start (x, thumbCentreY);

        auto line = mod.mode == 0 ? lineFrom (start, { x, thumbCentreY - length })
                                  : lineFrom (start, { x, thumbCentreY - length / 2.0f });

        // The second half is a separate sub-path beginning at the thumb again, so one stroke call
        // draws both.
        if (mod.mode == 1)
        {
            line.startNewSubPath (start);
            line.lineTo (x, thumbCentreY + length / 2.0f);
        }

        g.setColour (mod.colour.withAlpha ((juce::uint8) 230));
        nq::strokeMitred (g, line, 0.07f * innerWidth);
    }
}

//==============================================================================
juce::String NqCLAF_RelSlider::valueText (double value)
{
    // Rounds down, so 2.7 reads "+2 st" and -0.5 reads "-1 st". Values that are not finite count
    // as 0, and the limits keep the cast within the range of int, outside which it would be
    // undefined.
    const auto semitones = std::isfinite (value) ? (int) juce::jlimit (-1.0e9, 1.0e9, std::floor (value)) : 0;
    return (value > 0.0 ? "+" : "") + juce::String (semitones) + " st";
}

void NqCLAF_RelSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float,
                                         float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    const auto cw = slider.getWidth(), ch = slider.getHeight();
    const auto outline = slider.findColour (Slider::rotarySliderOutlineColourId);

    g.fillAll (slider.findColour (Slider::backgroundColourId));

    if (slider.isEnabled())
    {
        // The strip is 9 % of the height, from 6 to 20 pixels: a height of 100 gives 9 pixels
        // starting at y 90, which leaves one pixel free below.
        const auto stripHeight = juce::roundToInt (juce::jlimit (6.0, 20.0, 0.09 * ch));
        g.setColour (slider.findColour (Slider::textBoxTextColourId));
        g.fillPath (nq::fittedPath (stepGlyph (*knobPaths, slider),
                                    juce::Rectangle<int> (0, ch - stripHeight - 1, cw, stripHeight).toFloat(), true));
    }

    juce::Path zeroLine;
    zeroLine.addLineSegment ({ 0.12f * (float) cw, (float) ch / 2.0f, 0.88f * (float) cw, (float) ch / 2.0f }, 1.0f);
    g.setColour (slider.findColour (Slider::textBoxOutlineColourId));
    g.fillPath (zeroLine);

    const auto trackX = (float) x + (float) width / 2.0f;
    g.setColour (outline);
    g.strokePath (lineFrom ({ trackX, (float) (y + height) }, { trackX, (float) y }),
                  juce::PathStrokeType (juce::jlimit (2.0f, 12.0f, 0.063f * (float) width), juce::PathStrokeType::curved,
                                        juce::PathStrokeType::rounded));

    if (! slider.isEnabled())
        return;

    const bool hot = nq::isHoverShown (slider);
    g.setColour (outline.withAlpha ((juce::uint8) (hot ? 255 : 128)));
    nq::strokeMitred (g, nq::fittedPath (knobPaths->bracketFrame15, slider.getLocalBounds().toFloat(), false),
                      hot ? 2.0f : 0.8f);

    // JUCE passes the position along the slider's own axis, an x when horizontal and a y
    // otherwise; the other coordinate is the middle of the slider area.
    const auto thumb = slider.isHorizontal() ? juce::Point<float> (sliderPos, (float) y + (float) height / 2.0f)
                                             : juce::Point<float> (trackX, sliderPos);
    drawValueBox (g, thumb, slider);
}

void NqCLAF_RelSlider::drawValueBox (juce::Graphics& g, juce::Point<float> thumb, const juce::Slider& slider)
{
    const auto cw = (float) slider.getWidth(), ch = (float) slider.getHeight();
    // The offsets are half the size, which centres the box on the thumb: a slider of 100 by 200
    // gets a box of 65 by 46.
    const juce::Rectangle<float> box (thumb.x - 0.325f * cw, thumb.y - 0.115f * ch, 0.65f * cw, 0.23f * ch);

    g.setColour (juce::Colour (0xff000000));
    // A black copy shifted down by 5 % of the box height goes first, so only its lower edge shows,
    // as a shadow.
    g.fillRoundedRectangle (box.translated (0.0f, 0.05f * box.getHeight()), 1.0f);
    g.setColour (juce::Colour (0xff202020));
    g.fillRoundedRectangle (box, 1.0f);
    g.setColour (slider.findColour (Slider::thumbColourId));
    // Shrinking by 1.2 leaves the dark box visible as a rim around the thumb colour.
    g.fillRoundedRectangle (box.reduced (1.2f), 1.0f);

    nq::drawFittedTextLine (g, valueText (slider.getValue()), nq::readTextProperty (slider, "fontface", "Regular"), box,
                            (float) nq::readNumberProperty (slider, "fontsize", 0.4), juce::Colour (0xff000000),
                            juce::Justification::centred);
}

//==============================================================================
void NqCLAF_RndRngSlider::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float,
                                            juce::Slider& slider)
{
    const auto w = (float) juce::jmax (slider.getWidth() - 1, 0);
    const auto h = (float) juce::jmax (slider.getHeight() - 1, 0);
    const bool enabled = slider.isEnabled();
    const auto boxColour = slider.findColour (Slider::textBoxBackgroundColourId);

    g.fillAll (slider.findColour (Slider::backgroundColourId));
    g.setColour (boxColour.withAlpha (enabled ? 1.0f : 0.4f));
    g.fillRect (0.5f, 0.5f, w, h);

    if (! enabled)
        return;

    const auto track = slider.findColour (Slider::trackColourId);
    g.setColour (nq::isHoverShown (slider) ? track.brighter (0.2f) : track);
    // The value itself is the filled fraction, as suits a range of 0 to 1: 0.25 on a width of 80
    // fills 20. A negative value gives an empty bar.
    g.fillRect (0.5f, 0.5f, juce::jmax (w * (float) slider.getValue(), 0.0f), h);

    g.setColour (boxColour);
    g.drawRect (0.5f, 0.5f, w, h, 0.5f);
}

//==============================================================================
void NqCLAF_MSlider::drawLinearSlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos, float,
                                       float, juce::Slider::SliderStyle, juce::Slider& slider)
{
    g.fillAll (nq::readColourProperty (slider, "bgcolor", 0xff000000));
    g.fillAll (slider.findColour (Slider::backgroundColourId));

    if (! slider.isEnabled())
        return;

    g.setColour (slider.findColour (Slider::trackColourId));
    // The bar hangs from the position down to the bottom of the slider area: with y 0, height 100
    // and position 30 it is 70 high.
    g.fillRect ((float) x, sliderPos, (float) width, (float) (y + height) - sliderPos);

    if (nq::isHoverShown (slider))
    {
        g.setColour (slider.findColour (Slider::thumbColourId).brighter (0.1f));
        g.drawRect (1.0f, 1.0f, (float) juce::jmax (slider.getWidth() - 2, 0), (float) juce::jmax (slider.getHeight() - 2, 0),
                    1.0f);
    }
}

//==============================================================================
void NqCLAF_TranspBox::drawRotarySlider (juce::Graphics& g, int, int, int, int, float, float, float, juce::Slider&)
{
    // A fully transparent fill leaves the pixels as they were, and the override keeps the
    // inherited knob drawing from running.
    g.fillAll (juce::Colour (0x00000000));
}
