/*
 * Supplies the steps of painting a rotary control: reading its state and modulation settings from
 * the component, building and placing paths, stroking them, and deciding when cached geometry is
 * out of date. The path helpers return new paths and leave their argument alone, so one design
 * path can serve many placed copies. No state is held here; the stored cache key belongs to the
 * caller and is updated through a reference.
 */
#include "gui/styles/KnobStyleSupport.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/HoverState.h"
#include "gui/foundation/KnobPathHelper.h"
#include "gui/foundation/PropertyReaders.h"

#include <tuple>

namespace nq
{
namespace
{
juce::PathStrokeType mitredStroke (float thickness)
{
    return juce::PathStrokeType (thickness, juce::PathStrokeType::mitered, juce::PathStrokeType::butt);
}
} // namespace

bool isPlaceholderName (const juce::String& name)
{
    return name == "----";
}

bool isLiveKnob (const juce::Component& slider)
{
    return slider.isEnabled() && ! isPlaceholderName (slider.getName());
}

bool isKnobHovered (const juce::Component& slider)
{
    return slider.isEnabled() && isHoverShown (slider);
}

int stepGlyphIndex (const juce::String& name)
{
    return juce::jlimit (1, KnobPathHelper::numberCount, parseLeadingInt (name)) - 1;
}

ModulationSlot readModulationSlot (const juce::Component& slider, int slotNumber, juce::uint32 defaultColourArgb)
{
    const auto number = juce::String (slotNumber);
    // The values fill depth, mode and colour in the order the struct declares them. Slot 2 reads
    // "Mod2", "polindex2" and "mod2trkcolor"; the capital M appears only in the depth name. The
    // fallback depth of 0.0 makes drawModulationArcs skip the slot.
    return { readNumberProperty (slider, "Mod" + number, 0.0), readIntProperty (slider, "polindex" + number, 0),
             readColourProperty (slider, "mod" + number + "trkcolor", defaultColourArgb) };
}

KnobArcParams makeKnobArc (float centreX, float centreY, float radius, float valueAngle, float strokeWidth)
{
    // The values are matched by position, so their order has to follow the fields of
    // KnobArcParams.
    return { centreX, centreY, radius, valueAngle, knobArcStart, knobArcEnd, modArcAngleRange, strokeWidth };
}

juce::Path fittedPath (const juce::Path& path, juce::Rectangle<float> box, bool keepProportions)
{
    const auto bounds = path.getBounds();

    // Also catches a perfectly straight horizontal or vertical path, whose bounds have no area and
    // would give a division by zero in the scale.
    if (box.isEmpty() || bounds.isEmpty())
        return {};

    juce::Path copy (path);
    copy.applyTransform (path.getTransformToScaleToFit (box, keepProportions));
    return copy;
}

juce::Path circlePath (float centreX, float centreY, float radius)
{
    juce::Path path;
    path.addCentredArc (centreX, centreY, radius, radius, 0.0f, 0.0f, 2.0f * knobPi, true);
    path.closeSubPath();
    return path;
}

juce::Path scaledAbout (const juce::Path& path, float factor, float centreX, float centreY)
{
    juce::Path copy (path);
    // The centre point stays where it is: a factor of 0.9 about x = 50 moves x = 100 to 95.
    copy.applyTransform (juce::AffineTransform::scale (factor, factor, centreX, centreY));
    return copy;
}

juce::Path strokedArc (float centreX, float centreY, float radius, float fromAngle, float toAngle, float thickness)
{
    juce::Path arc;
    arc.addCentredArc (centreX, centreY, radius, radius, 0.0f, fromAngle, toAngle, true);
    // JUCE accepts the same path as source and destination, so the centre line is replaced by its
    // outline. The result is meant to be filled, not stroked again.
    mitredStroke (thickness).createStrokedPath (arc, arc);
    return arc;
}

void strokeMitred (juce::Graphics& g, const juce::Path& path, float thickness)
{
    g.strokePath (path, mitredStroke (thickness));
}

void drawRoundedPointer (juce::Graphics& g, float radius, float angle, float centreX, float centreY)
{
    juce::Path pointer;
    // The bar is built pointing up from the origin. At radius 50 it is 12 wide and reaches from
    // 28.5 to 2 above the centre.
    pointer.addRoundedRectangle (-0.12f * radius, -0.57f * radius, 0.24f * radius, 0.53f * radius, 2.0f, 2.0f,
                                 true, true, true, true);
    // Rotation must come before translation, or the bar would swing around the component's origin
    // instead of the knob's centre.
    pointer.applyTransform (juce::AffineTransform::rotation (angle).translated (centreX, centreY));

    g.setColour (juce::Colour (0xffeaeae1));
    g.fillPath (pointer);
    g.setColour (juce::Colour (0xff2d2d1f));
    strokeMitred (g, pointer, 1.0f);
}

juce::ColourGradient verticalGradient (const juce::Path& path, juce::Colour top, juce::Colour bottom)
{
    const auto bounds = path.getBounds();
    return juce::ColourGradient (top, bounds.getCentreX(), bounds.getY(), bottom, bounds.getCentreX(),
                                 bounds.getBottom(), false);
}

void drawCentreSigns (juce::Graphics& g, juce::Rectangle<float> box, juce::Colour colour)
{
    drawFittedTextLine (g, "-", "Bold", box, 1.5f, colour, juce::Justification::left);
    drawFittedTextLine (g, "+", "Bold", box, 1.5f, colour, juce::Justification::right);
}

bool KnobCacheKey::operator== (const KnobCacheKey& other) const
{
    // Floats are compared exactly, so the slightest change counts as different. A new field has to
    // join both lists, or a change in it would leave an outdated cache in use.
    return std::tie (bounds, radius, centreX, centreY, strokeWidth, colourArgb)
        == std::tie (other.bounds, other.radius, other.centreX, other.centreY, other.strokeWidth, other.colourArgb);
}

bool cacheNeedsRebuild (std::optional<KnobCacheKey>& stored, const KnobCacheKey& key)
{
    if (stored.has_value() && *stored == key)
        return false;

    // The key is stored before anything has been rebuilt. A caller that gets true must rebuild at
    // once, because the next call with the same key answers false.
    stored = key;
    return true;
}
} // namespace nq
