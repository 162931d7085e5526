/*
 * Paints three kinds of rotary slider from vector shapes, layered from the background up so that
 * the thumb, pointer and hover frame cover what lies below. Each paint derives its geometry from
 * the slider's current size and reads colours, sources and depths from the slider, so a control is
 * restyled by setting properties and repainting. The first style keeps its track, frame and thumb
 * shapes between paints and rebuilds them when a cache key changes, while the second builds its
 * shapes anew each time. The third shows a single modulation slot, as an indicator disc, a depth
 * ring with a source number, or a plus icon. Marker, frame and digit outlines come from the shared
 * knobPaths.
 */
#include "gui/styles/RotaryKnobStyles.h"

#include "gui/foundation/ColourShading.h"
#include "gui/foundation/PropertyReaders.h"

using nq::fittedPath;

namespace
{
using Slider = juce::Slider;

bool readCentred (const juce::Component& slider)
{
    return nq::readFlagProperty (slider, "iscenter", false);
}

// Thumb face shading: the thumb colour lightened at the top, darkened at the bottom.
juce::ColourGradient thumbFaceGradient (const juce::Path& face, juce::Colour thumb)
{
    return nq::verticalGradient (face, nq::lightenChannels (thumb, 0.8695652), nq::darkenChannels (thumb, 0.6451613));
}

// A live knob can choose the disc behind the thumb face through a property; otherwise the disc is
// a darkened background colour, so the knob sinks into its panel.
juce::Colour thumbFill (const juce::Slider& slider, bool live)
{
    if (live)
        return nq::readColourProperty (slider, "thumbbgcolor", 0xff2d2d1f);

    return nq::darkenChannels (slider.findColour (Slider::backgroundColourId), 0.5882353);
}

// Replaces the colour's alpha and does not scale it, so a translucent colour can come out more
// opaque than it went in.
juce::Colour withAlphaByte (juce::Colour colour, int alpha)
{
    return colour.withAlpha ((juce::uint8) alpha);
}
} // namespace

//==============================================================================
struct NqCLAF_Knob::Geometry
{
    float width = 0, height = 0;  // the slider's size
    float radius = 0, centreX = 0, centreY = 0;
    float stripWidth = 0, stripLeft = 0;  // the text strip under the marker
    float strokeWidth = 0, valueAngle = 0;

    static Geometry of (const juce::Slider& slider, int widthArgument, float sliderPos, float a0, float a1)
    {
        Geometry geo;
        geo.width = (float) slider.getWidth();
        geo.height = (float) slider.getHeight();

        // A slider of 100 by 100 gives m 96, a radius of 44.64 and a centre at (50, 50.64). The
        // centre drops by 4 % of the height only if the slider is at least as tall as wide; at 200
        // by 100 it stays at y 46.64, near the top.
        const auto m = juce::jmax (juce::jmin (geo.width, geo.height) - 4.0f, 0.0f);
        geo.radius = (m - juce::jmin (m, 0.07f * m)) * 0.5f;
        geo.centreX = juce::jmax (geo.width - 4.0f, 0.0f) * 0.5f + 2.0f;
        geo.centreY = (geo.height >= geo.width ? 0.04f * geo.height : 0.0f) + 2.0f + geo.radius;
        geo.stripWidth = juce::jmax (juce::jmax (geo.width - 4.0f, 0.0f) - 0.36f * geo.radius, 0.0f);
        geo.stripLeft = geo.centreX - geo.stripWidth / 2.0f;
        // The stroke follows the width passed by juce, whereas the rest follows the slider's own
        // size. One pixel is the lower limit, so small knobs keep visible arcs.
        geo.strokeWidth = juce::jmax ((float) widthArgument * 0.043f, 1.0f);
        geo.valueAngle = a0 + sliderPos * (a1 - a0);
        return geo;
    }
};

void NqCLAF_Knob::drawRotarySlider (juce::Graphics& g, int, int, int width, int, float sliderPos,
                                    float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto geo = Geometry::of (slider, width, sliderPos, rotaryStartAngle, rotaryEndAngle);
    const bool live = nq::isLiveKnob (slider);
    const bool centred = readCentred (slider);
    const auto textColour = slider.findColour (Slider::textBoxTextColourId);

    g.fillAll (slider.findColour (Slider::backgroundColourId));
    // Must come before the first use of trackPath and thumbPath, which would otherwise still have
    // the shape of the last slider drawn with this style.
    rebuildCacheIfNeeded (geo, slider);

    g.setColour (withAlphaByte (slider.findColour (Slider::rotarySliderOutlineColourId), live ? 0xff : 0x80));
    g.fillPath (trackPath);

    if (centred)
    {
        const auto s = geo.stripWidth;
        g.setColour (textColour);
        g.fillPath (fittedPath (knobPaths->pointerTriangle,
                                { geo.stripLeft, juce::jmin (0.12f * s, 1.0f), 0.1f * s, juce::jmax (0.12f * s - 1.0f, 0.0f) },
                                false));
    }

    // Drawn before the thumb, so that the thumb covers any part of the arcs that reaches under it.
    if (live)
        nq::drawModulationArcs (g, slider, nq::makeKnobArc (geo.centreX, geo.centreY, geo.radius, geo.valueAngle,
                                                            geo.strokeWidth));

    g.setColour (thumbFill (slider, live));
    g.fillPath (thumbPath);

    if (live)
        drawLiveParts (g, geo, slider);

    if (centred)
    {
        const auto w = slider.getWidth(), h = slider.getHeight();
        // The signs sit in a band low on the knob: at 50 by 50 it is 46 wide and 9 high, starting
        // at (2, 36).
        const auto dx = (int) (0.05 * w);
        const auto top = (int) (0.73 * h), bottom = (int) (0.9 * h);
        nq::drawCentreSigns (g, juce::Rectangle<int> (dx, top, juce::jmax (w - 2 * dx, 0), juce::jmax (bottom - top, 0)).toFloat(),
                             withAlphaByte (textColour, 0xcc));
    }
}

// One set of shapes serves every slider that shares this style, so knobs of different size or
// thumb colour replace each other's shapes. Anything the shapes depend on has to be part of the
// key, or a change to it would leave the old ones on screen. The value angle and stroke width are
// not in it, because the pointer and the arcs are drawn afresh each time.
void NqCLAF_Knob::rebuildCacheIfNeeded (const Geometry& geo, const juce::Slider& slider)
{
    const auto thumbColour = slider.findColour (Slider::thumbColourId);
    const nq::KnobCacheKey key { { geo.width, geo.height }, geo.radius, geo.centreX, geo.centreY, 0.0f,
                                 thumbColour.getARGB() };

    if (! nq::cacheNeedsRebuild (cacheKey, key))
        return;

    trackPath = nq::strokedArc (geo.centreX, geo.centreY, geo.radius, nq::knobArcStart, nq::knobArcEnd, 1.0f);
    framePath = fittedPath (knobPaths->bracketFrame10,
                            { 1.0f, 1.0f, juce::jmax (geo.width - 2.0f, 0.0f), juce::jmax (geo.height - 2.0f, 0.0f) }, true);
    thumbPath = nq::circlePath (geo.centreX, geo.centreY, 0.62f * geo.radius);
    // Shrinking about the knob's centre leaves a rim of the disc visible: a radius of 44.64 gives
    // a disc of about 27.7 and a face of about 24.4.
    thumbInnerPath = nq::scaledAbout (thumbPath, 0.88f, geo.centreX, geo.centreY);
    // The gradient is laid over the inner face, so it has to be made after that path.
    thumbGradient = thumbFaceGradient (thumbInnerPath, thumbColour);
}

void NqCLAF_Knob::drawLiveParts (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider)
{
    const auto textColour = slider.findColour (Slider::textBoxTextColourId);

    g.setGradientFill (thumbGradient);
    g.fillPath (thumbInnerPath);

    nq::drawRoundedPointer (g, geo.radius, geo.valueAngle, geo.centreX, geo.centreY);

    // The frame goes over the thumb and pointer but under the glyph drawn next.
    if (nq::isKnobHovered (slider))
    {
        g.setColour (withAlphaByte (textColour, 0x99));
        g.fillPath (framePath);
    }

    const auto h = slider.getHeight();
    // Both edges are truncated to whole pixels before the height is taken: a height of 50 gives a
    // band from 39 to 49.
    const auto glyphTop = (int) (0.79 * h);
    g.setColour (textColour);
    // The slider's name selects the glyph, so renaming the slider can change what is drawn here.
    g.fillPath (fittedPath (knobPaths->getPath (nq::stepGlyphIndex (slider.getName())),
                            juce::Rectangle<int> (0, glyphTop, slider.getWidth(), (int) (0.98 * h) - glyphTop).toFloat(),
                            false));
}

//==============================================================================
struct NqCLAF_Seq1Knob::Geometry
{
    float width = 0, height = 0, radius = 0, centreX = 0, centreY = 0, strokeWidth = 0, valueAngle = 0;

    static Geometry of (const juce::Slider& slider, int widthArgument, float sliderPos, float a0, float a1)
    {
        Geometry geo;
        geo.width = (float) slider.getWidth();
        geo.height = (float) slider.getHeight();
        // A slider of 60 by 40 gives a radius of 19 and a centre at (30, 20). If it is at least as
        // tall as wide, the centre also moves down by 2 % of the height.
        geo.radius = 0.5f * juce::jmax (juce::jmin (geo.width, geo.height) - 2.0f, 0.0f);
        geo.centreX = juce::jmax (geo.width - 2.0f, 0.0f) / 2.0f + 1.0f;
        geo.centreY = (geo.height >= geo.width ? 0.02f * geo.height : 0.0f) + 1.0f + geo.radius;
        geo.strokeWidth = juce::jmax ((float) widthArgument * 0.043f, 1.0f);
        geo.valueAngle = a0 + sliderPos * (a1 - a0);
        return geo;
    }
};

void NqCLAF_Seq1Knob::drawRotarySlider (juce::Graphics& g, int, int, int width, int, float sliderPos,
                                        float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto geo = Geometry::of (slider, width, sliderPos, rotaryStartAngle, rotaryEndAngle);
    const bool live = nq::isLiveKnob (slider);
    // rotaryStart and rotaryEnd are in multiples of pi and set the extent of the track and arcs,
    // while the value angle comes from the angles juce passes in. The two ranges have to agree for
    // the pointer to match the track.
    const auto startAngle = (float) (rotaryStart * juce::MathConstants<double>::pi);
    const auto endAngle = (float) (rotaryEnd * juce::MathConstants<double>::pi);

    g.fillAll (slider.findColour (Slider::backgroundColourId));

    juce::Path track;
    track.addCentredArc (geo.centreX, geo.centreY, geo.radius, geo.radius, 0.0f, startAngle, endAngle, true);
    track.closeSubPath();
    g.setColour (slider.findColour (Slider::rotarySliderOutlineColourId));
    nq::strokeMitred (g, track, 1.0f);

    if (readCentred (slider))
    {
        const auto s = juce::jmax (juce::jmax (geo.width - 2.0f, 0.0f) - 0.2f * geo.radius, 0.0f);
        g.setColour (withAlphaByte (slider.findColour (Slider::textBoxTextColourId), 0xcc));
        g.fillPath (fittedPath (knobPaths->pointerTriangle, { geo.centreX - s / 2.0f, 0.0f, s, 0.09f * s }, true));
    }

    if (live)
    {
        // One-sided arcs whatever the slots' modes say.
        const KnobArcParams arc { geo.centreX, geo.centreY, geo.radius, geo.valueAngle, startAngle, endAngle,
                                  nq::modArcAngleRange, geo.strokeWidth };
        // Separate factors put the two slots on their own rings, both wider than the thumb's 0.62.
        constexpr float radiusFactors[] = { 0.88f, 0.74f };

        for (int slot = 1; slot <= 2; ++slot)
        {
            // Slots are counted from 1 here, as in the property names that NqModulatableKnob
            // writes.
            const auto mod = nq::readModulationSlot (slider, slot, nq::defaultModTrackArgb);

            if (mod.depth != 0.0)
                arc.drawArc (g, (float) mod.depth, 0, radiusFactors[slot - 1], mod.colour);
        }
    }

    // Last, so that the thumb lies over the track and arcs.
    drawThumb (g, geo, slider, live);
}

void NqCLAF_Seq1Knob::drawThumb (juce::Graphics& g, const Geometry& geo, const juce::Slider& slider, bool live)
{
    const auto thumb = nq::circlePath (geo.centreX, geo.centreY, 0.62f * geo.radius);
    g.setColour (thumbFill (slider, live));
    g.fillPath (thumb);

    if (! live)
        return;

    const auto face = nq::scaledAbout (thumb, 0.86f, geo.centreX, geo.centreY);
    g.setGradientFill (thumbFaceGradient (face, slider.findColour (Slider::thumbColourId)));
    g.fillPath (face);

    juce::Path bar;
    // The bar is built upright around the origin: a radius of 20 makes it 4.6 wide, reaching from
    // 0.8 to 11.4 above the origin. The tip at 0.57 of the radius passes the face but stays within
    // the disc at 0.62.
    bar.addRectangle (-0.115f * geo.radius, -0.57f * geo.radius, 0.23f * geo.radius, 0.53f * geo.radius);
    auto pointer = bar.createPathWithRoundedCorners (2.0f);
    // The rotation has to come before the move, because it turns about the origin; the other way
    // round, the pointer would swing away from the knob.
    pointer.applyTransform (juce::AffineTransform::rotation (geo.valueAngle).translated (geo.centreX, geo.centreY));
    g.setColour (juce::Colour (0xffeaeae1));
    g.fillPath (pointer);
    g.setColour (juce::Colour (0xff2d2d1f));
    nq::strokeMitred (g, pointer, 1.0f);

    if (nq::isKnobHovered (slider))
    {
        g.setColour (withAlphaByte (slider.findColour (Slider::textBoxTextColourId), 0x99));
        g.fillPath (fittedPath (knobPaths->bracketFrame10,
                                { 1.0f, 1.0f, juce::jmax (geo.width - 2.0f, 0.0f), juce::jmax (geo.height - 2.0f, 0.0f) },
                                true));
    }
}

//==============================================================================
namespace
{
// Only the proportions of the icon matter, since it is fitted to the slot's square when drawn.
constexpr float iconBox = 1536.0f;

// A full disc and, wound the other way, a plus with rounded corners (arms 256 wide spanning
// 320..1216), so the plus is cut out of the disc under non-zero winding.
juce::Path makeAddIcon()
{
    juce::Path icon;
    icon.addEllipse (0.0f, 0.0f, iconBox, iconBox);

    constexpr float lo = 320.0f, armLo = 640.0f, armHi = 896.0f, hi = 1216.0f;
    // The order of the corners sets the winding. Listed in reverse, the plus would wind like the
    // disc and the hole would fill up.
    const juce::Point<float> corners[] = { { armLo, lo },    { armLo, armLo }, { lo, armLo },    { lo, armHi },
                                           { armLo, armHi }, { armLo, hi },    { armHi, hi },    { armHi, armHi },
                                           { hi, armHi },    { hi, armLo },    { armHi, armLo }, { armHi, lo } };
    juce::Path plus;
    plus.startNewSubPath (corners[0]);

    for (size_t i = 1; i < std::size (corners); ++i)
        plus.lineTo (corners[i]);

    plus.closeSubPath();
    icon.addPath (plus.createPathWithRoundedCorners (48.0f));
    return icon;
}
} // namespace

NqCLAF_ModKnob::NqCLAF_ModKnob() : addIconPath (makeAddIcon()) {}

void NqCLAF_ModKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                       float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const auto w = (float) slider.getWidth(), h = (float) slider.getHeight();
    const auto side = juce::jmin (w, h);
    const auto d = juce::jmax (side - 1.0f, 0.0f);
    // The largest square that fits, centred on the longer side and inset by half a pixel: 30 by 20
    // gives a side of 19 at (5.5, 0.5).
    const auto square = juce::Rectangle<float> ((w > h ? (w - h) / 2.0f : 0.0f) + 0.5f,
                                                (w > h ? 0.0f : (h - w) / 2.0f) + 0.5f, d, d);
    const juce::Point<float> centre ((float) x + (float) width / 2.0f, (float) y + (float) height / 2.0f);
    const bool enabled = slider.isEnabled();
    // "-" stands for no source. A disabled slot counts as having none, so it shows the icon even
    // if a source is set.
    const bool hasSource = nq::readTextProperty (slider, "modsrc", "-") != "-" && enabled;

    g.fillAll (slider.findColour (Slider::backgroundColourId));

    // The indicator form replaces everything else: the early return skips the ring, the icon and
    // the hover frame.
    if (nq::readIntProperty (slider, "indicator", 0) > 0)
    {
        g.setColour (juce::Colour (0xff000000));
        g.fillEllipse (square);
        g.setColour (withAlphaByte (nq::lightenChannels (slider.findColour (Slider::textBoxTextColourId), 0.7692308), 0xcc));
        // Inset by one pixel on each side, so the black disc stays visible as a rim. It also shows
        // through the face, whose alpha is 0xcc.
        const auto inner = juce::jmax (d - 2.0f, 0.0f);
        g.fillEllipse (square.getX() + 1.0f, square.getY() + 1.0f, inner, inner);
        return;
    }

    if (hasSource)
        drawDepthRing (g, square, centre, sliderPos, rotaryStartAngle, rotaryEndAngle, slider);
    else
    {
        const auto outline = slider.findColour (Slider::rotarySliderOutlineColourId);
        const auto icon = fittedPath (addIconPath, square, true);
        g.setColour (enabled ? outline : nq::darkenChannels (outline, 1.0 / 1.1));

        // A disabled slot gets only the outline of the icon, an enabled one the filled shape.
        if (enabled)
            g.fillPath (icon);
        else
            nq::strokeMitred (g, icon, 1.0f);
    }

    if (nq::isKnobHovered (slider))
    {
        g.setColour (nq::darkenChannels (slider.findColour (Slider::textBoxOutlineColourId), 0.6666667));
        nq::strokeMitred (g, fittedPath (knobPaths->bracketFrame20,
                                         { 0.5f, 0.5f, juce::jmax (w - 1.0f, 0.0f), juce::jmax (h - 1.0f, 0.0f) }, true),
                          1.5f);
    }
}

void NqCLAF_ModKnob::drawDepthRing (juce::Graphics& g, juce::Rectangle<float> square, juce::Point<float> centre,
                                    float sliderPos, float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    g.setColour (nq::darkenChannels (slider.findColour (Slider::textBoxBackgroundColourId), 0.9090909));
    g.fillEllipse (square);

    const auto side = juce::jmin ((float) slider.getWidth(), (float) slider.getHeight());
    const auto ringRadius = 0.49f * side * 0.77f;
    // The middle position is zero depth. With a range of 5 radians, position 0.75 gives 1.25 and
    // position 0.25 gives -1.25.
    const auto depthAngle = (rotaryEndAngle - rotaryStartAngle) * (sliderPos - 0.5f);
    const bool bipolar = nq::readIntProperty (slider, "polindex", 0) != 0;

    float from = 0.0f, to = 0.0f;

    if (bipolar)
    {
        // A bipolar ring spreads evenly to both sides of twelve o'clock: an angle of 1.25 becomes
        // -1 to 1.
        from = -0.8f * depthAngle;
        to = 0.8f * depthAngle;
    }
    else if (sliderPos != 0.5f)
    {
        // The unipolar ring starts just beside twelve o'clock, on the side of the depth's sign.
        from = sliderPos < 0.5f ? -0.1f : 0.1f;
        // For an angle of 1.25 the ring runs from 0.1 to 1.25, for -1.25 from -0.1 to -1.25. At
        // exactly 0.5 both ends stay 0 and the ring has no extent.
        to = depthAngle;
    }

    juce::Path ring;
    // The last argument is the inner radius as a share of the outer one, so the ring is 15 % of
    // its radius thick.
    ring.addPieSegment (centre.x - ringRadius, centre.y - ringRadius, 2.0f * ringRadius, 2.0f * ringRadius, from, to, 0.85f);
    ring.closeSubPath();

    // A negative depth only swaps the two ends of the symmetric ring, which would look the same as
    // a positive one. Mirroring at the centre's height moves it to the bottom instead.
    if (bipolar && slider.getValue() < 0.0)
        ring.applyTransform (juce::AffineTransform::verticalFlip (2.0f * centre.y));

    g.setColour (nq::lightenChannels (nq::lightenChannels (slider.findColour (Slider::trackColourId), 0.952381), 0.5555556));
    g.fillPath (ring);

    const auto w = slider.getWidth(), h = slider.getHeight();
    // The same inset is used across and down: a slot of 40 by 40 gives 11 and leaves a box of 18
    // for the digit.
    const auto q = (int) (0.29 * w);
    const auto sourceNumber = nq::parseLeadingInt (nq::readTextProperty (slider, "modsrc", "-"));
    g.setColour (slider.findColour (Slider::textBoxTextColourId));
    // Source numbers count from 1 and the paths from 0, so source 3 uses index 2. The clamp keeps
    // other numbers within the first eight paths.
    g.fillPath (fittedPath (knobPaths->numberPaths[(size_t) (juce::jlimit (1, 8, sourceNumber) - 1)],
                            juce::Rectangle<int> (q, q, juce::jmax (w - 2 * q, 0), juce::jmax (h - 2 * q, 0)).toFloat(), true));
}
