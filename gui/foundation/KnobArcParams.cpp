/*
 * Strokes a knob arc by building its centre line, converting that to an outline and filling it.
 * Both records share this routine, as the swing version copies its fields into a KnobArcParams
 * first.
 */
#include "gui/foundation/KnobArcParams.h"

#include "gui/foundation/ColourShading.h"

namespace
{
constexpr int twoSidedMode = 1;
constexpr double halfShade = 0.8;

// Moves and closes alone enclose no area, so only lines and curves count.
bool hasSegments (const juce::Path& path)
{
    juce::Path::Iterator it (path);

    while (it.next())
        if (it.elementType != juce::Path::Iterator::startNewSubPath && it.elementType != juce::Path::Iterator::closePath)
            return true;

    return false;
}

void fillArc (juce::Graphics& g, const KnobArcParams& arc, float r, float endAngle, juce::Colour colour)
{
    juce::Path path;
    // Only the end angle is limited. The inner jmax keeps the upper limit from falling below the
    // lower one, which jlimit requires.
    path.addCentredArc (arc.centreX, arc.centreY, r, r, 0.0f, arc.startAngle,
                        juce::jlimit (arc.minAngle, juce::jmax (arc.minAngle, arc.maxAngle), endAngle), true);
    juce::PathStrokeType (arc.strokeWidth, juce::PathStrokeType::mitered, juce::PathStrokeType::butt)
        .createStrokedPath (path, path);

    if (! hasSegments (path))
        return;

    g.setColour (colour);
    g.fillPath (path);
}
} // namespace

void KnobArcParams::drawArc (juce::Graphics& g, float proportion, int mode, float radiusFactor, juce::Colour colour) const
{
    const auto r = radiusFactor * radius;
    // With a range of 4 and a proportion of 0.5, h is 2: mode 1 ends its halves 1 radian either
    // side of startAngle.
    const auto h = angleRange * proportion;

    if (mode == twoSidedMode)
    {
        fillArc (g, *this, r, startAngle - h / 2.0f, nq::darkenChannels (colour, halfShade));
        fillArc (g, *this, r, startAngle + h / 2.0f, nq::lightenChannels (colour, halfShade));
        return;
    }

    fillArc (g, *this, r, startAngle + h, colour);
}

void SwingArcParams::drawArc (juce::Graphics& g, float proportion, int mode, float radiusFactor, juce::Colour colour) const
{
    // The values are matched by position, so they must follow KnobArcParams' field order.
    const KnobArcParams asKnobArc { (float) centreX, centreY, radius, startAngle, minAngle, maxAngle, angleRange, strokeWidth };
    asKnobArc.drawArc (g, proportion, mode, radiusFactor, colour);
}
