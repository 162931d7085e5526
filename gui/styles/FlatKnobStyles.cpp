/*
 * Draws two flat rotary knobs that share their geometry, colours and body. Each paint derives a
 * geometry from the area and slider position, refreshes the cached paths if the area or stroke has
 * changed, then draws the body, the pointer and any caption, signs and hover frame on top. Cached
 * paths do not depend on the slider's value, so turning a knob changes only a transform and the
 * arcs. Inactive knobs show just the background, ring and disc.
 */
#include "gui/styles/FlatKnobStyles.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/PropertyReaders.h"

using nq::fittedPath;

namespace
{
using Slider = juce::Slider;

// The geometry both flat knobs derive from their drawing area.
struct FlatGeometry
{
    juce::Rectangle<float> area;
    float radius = 0, centreX = 0, centreY = 0, strokeWidth = 0, innerWidth = 0, valueAngle = 0;

    FlatGeometry (juce::Rectangle<int> drawingArea, float stroke, float sliderPos, float a0, float a1)
        : area (drawingArea.toFloat()), strokeWidth (stroke)
    {
        const auto x = area.getX(), y = area.getY(), width = area.getWidth(), height = area.getHeight();
        // An area of 60 x 80 at the origin gives radius 29, top 1.6, centre (30, 31.6) and
        // innerWidth 58 - 5.8 = 52.2. When the area is at least as high as it is wide, the circle
        // sits near the top, which leaves room below for the caption and signs.
        radius = juce::jmax (0.0f, juce::jmin (width, height) - 2.0f) / 2.0f;
        const auto top = height >= width ? 0.02f * height : y;
        centreX = x + 1.0f + juce::jmax (0.0f, width - 2.0f) / 2.0f;
        centreY = top + 1.0f + radius;
        innerWidth = juce::jmax (0.0f, juce::jmax (0.0f, width - 2.0f) - 0.2f * radius);
        // Interpolates linearly: position 0 gives the start angle a0 and position 1 the end angle
        // a1.
        valueAngle = a0 + sliderPos * (a1 - a0);
    }

    // Leaves out valueAngle, so that moving the slider does not invalidate the cached paths.
    // Anything new that a cached path depends on has to be covered by this key.
    nq::KnobCacheKey cacheKey() const { return { area, radius, centreX, centreY, strokeWidth, 0 }; }
};

juce::Path makeRing (const FlatGeometry& geo)
{
    juce::Path ring;

    for (const auto factor : { 0.97f, 0.78f })
    {
        const auto r = factor * geo.radius;
        // The last argument starts a new sub-path for each arc; without it a line would join the
        // end of the first arc to the start of the second.
        ring.addCentredArc (geo.centreX, geo.centreY, r, r, 0.0f, nq::knobArcStart, nq::knobArcEnd, true);
    }

    // Turns the two arcs into outlines that can be filled, since drawBody fills the ring. JUCE
    // allows the source and destination to be the same path. The butt ends stop exactly at the
    // arc's end angles.
    juce::PathStrokeType (geo.strokeWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (ring, ring, {}, 1.0f);
    return ring;
}

juce::Path makeDisc (const FlatGeometry& geo)
{
    // The factor 1.14 is for the diameter, so the disc's radius is 0.57 of the knob's: 16.53 for a
    // radius of 29.
    return nq::circlePath (geo.centreX, geo.centreY, juce::jmax (0.0f, 1.14f * geo.radius) / 2.0f);
}

juce::Path pointerBar (float radius, float leftFactor, float widthFactor)
{
    juce::Path bar;
    // Built upright around the origin, reaching from the disc's edge at 0.57 of the radius to 0.04
    // short of the centre. Callers pass a leftFactor of minus half the widthFactor, which centres
    // the bar on the axis it turns about.
    bar.addRectangle (leftFactor * radius, -0.57f * radius, widthFactor * radius, 0.53f * radius);
    return bar;
}

juce::AffineTransform pointerTransform (const FlatGeometry& geo)
{
    // Rotation has to come first, while the bar is still around the origin; after the translation
    // it would swing around the component's corner. Angle 0 points up, and positive angles turn
    // clockwise.
    return juce::AffineTransform::rotation (geo.valueAngle).translated (geo.centreX, geo.centreY);
}

// The area under a knob where its caption goes: from `topFactor` of the height to one pixel
// above the bottom.
juce::Rectangle<float> captionBox (juce::Rectangle<int> area, double topFactor)
{
    const auto h = area.getHeight();
    // With a height of 80 and a factor of 0.81, t is truncated from 64.8 to 64. That leaves 16
    // rows, of which the box takes 15. If no rows are left, the height stays 0.
    const auto t = juce::jmin (h, (int) (topFactor * h));
    const auto rest = h - t;
    return juce::Rectangle<int> (area.getX(), area.getY() + t, area.getWidth(), rest - juce::jmin (1, rest)).toFloat();
}

juce::Rectangle<float> signsBox (juce::Rectangle<int> area)
{
    const auto w = area.getWidth(), h = area.getHeight();
    // A width of 60 gives an inset of 3 on both sides and a box 54 wide; a height of 80 gives
    // edges truncated to 58 and 72, so 14 high.
    const auto dx = (int) (0.05 * w);
    const auto top = (int) (0.73 * h), bottom = (int) (0.9 * h);
    return juce::Rectangle<int> (area.getX() + dx, juce::jmin (top, bottom), juce::jmax (0, w - 2 * dx),
                                 juce::jmax (0, bottom - top))
        .toFloat();
}

juce::Colour withAlphaByte (juce::Colour colour, int alpha)
{
    // The cast selects the byte overload of withAlpha, where 0xcc is about 0.8; the float overload
    // expects 0..1. The alpha must lie in 0..255, or the cast wraps it.
    return colour.withAlpha ((juce::uint8) alpha);
}

// Looked up from the slider for each paint and not part of the cache key, so a colour change needs
// no rebuild.
struct FlatColours
{
    juce::Colour background, thumb, outline, text;

    explicit FlatColours (const juce::Slider& slider)
        : background (slider.findColour (Slider::backgroundColourId)),
          thumb (slider.findColour (Slider::thumbColourId)),
          outline (slider.findColour (Slider::rotarySliderOutlineColourId)),
          text (slider.findColour (Slider::textBoxTextColourId))
    {
    }
};

// What both flat knobs draw before their pointer: background, ring, arcs, centre mark and disc.
void drawBody (juce::Graphics& g, const FlatGeometry& geo, const juce::Slider& slider, const FlatColours& knobColours,
               const juce::Path& ring, const juce::Path& disc, bool active, const juce::Path& centreMark,
               juce::Colour centreMarkColour)
{
    g.fillAll (knobColours.background);

    g.setColour (knobColours.background.brighter (0.2f));
    g.fillPath (ring);

    // The arcs go over the ring, which acts as their track, and follow the value angle, so they
    // are made anew on each paint.
    if (active)
        nq::drawModulationArcs (g, slider, nq::makeKnobArc (geo.centreX, geo.centreY, geo.radius, geo.valueAngle,
                                                            geo.strokeWidth));

    g.setColour (centreMarkColour);
    g.fillPath (centreMark);  // empty unless centred

    // The disc is painted last and is translucent, so whatever lies beneath it shows through.
    g.setColour (withAlphaByte (knobColours.outline, 0x47));
    g.fillPath (disc);
}

bool readCentred (const juce::Slider& slider, bool active)
{
    // An inactive knob never counts as centred, which removes both the centre mark and the signs
    // below it.
    return active && nq::readFlagProperty (slider, "iscenter", false);
}
} // namespace

//==============================================================================
struct NqCLAF_FlatKnob::Geometry : FlatGeometry
{
    using FlatGeometry::FlatGeometry;
};

void NqCLAF_FlatKnob::drawRotarySlider (juce::Graphics& g, int x, int y, int width, int height, float sliderPos,
                                        float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    const juce::Rectangle<int> area (x, y, width, height);
    // The stroke grows with the width but is at least 1 pixel: a width of 60 gives 2.4.
    const Geometry geo (area, juce::jmax (1.0f, 0.04f * (float) width), sliderPos, rotaryStartAngle, rotaryEndAngle);
    const FlatColours knobColours (slider);
    const bool active = nq::isLiveKnob (slider);
    const bool centred = readCentred (slider, active);

    // Must run before drawBody and the hover frame, which use the cached paths.
    rebuildCacheIfNeeded (geo);

    const auto q = geo.innerWidth;
    // The box for the mark is centred on the knob at the top edge: with q = 52.2 it is 52.2 wide
    // and about 4.7 high.
    const auto centreMark = centred ? fittedPath (knobPaths.pointerTriangle, { geo.centreX - q / 2.0f, 0.0f, q, 0.09f * q }, true)
                                    : juce::Path();
    drawBody (g, geo, slider, knobColours, ringPath, discPath, active, centreMark, knobColours.text);

    if (active)
    {
        auto pointer = pointerBar (geo.radius, -0.1f, 0.2f);
        // Only the bar is transformed. The hub, a copy of the disc at 0.55 of its size, is already
        // in the component's coordinates and is added afterwards, so it stays on the centre.
        pointer.applyTransform (pointerTransform (geo));
        pointer.addPath (nq::scaledAbout (discPath, 0.55f, geo.centreX, geo.centreY));
        g.setColour (knobColours.thumb.brighter (0.1f));
        g.fillPath (pointer);

        g.setColour (knobColours.text);
        // The caption is a ready-made glyph chosen by the slider's name, not text. The index goes
        // straight into numberPaths, so stepGlyphIndex has to return one within its range.
        g.fillPath (fittedPath (knobPaths.numberPaths[(size_t) nq::stepGlyphIndex (slider.getName())],
                                captionBox (area, 0.81), true));
    }

    if (centred)
        nq::drawCentreSigns (g, signsBox (area), withAlphaByte (knobColours.text, 0xcc));

    if (active && nq::isKnobHovered (slider))
    {
        g.setColour (knobColours.text.withAlpha (0.6f));
        nq::strokeMitred (g, framePath, 1.0f);
    }
}

void NqCLAF_FlatKnob::rebuildCacheIfNeeded (const Geometry& geo)
{
    if (! nq::cacheNeedsRebuild (cacheKey, geo.cacheKey()))
        return;

    // The three paths depend on the same geometry, so they are rebuilt together and the rest of
    // the paint can use them without checking.
    ringPath = makeRing (geo);
    discPath = makeDisc (geo);
    framePath = fittedPath (knobPaths.bracketFrame10, geo.area.reduced (1.0f), true);
}

//==============================================================================
struct NqCLAF_ModFlatKnob::Geometry : FlatGeometry
{
    using FlatGeometry::FlatGeometry;
};

void NqCLAF_ModFlatKnob::drawRotarySlider (juce::Graphics& g, int, int, int width, int, float sliderPos,
                                           float rotaryStartAngle, float rotaryEndAngle, juce::Slider& slider)
{
    // Works on the slider's full bounds; of the area passed in, only the width is used, for the
    // stroke.
    const auto area = slider.getLocalBounds();
    const Geometry geo (area, juce::jmax (1.0f, 0.05f * (float) width), sliderPos, rotaryStartAngle, rotaryEndAngle);
    const FlatColours knobColours (slider);
    const bool active = nq::isLiveKnob (slider);
    const bool centred = readCentred (slider, active);

    rebuildCacheIfNeeded (geo);

    const auto q = geo.innerWidth;
    // A narrower mark than in the other knob: with q = 52.2 its box is about 14.6 wide and 4.7
    // high, centred on the knob.
    const auto centreMark = centred ? fittedPath (knobPaths->pointerTriangle,
                                                  { geo.centreX - 0.14f * q, 0.0f, 0.28f * q, 0.09f * q }, false)
                                    : juce::Path();
    drawBody (g, geo, slider, knobColours, ringPath, discPath, active, centreMark, withAlphaByte (knobColours.text, 0xcc));

    if (active)
    {
        g.setColour (knobColours.thumb);
        g.fillPath (hubPath);
        // The cached bar is stored unrotated and turned only while being filled, so it serves
        // every slider position.
        g.fillPath (pointerPath, pointerTransform (geo));

        drawCaption (g, slider, knobColours.text);

        if (nq::isKnobHovered (slider))
        {
            g.setColour (knobColours.text.withAlpha (0.9f));
            // Here the frame is filled, not stroked, and it is fitted at each hovered paint
            // instead of being kept in the cache.
            g.fillPath (fittedPath (knobPaths->bracketFrame10, geo.area.reduced (1.0f), false));
        }
    }

    if (centred)
        nq::drawCentreSigns (g, signsBox (area), withAlphaByte (knobColours.text, 0xcc));
}

void NqCLAF_ModFlatKnob::rebuildCacheIfNeeded (const Geometry& geo)
{
    if (! nq::cacheNeedsRebuild (cacheKey, geo.cacheKey()))
        return;

    ringPath = makeRing (geo);
    discPath = makeDisc (geo);
    // Scaled from discPath, so the disc has to be rebuilt first or the hub would keep the old
    // size.
    hubPath = nq::scaledAbout (discPath, 0.6f, geo.centreX, geo.centreY);
    pointerPath = pointerBar (geo.radius, -0.115f, 0.23f);
}

void NqCLAF_ModFlatKnob::drawCaption (juce::Graphics& g, const juce::Slider& slider, juce::Colour textColour)
{
    // The caption is the slider's name as text. For a height of 80 its box starts at row 67 (67.2
    // truncated) and is 12 high.
    nq::drawFittedTextLine (g, slider.getName(), nq::readTextProperty (slider, "fontface", "Medium"),
                            captionBox (slider.getLocalBounds(), 0.84),
                            (float) nq::readNumberProperty (slider, "fontsize", 0.99), withAlphaByte (textColour, 0xcc),
                            juce::Justification::centred);
}
