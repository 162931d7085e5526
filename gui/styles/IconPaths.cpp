/*
 * Builds the editor's larger set of icons from fixed coordinates and provides fittedInto, which
 * places a finished path in a box. Builders put solid parts and holes into one path, relying on
 * opposite directions under the non-zero rule: a solid counts +1, a hole -1, and any total other
 * than zero is filled. Most then map the result onto the design box through normalisedTo, while
 * menuBars, diceFace and sliderBars already span theirs. There is no shared state, so the
 * functions can be called in any order.
 */
#include "gui/styles/IconPaths.h"

#include "gui/styles/IconShapes.h"

namespace nq::icons
{
namespace
{
using namespace nq::shapes;

constexpr float pi = juce::MathConstants<float>::pi;

// A bar of the given width from a to b with semicircular ends.
juce::Path capsule (Point a, Point b, float width)
{
    // The bar is first laid along the x axis with its end circles centred on (0, 0) and (length,
    // 0), then turned towards b and moved to a. It reaches half a width past both points: a
    // distance of 20 at width 11 gives a bar 31 long. If a and b coincide, a circle remains.
    const auto length = a.getDistanceFrom (b);
    juce::Path path;
    path.addRoundedRectangle (-width * 0.5f, -width * 0.5f, length + width, width, width * 0.5f);
    path.applyTransform (juce::AffineTransform::rotation (std::atan2 (b.y - a.y, b.x - a.x)).translated (a));
    return path;
}

juce::Path chevronPointingLeft()
{
    // The points keep 48, half the stroke width, clear of the edges, so the round tip touches x 0
    // and the arms reach y 0 and 534 + 48 = 582.
    return strokeOutline (openPolyline ({ { 300.0f, 48.0f }, { 48.0f, 291.0f }, { 300.0f, 534.0f } }), 96.0f, true);
}

juce::Path thinArrow (std::initializer_list<Point> points, juce::Rectangle<float> box)
{
    return normalisedTo (polygon (points), box);
}
} // namespace

juce::Path chevronLeft()
{
    return normalisedTo (chevronPointingLeft(), { 0.0f, 0.0f, 347.333f, 582.0f });
}

juce::Path chevronRight()
{
    auto path = chevronPointingLeft();
    // Mirroring about x 0 puts the chevron at negative x; normalisedTo then brings it into the
    // positive box.
    path.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f));
    return normalisedTo (path, { 0.0f, 0.0f, 346.0f, 582.0f });
}

juce::Path menuBars()
{
    juce::Path path;

    for (const auto y : { 0.0f, 200.0f, 400.0f })
        addSolid (path, roundedRect (0.0f, y, 700.0f, 100.0f, 50.0f));

    return path;
}

juce::Path diceFace()
{
    juce::Path path;
    addSolid (path, roundedRect (0.0f, 0.0f, 485.0f, 485.0f, 60.0f));
    addHole (path, roundedRect (30.0f, 30.0f, 425.0f, 425.0f, 32.0f));

    // The pips lie inside the hole, where the frame and the hole cancel out (1 - 1 = 0); a pip
    // adds 1 and so shows as filled. The outer four sit 123.75 from the centre 242.5 on both axes.
    for (const auto& pip : { Point (118.75f, 118.75f), Point (366.25f, 118.75f), Point (242.5f, 242.5f),
                             Point (118.75f, 366.25f), Point (366.25f, 366.25f) })
        addSolid (path, circle (pip.x, pip.y, 35.0f));

    return path;
}

juce::Path powerSymbol()
{
    const Point centre (256.0f, 268.59f);
    const float outer = 243.41f, inner = 159.48f;
    const float halfWidth = (outer - inner) * 0.5f, middle = (outer + inner) * 0.5f;

    // The ring's round ends leave the top open between x 148 and 364.
    const auto openingHalf = 364.0f - centre.x + halfWidth;
    // The round end reaches half the band width past the end of the arc, so that amount was added
    // to the opening: 108 + 41.965 = 149.965 on a middle radius of 201.445, or about 0.84 radians.
    // The end circle is then centred at x 405.965 and its inner edge meets x 364. jmin keeps the
    // argument within the range of asin if the measures change.
    const auto endAngle = std::asin (juce::jmin (1.0f, openingHalf / middle));

    juce::Path path;
    addSolid (path, arcBand (centre, inner, outer, endAngle, 2.0f * pi - endAngle, true));
    addSolid (path, roundedRect (214.03f, 0.0f, 83.94f, 268.59f, 41.97f));
    return normalisedTo (path, { 12.59f, 0.0f, 486.82f, 512.0f });
}

juce::Path padlockClosed()
{
    juce::Path path;
    addSolid (path, roundedRect (24.906f, 171.6f, 462.188f, 340.4f, 48.0f));
    addHole (path, roundedRect (83.0f, 229.7f, 346.0f, 224.2f, 16.0f));

    // Shackle: an arch with both legs ending inside the body's top wall.
    addSolid (path, arcBand ({ 256.0f, 134.2f }, 76.1f, 134.2f, -0.5f * pi, 0.5f * pi, false));
    // The legs continue the arch: 256 - 134.2 = 121.8 on the outside and 256 - 76.1 = 179.9 on the
    // inside. They start 1 above the arch's ends to avoid a seam, and end at y 199.2, within the
    // top wall at 171.6..229.7.
    addSolid (path, rect (121.8f, 133.2f, 58.1f, 66.0f));
    addSolid (path, rect (332.1f, 133.2f, 58.1f, 66.0f));

    // The keyhole is a disc over a widening wedge, overlapping from y 340 down. Both lie in the
    // body's opening and must be solid to show there.
    addSolid (path, circle (256.0f, 321.8f, 41.9f));
    addSolid (path, polygon ({ { 238.0f, 340.0f }, { 274.0f, 340.0f }, { 290.0f, 420.1f }, { 222.0f, 420.1f } }));
    return normalisedTo (path, { 24.906f, 0.0f, 462.188f, 512.0f });
}

juce::Path padlockOpen()
{
    juce::Path path;
    addSolid (path, roundedRect (46.438f, 203.3f, 419.125f, 308.7f, 44.0f));
    addHole (path, roundedRect (99.1f, 256.0f, 313.8f, 203.3f, 14.0f));

    // Shackle: the left leg enters the body's top wall, the right one stops short of the body.
    addSolid (path, arcBand ({ 256.0f, 121.7f }, 69.0f, 121.7f, -0.5f * pi, 0.5f * pi, false));
    addSolid (path, rect (134.3f, 120.7f, 52.7f, 110.0f));
    // This leg ends at y 165.1, which leaves a gap of 38.2 above the body's top at 203.3. The left
    // leg runs on to 230.7, inside the wall.
    addSolid (path, rect (325.0f, 120.7f, 52.7f, 44.4f));

    addSolid (path, circle (256.0f, 339.5f, 38.0f));
    addSolid (path, polygon ({ { 240.0f, 355.0f }, { 272.0f, 355.0f }, { 286.0f, 428.7f }, { 226.0f, 428.7f } }));
    return normalisedTo (path, { 46.438f, 0.0f, 419.125f, 512.0f });
}

juce::Path curvedArrow()
{
    juce::Path path;
    // The arc's upper-left end reaches a little into the arrowhead so the two read as one shape.
    addSolid (path, arcBand ({ 17.417f, 20.584f }, 11.88f, 17.42f, -0.25f * pi - 0.06f, 0.75f * pi, false));
    addSolid (path, polygon ({ { 8.564f, 12.667f }, { 17.417f, 12.667f }, { 12.667f, 17.417f }, { 0.0f, 17.417f },
                               { 0.0f, 4.75f }, { 4.75f, 0.0f } }));
    // The box follows from the arc: its right edge is 17.417 + 17.42, about 34.84, and its end at
    // 0.75 pi lies at 20.584 + 17.42 * 0.7071, about 32.90.
    return normalisedTo (path, { 0.0f, 0.0f, 34.836f, 32.901f });
}

juce::Path openHand()
{
    juce::Path path;
    addSolid (path, roundedRect (28.0f, 46.0f, 50.0f, 48.0f, 16.0f));

    // Each finger starts at a base inside the palm, so the overlap joins the two into one shape.
    for (const auto& [base, tip] : { std::pair (Point (34.0f, 56.0f), Point (27.0f, 14.0f)),
                                     std::pair (Point (46.0f, 52.0f), Point (44.0f, 5.0f)),
                                     std::pair (Point (58.0f, 52.0f), Point (61.0f, 7.0f)),
                                     std::pair (Point (70.0f, 56.0f), Point (78.0f, 20.0f)) })
        addSolid (path, capsule (base, tip, 11.0f));

    addSolid (path, capsule ({ 38.0f, 84.0f }, { 9.0f, 64.0f }, 13.0f));

    // Lean the whole hand to the right, as if waving.
    path.applyTransform (juce::AffineTransform::rotation (0.22f, 53.0f, 70.0f));
    // The hand is drawn about 100 units high and scaled up to the box here. Moving an outermost
    // fingertip or the thumb changes the bounds and with them the scale of the whole hand.
    return normalisedTo (path, { 31.8f, -7.48f, 482.3f, 546.33f });
}

juce::Path upDownArrows()
{
    juce::Path path;
    // Rounding draws the corners in from the sharp triangle, so normalisedTo below stretches the
    // pair back to its design size.
    addSolid (path, polygon ({ { 0.0f, 5.626f }, { 5.0f, 0.0f }, { 10.0f, 5.626f } }).createPathWithRoundedCorners (1.0f));
    addSolid (path, polygon ({ { 0.0f, 7.626f }, { 10.0f, 7.626f }, { 5.0f, 13.25f } }).createPathWithRoundedCorners (1.0f));
    return normalisedTo (path, { 0.001f, 0.001f, 10.0f, 13.249f });
}

juce::Path sliderBars()
{
    struct SliderBar
    {
        // Here y is the top of the knob and knobX its left edge; the bar is centred on the knob's
        // height.
        float y, knobX;
    };

    constexpr float width = 1536.0f, barThickness = 128.0f, knobSize = 384.0f, gap = 32.0f;
    juce::Path path;

    for (const auto& bar : { SliderBar { 0.0f, 256.0f }, SliderBar { 512.0f, 896.0f }, SliderBar { 1024.0f, 384.0f } })
    {
        const auto barY = bar.y + (knobSize - barThickness) * 0.5f;
        // For the first row, with the knob at 256..640, the left piece ends at 224 and the right
        // one starts at 672, which leaves 32 free on either side. A knob must stay more than 32
        // from both ends, or a piece would have no positive width.
        addSolid (path, rect (0.0f, barY, bar.knobX - gap, barThickness));
        addSolid (path, rect (bar.knobX + knobSize + gap, barY, width - (bar.knobX + knobSize + gap), barThickness));
        addSolid (path, roundedRect (bar.knobX, bar.y, knobSize, knobSize, 64.0f));
    }

    return path;
}

juce::Path thinArrowRight()
{
    return thinArrow ({ { 1.4f, 19.4f }, { 0.0f, 18.0f }, { 8.3f, 9.7f }, { 0.0f, 1.4f }, { 1.4f, 0.0f }, { 11.1f, 9.7f } },
                      { 0.0f, 0.0f, 11.1f, 19.4f });
}

juce::Path thinArrowLeft()
{
    // These are the corners of thinArrowRight mirrored by x = 11.1 - x. The up arrow is this one
    // with x and y swapped, and the down arrow is the right one swapped, so a change of shape
    // belongs in all four.
    return thinArrow ({ { 9.7f, 19.4f }, { 0.0f, 9.7f }, { 9.7f, 0.0f }, { 11.1f, 1.4f }, { 2.8f, 9.7f }, { 11.1f, 18.0f } },
                      { 0.0f, 0.0f, 11.1f, 19.4f });
}

juce::Path thinArrowUp()
{
    return thinArrow ({ { 18.0f, 11.1f }, { 9.7f, 2.8f }, { 1.4f, 11.1f }, { 0.0f, 9.7f }, { 9.7f, 0.0f }, { 19.4f, 9.7f } },
                      { 0.0f, 0.0f, 19.4f, 11.1f });
}

juce::Path thinArrowDown()
{
    return thinArrow ({ { 9.7f, 11.1f }, { 0.0f, 1.4f }, { 1.4f, 0.0f }, { 9.7f, 8.3f }, { 18.0f, 0.0f }, { 19.4f, 1.4f } },
                      { 0.0f, 0.0f, 19.4f, 11.1f });
}

juce::Path midiFileSheet()
{
    juce::Path path;
    addSolid (path, polygon ({ { 30.0f, 0.0f }, { 100.0f, 0.0f }, { 100.0f, 128.0f }, { 0.0f, 128.0f }, { 0.0f, 30.0f } }));
    addHole (path, polygon ({ { 34.0f, 8.0f }, { 92.0f, 8.0f }, { 92.0f, 120.0f }, { 8.0f, 120.0f }, { 8.0f, 34.0f } }));
    // The fold reaches over the inner opening, where its own count of 1 keeps it filled.
    addSolid (path, polygon ({ { 30.0f, 0.0f }, { 30.0f, 30.0f }, { 0.0f, 30.0f } }));

    juce::Path head;
    head.addEllipse (-14.0f, -10.0f, 28.0f, 20.0f);
    // The ellipse was drawn around the origin so that it tilts about its own centre before moving
    // to (49, 94). The stem below ends at that same height, inside the head.
    head.applyTransform (juce::AffineTransform::rotation (-0.35f).translated (49.0f, 94.0f));
    addSolid (path, head);
    addSolid (path, rect (57.0f, 38.0f, 7.0f, 56.0f));
    addSolid (path, polygon ({ { 57.0f, 38.0f }, { 64.0f, 38.0f }, { 82.0f, 56.0f }, { 77.0f, 68.0f }, { 64.0f, 54.0f } }));
    return normalisedTo (path, { 0.0f, 0.0f, 100.0f, 128.0f });
}

juce::Path fittedInto (const juce::Path& path, juce::Rectangle<float> box)
{
    const auto bounds = path.getBounds();

    // Written as a negated "greater than zero", the test also rejects NaN sizes. A path without
    // width or height, such as one straight level line, counts as empty too.
    if (! (box.getWidth() > 0.0f && box.getHeight() > 0.0f) || bounds.isEmpty())
        return {};

    auto copy = path;
    // The smaller of the two ratios sets the scale: a 700 x 500 path in a 140 x 50 box is scaled
    // by 0.1 to 70 x 50, with 35 free on the left and right. The caller's path stays unchanged.
    copy.applyTransform (path.getTransformToScaleToFit (box, true, juce::Justification::centred));
    return copy;
}
} // namespace nq::icons
