/*
 * Paints a bottom-panel knob in layers, each covering part of the one before: background, track,
 * centre mark, modulation arcs, dark disc, then the live parts. Geometry::of works out the
 * measurements once per paint, and the drawing methods share them so that the parts line up. A
 * knob that is not live stops after the disc and shows no face, pointer, caption, value or signs.
 * Glyph outlines are made once in the constructor and fitted to the knob's size at each paint.
 */
#include "gui/styles/SwingKnobStyle.h"

#include "core/SafeConvert.h"
#include "gui/foundation/FittedText.h"
#include "gui/foundation/KnobArcParams.h"
#include "gui/foundation/PropertyReaders.h"
#include "gui/styles/KnobStyleSupport.h"

using nq::fittedPath;

namespace
{
using Slider = juce::Slider;

// The position here is also the index into captionPaths, so the order and the count must match
// that array. "Swing" has to stay first, because drawCaptionAndValue shrinks the captions after
// index 0.
const juce::StringArray captionNames { "Swing", "OCT", "TP" };
const juce::Rectangle<float> captionDesignBox (0.0f, 0.0f, 100.0f, 30.0f);

// "+" for a value above 0 (so 0.004 of a swing shows "+0"), then the whole part.
juce::String signedText (float value, float factor)
{
    // Negative values get their minus from juce::String. The fraction is cut towards zero, so -2.7
    // with factor 1 gives "-2" and -0.4 gives "0".
    return (value > 0.0f ? "+" : "") + juce::String (nq::truncateToInt (value * factor));
}
} // namespace

// The measurements for one paint. A 60 x 80 slider has knobHeight 60, radius 29, centreX 30,
// centreY 31.2 and innerWidth 52.2. The limits against 0 keep radius and innerWidth from going
// negative on a tiny slider.
struct NqCLAF_SwingKnob::Geometry
{
    int width = 0, height = 0, knobHeight = 0;  // the slider's size; the knob takes the top three quarters
    float radius = 0, centreX = 0, centreY = 0, innerWidth = 0, strokeWidth = 0, valueAngle = 0;

    static Geometry of (const juce::Slider& slider, int widthArgument, float sliderPos, float a0, float a1)
    {
        Geometry geo;
        geo.width = slider.getWidth();
        geo.height = slider.getHeight();
        geo.knobHeight = geo.height - juce::jmin (geo.height, (int) (0.25 * geo.height));
        geo.radius = (float) juce::jmax (0, juce::jmin (geo.width, geo.knobHeight) - 2) / 2.0f;
        const auto top = geo.knobHeight >= geo.width ? 0.02f * (float) geo.knobHeight : 0.0f;
        geo.centreX = (float) (geo.width / 2);
        geo.centreY = top + 1.0f + geo.radius;
        geo.innerWidth = juce::jmax (0.0f, (float) juce::jmax (0, geo.width - 2) - 0.2f * geo.radius);
        // Takes the width passed to the draw call, not the slider's own; below 24 px the 1 px
        // minimum applies.
        geo.strokeWidth = juce::jmax (1.0f, 0.043f * (float) widthArgument);
        // Interpolates between the slider's own rotary angles, while the track uses the fixed
        // knobArcStart and knobArcEnd. Pointer and track agree only if the slider is set to the
        // same angles.
        geo.valueAngle = a0 + sliderPos * (a1 - a0);
        return geo;
    }
};

NqCLAF_SwingKnob::NqCLAF_SwingKnob()
{
    for (size_t i = 0; i < captionPaths.size(); ++i)
        nq::makeFittedTextPath (captionPaths[i], captionNames[(int) i], "Medium", captionDesignBox, 1.0f,
                                juce::Justification::centred);

    // Both signs go into one path, which relies on the second call adding to it and not replacing
    // it. Fitting them together later keeps them at opposite ends of the box.
    nq::makeFittedTextPath (signPath, "-", "Bold", captionDesignBox, 1.0f, juce::Justification::left);
    nq::makeFittedTextPath (signPath, "+", "Bold", captionDesignBox, 1.0f, juce::Justification::right);
}

juce::String NqCLAF_SwingKnob::valueText (const juce::String& knobName, float value)
{
    // A swing is held as a fraction, hence the factor 100: -0.5 reads "-50 %". The other two names
    // show their value unscaled.
    if (knobName == "Swing")
        return signedText (value, 100.0f) + " %";

    if (knobName == "OCT" || knobName == "TP")
        return signedText (value, 1.0f);

    return {};
}

void NqCLAF_SwingKnob::drawRotarySlider (juce::Graphics& g, int, int, int width, int, float sliderPos,
                                         float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto geo = Geometry::of (slider, width, sliderPos, rotaryStartAngle, rotaryEndAngle);
    const bool active = nq::isLiveKnob (slider);
    const auto textColour = slider.findColour (Slider::textBoxTextColourId);

    g.fillAll (slider.findColour (Slider::backgroundColourId));

    // ringPath is rebuilt on every paint and belongs to the shared instance, so it holds the last
    // knob drawn and must not be reused for another.
    ringPath = nq::strokedArc (geo.centreX, geo.centreY, geo.radius, nq::knobArcStart, nq::knobArcEnd, 1.0f);
    g.setColour (slider.findColour (Slider::rotarySliderOutlineColourId).withAlpha ((juce::uint8) (active ? 0xff : 0x80)));
    g.fillPath (ringPath);

    if (nq::readFlagProperty (slider, "iscenter", false))
    {
        const auto q = geo.innerWidth;
        g.setColour (textColour.withAlpha ((juce::uint8) 0xcc));
        // The triangle's lower edge stays at 0.09 q while its top starts half a pixel down: for q
        // = 50 it is 10 wide and runs from 0.5 to 4.5.
        g.fillPath (fittedPath (knobPaths->pointerTriangle,
                                { geo.centreX - 0.1f * q, juce::jmin (0.5f, 0.09f * q), 0.2f * q, juce::jmax (0.0f, 0.09f * q - 0.5f) },
                                false));
    }

    if (active)
        nq::drawModulationArcs (g, slider, SwingArcParams { geo.width / 2, geo.centreY, geo.radius, geo.valueAngle,
                                                            nq::knobArcStart, nq::knobArcEnd, nq::modArcAngleRange,
                                                            geo.strokeWidth });

    // The disc comes after the arcs so that it hides whatever reaches inside 0.62 of the radius.
    g.setColour (juce::Colour (0xff101010));
    g.fillPath (nq::circlePath (geo.centreX, geo.centreY, 0.62f * geo.radius));

    if (active)
        drawLiveParts (g, geo, slider);
}

void NqCLAF_SwingKnob::drawLiveParts (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider)
{
    // The face is 0.86 of the disc, which leaves a dark rim: at radius 30 the disc is 18.6 and the
    // face about 16.
    const auto face = nq::circlePath (geo.centreX, geo.centreY, 0.86f * 0.62f * geo.radius);
    g.setGradientFill (nq::verticalGradient (face, juce::Colour (0xff818181), juce::Colour (0xff4b4b4b)));
    g.fillPath (face);

    nq::drawRoundedPointer (g, geo.radius, geo.valueAngle, geo.centreX, geo.centreY);

    // The frame encloses the knob area only, not the caption and value strip below it.
    if (nq::isKnobHovered (slider))
    {
        g.setColour (juce::Colour (0xffcccccc));
        g.fillPath (fittedPath (knobPaths->bracketFrame10,
                                { 1.0f, 1.0f, (float) juce::jmax (0, geo.width - 2), (float) juce::jmax (0, geo.knobHeight - 2) },
                                false));
    }

    drawCaptionAndValue (g, geo, slider);

    // The signs sit in a band near the foot of the knob area: width 100 and knobHeight 60 give x
    // from 4 to 96 and y from 46 to 55.
    const auto dx = (int) (0.04 * geo.width);
    const auto top = (int) (0.78 * geo.knobHeight), bottom = (int) (0.925 * geo.knobHeight);
    g.setColour (slider.findColour (Slider::textBoxTextColourId));
    g.fillPath (fittedPath (signPath,
                            juce::Rectangle<int> (dx, juce::jmin (top, bottom), juce::jmax (0, geo.width - 2 * dx),
                                                  juce::jmax (0, bottom - top))
                                .toFloat(),
                            true));
}

void NqCLAF_SwingKnob::drawCaptionAndValue (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider)
{
    const auto captionIndex = captionNames.indexOf (slider.getName());

    // A slider with another name gets neither caption nor value.
    if (captionIndex < 0)
        return;

    // The strip below the knob is halved, and an odd pixel goes to the caption. On the 60 x 80
    // slider y0 is 49 and rest 31, so the caption spans 49 to 65 and the value 67 to 80. Limiting
    // y0 and gap keeps the heights from going negative.
    const auto y0 = juce::jmin (geo.height, (int) (geo.centreY + 0.35f * geo.innerWidth));
    const auto rest = geo.height - y0;
    const auto valueHeight = rest / 2;
    const auto gap = juce::jmin (2, valueHeight);
    auto captionArea = juce::Rectangle<int> (0, y0, geo.width, rest - valueHeight);
    const auto valueArea = juce::Rectangle<int> (0, y0 + rest - valueHeight + gap, geo.width, valueHeight - gap);

    // The short captions are drawn smaller than "Swing".
    if (captionIndex > 0)
    {
        // Trims the same amount above and below: a height of 16 gives d = 2 and leaves 12.
        const auto d = (int) (0.15 * captionArea.getHeight());
        captionArea = captionArea.withTrimmedTop (d).withHeight (juce::jmax (0, captionArea.getHeight() - 2 * d));
    }

    const auto textColour = slider.findColour (Slider::textBoxTextColourId);
    g.setColour (textColour);
    g.fillPath (fittedPath (captionPaths[(size_t) captionIndex], captionArea.toFloat(), true));

    nq::drawFittedTextLine (g, valueText (slider.getName(), (float) slider.getValue()), "Medium", valueArea.toFloat(), 1.1f,
                            textColour, juce::Justification::centred);
}
