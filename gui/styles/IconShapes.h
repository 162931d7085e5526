#pragma once

#include <juce_graphics/juce_graphics.h>

#include <initializer_list>

// Building blocks of the icon outlines. Icons are filled with the non-zero winding rule, so solid
// parts run clockwise on screen and holes counter-clockwise; these helpers add each part in the
// orientation asked for, whatever orientation its construction gave it.
namespace nq::shapes
{
using Point = juce::Point<float>;

// Adds the closed outline `part` (one or more closed sub-paths) to `icon` as solid or as a hole.
void addSolid (juce::Path& icon, const juce::Path& part);
void addHole (juce::Path& icon, const juce::Path& part);

// A line through the points; the polygon closes it.
juce::Path openPolyline (std::initializer_list<Point> points);
juce::Path polygon (std::initializer_list<Point> points);
juce::Path rect (float x, float y, float width, float height);
juce::Path circle (float centreX, float centreY, float radius);
juce::Path roundedRect (float x, float y, float width, float height, float cornerRadius);

// The outline of a stroked centre line: `width` wide, rounded or square ends and joints.
juce::Path strokeOutline (const juce::Path& centreLine, float width, bool roundEnds);

// A band between two radii around a centre from angle `from` clockwise to angle `to` (radians, 0 at
// twelve o'clock, from < to), as one outline with square or semicircular ends.
juce::Path arcBand (Point centre, float innerRadius, float outerRadius, float from, float to, bool roundEnds);

// The path moved and stretched so that its bounds are exactly the box: icons are drawn roughly to
// shape and then pinned to their design box, so fitting them keeps the intended aspect.
// A path with no width or no height is returned unchanged.
juce::Path normalisedTo (juce::Path path, juce::Rectangle<float> box);
} // namespace nq::shapes
