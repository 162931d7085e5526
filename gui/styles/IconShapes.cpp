/*
 * Builds icon paths in which the direction a sub-path runs decides whether it fills or cuts.
 * addSolid and addHole both go through addOriented, which splits the part into sub-paths, flattens
 * each one to measure its signed area, and appends it either as it came or rebuilt backwards. The
 * shape builders are independent of that step and return plain paths in whatever direction their
 * construction gives. normalisedTo works from the bounds of the path it receives, so it belongs
 * after the last part has been added.
 */
#include "gui/styles/IconShapes.h"

#include <vector>

namespace nq::shapes
{
namespace
{
constexpr float pi = juce::MathConstants<float>::pi;

std::vector<juce::Path> subPathsOf (const juce::Path& path)
{
    std::vector<juce::Path> parts;
    juce::Path::Iterator it (path);

    while (it.next())
    {
        // The empty test gives a path that does not open with a start element a part to write
        // into; without it parts.back() would be called on an empty vector.
        if (it.elementType == juce::Path::Iterator::startNewSubPath || parts.empty())
            parts.emplace_back();

        auto& part = parts.back();

        switch (it.elementType)
        {
            case juce::Path::Iterator::startNewSubPath: part.startNewSubPath (it.x1, it.y1); break;
            case juce::Path::Iterator::lineTo:          part.lineTo (it.x1, it.y1); break;
            case juce::Path::Iterator::quadraticTo:     part.quadraticTo (it.x1, it.y1, it.x2, it.y2); break;
            case juce::Path::Iterator::cubicTo:         part.cubicTo (it.x1, it.y1, it.x2, it.y2, it.x3, it.y3); break;
            case juce::Path::Iterator::closePath:       part.closeSubPath(); break;
            default: break;
        }
    }

    return parts;
}

// The sub-path as a polygon, flattened finely relative to its own size.
std::vector<Point> flattened (const juce::Path& subPath)
{
    const auto bounds = subPath.getBounds();
    // The tolerance follows the larger side: a part 924 units wide is flattened with 0.462, one 2
    // units wide with 0.001. The floor keeps it above zero for a sub-path without extent.
    const auto tolerance = juce::jmax (1.0e-4f, juce::jmax (bounds.getWidth(), bounds.getHeight()) / 2000.0f);

    std::vector<Point> points;
    juce::PathFlatteningIterator it (subPath, {}, tolerance);

    while (it.next())
    {
        // Consecutive pieces share an end point, so only the first one contributes its start.
        if (points.empty())
            points.push_back ({ it.x1, it.y1 });

        points.push_back ({ it.x2, it.y2 });
    }

    return points;
}

// Positive when the polygon runs clockwise on screen (y grows downwards).
double signedArea (const std::vector<Point>& points)
{
    // Sums the cross products of neighbouring points. For (0,0), (2,0), (2,1), (0,1) the terms are
    // 0, 2 and 2, the closing edge adds 0, and half of 4 gives an area of +2: right, then down, is
    // clockwise on screen.
    double twiceArea = 0.0;

    for (size_t i = 0; i + 1 < points.size(); ++i)
        twiceArea += (double) points[i].x * points[i + 1].y - (double) points[i + 1].x * points[i].y;

    // Adds the edge from the last point back to the first. When the polygon already ends where it
    // began, this term is zero, so nothing is counted twice.
    if (! points.empty())
        twiceArea += (double) points.back().x * points.front().y - (double) points.front().x * points.back().y;

    return twiceArea * 0.5;
}

// The same closed outline traversed the other way round, curves kept as curves.
juce::Path reversed (const juce::Path& subPath)
{
    struct Segment
    {
        juce::Path::Iterator::PathElementType type;
        Point start, control1, control2, end;
    };

    std::vector<Segment> segments;
    // Path elements store only their end points, so the start of each segment has to be carried
    // along in `current`.
    Point current, subPathStart;
    juce::Path::Iterator it (subPath);

    const auto add = [&] (Segment segment) {
        segments.push_back (segment);
        current = segment.end;
    };

    while (it.next())
    {
        switch (it.elementType)
        {
            case juce::Path::Iterator::startNewSubPath:
                current = subPathStart = { it.x1, it.y1 };
                break;
            case juce::Path::Iterator::lineTo:
                add ({ it.elementType, current, {}, {}, { it.x1, it.y1 } });
                break;
            case juce::Path::Iterator::quadraticTo:
                add ({ it.elementType, current, { it.x1, it.y1 }, {}, { it.x2, it.y2 } });
                break;
            case juce::Path::Iterator::cubicTo:
                add ({ it.elementType, current, { it.x1, it.y1 }, { it.x2, it.y2 }, { it.x3, it.y3 } });
                break;
            case juce::Path::Iterator::closePath:
                // A closing edge with length becomes a line segment of its own so that it is
                // reversed with the rest. If the outline is already back at its start, no
                // zero-length line is added.
                if (current != subPathStart)
                    add ({ juce::Path::Iterator::lineTo, current, {}, {}, subPathStart });
                break;
            default:
                break;
        }
    }

    juce::Path result;

    if (segments.empty())
        return result;

    result.startNewSubPath (segments.back().end);

    // Walks the segments from last to first, drawing each to its former start: A-B-C-A comes out
    // as A-C-B-A.
    for (auto s = segments.rbegin(); s != segments.rend(); ++s)
    {
        // A quadratic keeps its one control point. A cubic must swap its two, because the control
        // nearest the new starting end has to come first.
        if (s->type == juce::Path::Iterator::quadraticTo)
            result.quadraticTo (s->control1, s->start);
        else if (s->type == juce::Path::Iterator::cubicTo)
            result.cubicTo (s->control2, s->control1, s->start);
        else
            result.lineTo (s->start);
    }

    result.closeSubPath();
    return result;
}

// Appends every sub-path of `part` running one way: clockwise parts add up (overlaps stay filled),
// counter-clockwise parts cut holes into the parts around them. A sub-path with no area is left out:
// it would fill nothing but still widen the icon's bounds.
void addOriented (juce::Path& icon, const juce::Path& part, bool clockwise)
{
    for (const auto& subPath : subPathsOf (part))
    {
        const auto points = flattened (subPath);

        // For a hole `clockwise` is false, so a positive area compares unequal and the sub-path is
        // reversed, while a negative one passes unchanged. The polygon serves only for measuring;
        // the curves themselves are appended.
        if (points.size() >= 3)
            icon.addPath ((signedArea (points) > 0.0) == clockwise ? subPath : reversed (subPath));
    }
}
} // namespace

void addSolid (juce::Path& icon, const juce::Path& part)
{
    addOriented (icon, part, true);
}

void addHole (juce::Path& icon, const juce::Path& part)
{
    addOriented (icon, part, false);
}

juce::Path openPolyline (std::initializer_list<Point> points)
{
    juce::Path path;
    bool first = true;

    for (const auto& p : points)
    {
        // The first point has to open the sub-path, since lineTo on an empty path would start from
        // the origin. An empty list gives an empty path.
        if (first)
            path.startNewSubPath (p);
        else
            path.lineTo (p);

        first = false;
    }

    return path;
}

juce::Path polygon (std::initializer_list<Point> points)
{
    auto path = openPolyline (points);
    path.closeSubPath();
    return path;
}

juce::Path rect (float x, float y, float width, float height)
{
    juce::Path path;
    path.addRectangle (x, y, width, height);
    return path;
}

juce::Path circle (float centreX, float centreY, float radius)
{
    juce::Path path;
    path.addEllipse (centreX - radius, centreY - radius, 2.0f * radius, 2.0f * radius);
    return path;
}

juce::Path roundedRect (float x, float y, float width, float height, float cornerRadius)
{
    juce::Path path;
    path.addRoundedRectangle (x, y, width, height, cornerRadius);
    return path;
}

juce::Path strokeOutline (const juce::Path& centreLine, float width, bool roundEnds)
{
    juce::Path outline;
    const juce::PathStrokeType stroke (width, roundEnds ? juce::PathStrokeType::curved : juce::PathStrokeType::mitered,
                                       roundEnds ? juce::PathStrokeType::rounded : juce::PathStrokeType::butt);
    stroke.createStrokedPath (outline, centreLine);
    return outline;
}

juce::Path arcBand (Point centre, float innerRadius, float outerRadius, float from, float to, bool roundEnds)
{
    // Radii 6 and 10 give a half width of 2 and a middle radius of 8, the circle on which the
    // round caps are centred.
    const auto halfWidth = (outerRadius - innerRadius) * 0.5f;
    const auto middle = (outerRadius + innerRadius) * 0.5f;
    const auto endCentre = [&] (float angle) { return centre.getPointOnCircumference (middle, angle); };

    juce::Path band;
    // Only this arc starts a new sub-path; the later ones continue from it, which keeps the band a
    // single outline.
    band.addCentredArc (centre.x, centre.y, outerRadius, outerRadius, 0.0f, from, to, true);

    // The cap begins at angle `to` seen from its own centre, which is the outer edge, and half a
    // turn later reaches the inner edge. With `to` at three o'clock and the radii above, it runs
    // from (10,0) through (8,2) to (6,0), bulging past the end.
    if (roundEnds)
        band.addCentredArc (endCentre (to).x, endCentre (to).y, halfWidth, halfWidth, 0.0f, to, to + pi);
    else
        band.lineTo (centre.getPointOnCircumference (innerRadius, to));

    band.addCentredArc (centre.x, centre.y, innerRadius, innerRadius, 0.0f, to, from);

    // Mirrors the first cap: from the inner edge round to the outer one, bulging before the start.
    // With square ends closeSubPath draws this edge as a straight line.
    if (roundEnds)
        band.addCentredArc (endCentre (from).x, endCentre (from).y, halfWidth, halfWidth, 0.0f, from + pi, from + 2.0f * pi);

    band.closeSubPath();
    return band;
}

juce::Path normalisedTo (juce::Path path, juce::Rectangle<float> box)
{
    const auto bounds = path.getBounds();

    // The scale is box size over path size, so a zero side would divide by zero. The two axes
    // scale separately: a 20 x 10 path in a 10 x 10 box gets 0.5 across and 1 down.
    if (bounds.getWidth() > 0.0f && bounds.getHeight() > 0.0f)
        path.applyTransform (path.getTransformToScaleToFit (box, false));

    return path;
}
} // namespace nq::shapes
