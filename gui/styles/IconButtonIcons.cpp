/*
 * Builds button icons as filled outlines from fixed coordinates; each call starts from an empty
 * path and shares no state with the others. Parts go into one path, with addSolid for filled areas
 * and addHole for openings, and overlapping solids merge under the non-zero winding rule. Most
 * builders finish with normalisedTo and the design box that the header promises. The ones that
 * return their path directly have coordinates that already touch all four sides of that box, so
 * moving an outer point there changes the icon's bounds.
 */
#include "gui/styles/IconButtonIcons.h"

#include "gui/styles/IconShapes.h"

namespace nq::icons
{
namespace
{
using namespace nq::shapes;

constexpr float pi = juce::MathConstants<float>::pi;

// Rounding cuts the sharp corners off, so the outline ends up smaller than the triangle through a,
// b and c. Callers pass the result to normalisedTo with the box of the sharp triangle to win back
// the full size.
juce::Path roundedTriangle (Point a, Point b, Point c, float cornerRadius)
{
    return polygon ({ a, b, c }).createPathWithRoundedCorners (cornerRadius);
}

// A rectangle rounded on its top corners only.
juce::Path roundTopped (float x, float y, float w, float h, float corner)
{
    juce::Path path;
    path.addRoundedRectangle (x, y, w, h, corner, corner, true, true, false, false);
    return path;
}
} // namespace

juce::Path powerRing()
{
    juce::Path icon;
    // The radius 480 is the middle of the band 448..512, and 126 is how far each end of its centre
    // line lies sideways from x 512. That gives about 0.266 radians, or 15 degrees, on each side
    // of the top.
    const auto gapHalfAngle = std::asin (126.0f / 480.0f);
    addSolid (icon, arcBand ({ 512.0f, 512.0f }, 448.0f, 512.0f, gapHalfAngle, 2.0f * pi - gapHalfAngle, true));
    // The bar starts at y 32, half its width of 64, so its round end reaches y 0, level with the
    // top of the ring's outer circle.
    addSolid (icon, strokeOutline (openPolyline ({ { 512.0f, 32.0f }, { 512.0f, 352.0f } }), 64.0f, true));
    return normalisedTo (icon, { 0.0f, 0.0f, 1024.0f, 1024.0f });
}

juce::Path triangleDown()
{
    return normalisedTo (roundedTriangle ({ 0.0f, 0.0f }, { 1024.0f, 0.0f }, { 512.0f, 576.0f }, 64.0f),
                         { 0.0f, 0.0f, 1024.0f, 576.0f });
}

juce::Path triangleRight()
{
    return normalisedTo (roundedTriangle ({ 0.0f, 0.0f }, { 576.0f, 512.0f }, { 0.0f, 1024.0f }, 64.0f),
                         { 0.0f, 0.0f, 576.0f, 1024.0f });
}

juce::Path expandArrows()
{
    juce::Path icon;
    addSolid (icon, polygon ({ { 670.313f, 0.0f }, { 847.559f, 177.295f }, { 606.348f, 418.506f }, { 781.494f, 593.652f },
                               { 1022.705f, 352.441f }, { 1200.0f, 529.688f }, { 1200.0f, 0.0f } }));
    // This is the first arrow turned by half a turn about (600, 600): (670.313, 0) becomes
    // (529.688, 1200). Change both point lists together to keep the icon symmetric.
    addSolid (icon, polygon ({ { 418.506f, 606.348f }, { 177.295f, 847.559f }, { 0.0f, 670.313f }, { 0.0f, 1200.0f },
                               { 529.688f, 1200.0f }, { 352.442f, 1022.705f }, { 593.653f, 781.494f } }));
    return icon;
}

juce::Path nodes()
{
    // With a radius of 11.75 these centres put the discs on the edges of the design box: 58.176 +
    // 11.75 = 69.926 and 70.495 + 11.75 = 82.245. The right disc sits halfway between the other
    // two in height.
    const Point top { 11.75f, 11.75f }, bottom { 11.75f, 70.495f }, right { 58.176f, 41.122f };
    juce::Path icon;

    for (const auto& centre : { top, bottom, right })
        addSolid (icon, circle (centre.x, centre.y, 11.75f));

    // The bands run from centre to centre, so their ends lie hidden under the discs, whose
    // diameter of 23.5 is well above the band width of 10.
    addSolid (icon, strokeOutline (openPolyline ({ right, top }), 10.0f, false));
    addSolid (icon, strokeOutline (openPolyline ({ right, bottom }), 10.0f, false));
    return normalisedTo (icon, { 0.0f, 0.0f, 69.926f, 82.245f });
}

juce::Path closeCross()
{
    juce::Path icon;
    addSolid (icon, polygon ({ { 180.2f, 0.0f }, { 95.8f, 84.3f }, { 11.8f, 0.4f }, { 0.0f, 12.2f }, { 84.0f, 96.0f },
                               { 0.0f, 179.9f }, { 11.8f, 191.6f }, { 95.8f, 107.8f }, { 180.2f, 192.0f },
                               { 192.0f, 180.3f }, { 107.6f, 96.0f }, { 192.0f, 11.8f } }));
    return icon;
}

juce::Path sortBars()
{
    juce::Path icon;
    addSolid (icon, polygon ({ { 2.5f, 0.0f }, { 4.5f, 0.0f }, { 4.5f, 12.0f }, { 2.5f, 12.0f } }));
    addSolid (icon, polygon ({ { 0.0f, 12.0f }, { 7.0f, 12.0f }, { 3.5f, 15.5f } }));

    for (int bar = 0; bar < 4; ++bar)
    {
        // The tops fall at 0, 3, 6 and 9 and the right ends at 9.5, 11.5, 13.5 and 15.5. The last
        // bar therefore sets the right edge of the design box, while the arrow tip sets the
        // bottom.
        const auto top = 3.0f * (float) bar, right = 9.5f + 2.0f * (float) bar;
        addSolid (icon, polygon ({ { 6.5f, top }, { right, top }, { right, top + 2.0f }, { 6.5f, top + 2.0f } }));
    }

    return icon;
}

juce::Path eraser()
{
    // Drawn lying flat, tip to the left, then turned so the tip points to the lower left.
    constexpr float length = 760.0f, width = 340.0f, wall = 40.0f, tipLength = 280.0f;
    juce::Path lying;
    addSolid (lying, roundedRect (0.0f, 0.0f, length, width, 40.0f));
    // The two holes leave a dividing wall centred on tipLength: this one spans x 40..260 and the
    // next 300..720, so the divider at 260..300 is as thick as the outer walls.
    addHole (lying, roundedRect (wall, wall, tipLength - 1.5f * wall, width - 2.0f * wall, 12.0f));
    addHole (lying, roundedRect (tipLength + 0.5f * wall, wall, length - tipLength - 1.5f * wall, width - 2.0f * wall, 12.0f));
    lying.applyTransform (juce::AffineTransform::rotation (-0.25f * pi));

    // Turning about the origin moves part of the shape to negative y. Shifting it back to (0, 0)
    // lets the base line below be placed from the turned height and width alone.
    const auto turned = lying.getBounds();
    lying.applyTransform (juce::AffineTransform::translation (-turned.getX(), -turned.getY()));

    juce::Path icon;
    // A plain addPath keeps the directions in which the outlines already run, so the holes stay
    // open.
    icon.addPath (lying);
    const auto baseTop = turned.getHeight() + 20.0f;
    addSolid (icon, roundedRect (0.0f, baseTop, 0.78f * turned.getWidth(), 52.0f, 20.0f));
    return normalisedTo (icon, { 100.1f, 96.3f, 831.4f, 803.7f });
}

juce::Path keyboard()
{
    constexpr float top = 48.9f, bottom = 463.1f, wall = 30.0f;
    juce::Path icon;
    addSolid (icon, roundedRect (0.0f, top, 512.0f, bottom - top, 61.0f));
    // The inner radius 31 is the outer 61 less the wall of 30, which keeps the frame equally thick
    // around its corners.
    addHole (icon, roundedRect (wall, top + wall, 512.0f - 2.0f * wall, bottom - top - 2.0f * wall, 31.0f));

    for (const auto& [left, right] : { std::pair { 121.0f, 141.5f }, { 245.7f, 266.3f }, { 370.5f, 391.0f } })
        addSolid (icon, polygon ({ { left, top + wall }, { right, top + wall }, { right, bottom - wall }, { left, bottom - wall } }));

    // The black keys start 10 above the inner edge of the frame, at y 68.9, so their upper corners
    // of radius 8 vanish in the wall and only the lower ones look round.
    for (const auto& [left, right] : { std::pair { 93.9f, 170.2f }, { 218.6f, 295.0f }, { 343.4f, 419.7f } })
        addSolid (icon, roundedRect (left, top + wall - 10.0f, right - left, 293.2f - (top + wall - 10.0f), 8.0f));

    return icon;
}

juce::Path group()
{
    juce::Path icon;
    addSolid (icon, circle (256.0f, 135.1f, 80.0f));
    addSolid (icon, roundTopped (150.8f, 233.9f, 210.4f, 223.2f, 90.0f));

    // The outer bodies span 0..131.7 and 380.3..512, which leaves a gap of 19.1 on both sides of
    // the middle body at 150.8..361.2. Without it the three figures would merge into one shape.
    for (const auto& [headX, bodyX] : { std::pair { 79.1f, 0.0f }, { 432.9f, 380.3f } })
    {
        addSolid (icon, circle (headX, 191.6f, 60.0f));
        addSolid (icon, roundTopped (bodyX, 265.2f, 131.7f, 166.5f, 62.0f));
    }

    return normalisedTo (icon, { 0.0f, 54.9f, 512.0f, 402.2f });
}

juce::Path metronome()
{
    juce::Path icon;
    // Case: a tapering frame around an open face, on a solid plinth with two feet.
    addSolid (icon, polygon ({ { 31.0f, 0.0f }, { 35.0f, 0.0f }, { 50.0f, 62.0f }, { 16.0f, 62.0f } }));
    // The opening stops at y 46 while the case runs to 62, and the strip between them forms the
    // solid plinth.
    addHole (icon, polygon ({ { 31.5f, 7.0f }, { 34.5f, 7.0f }, { 43.5f, 46.0f }, { 22.5f, 46.0f } }));

    for (const auto footX : { 18.0f, 44.0f })
        addSolid (icon, roundedRect (footX, 60.0f, 4.0f, 4.0f, 1.0f));

    // Pendulum: from the pivot near the plinth up and out to the left, ending in a round weight.
    addSolid (icon, strokeOutline (openPolyline ({ { 33.0f, 46.0f }, { 16.5f, 19.0f } }), 3.0f, true));
    // The left edge of this weight, 16.5 - 2.64 = 13.86, is the left edge of the design box.
    addSolid (icon, circle (16.5f, 19.0f, 2.64f));
    addSolid (icon, roundedRect (21.0f, 29.0f, 6.0f, 4.0f, 1.0f));
    return normalisedTo (icon, { 13.86f, 0.0f, 36.14f, 64.0f });
}

juce::Path plusMinus()
{
    juce::Path icon;
    addSolid (icon, polygon ({ { 11.0f, 4.0f }, { 13.0f, 4.0f }, { 13.0f, 16.0f }, { 11.0f, 16.0f } }));
    // The two bars of the plus overlap at 11..13 x 9..11; both are solid, so the crossing stays
    // filled.
    addSolid (icon, polygon ({ { 6.0f, 9.0f }, { 18.0f, 9.0f }, { 18.0f, 11.0f }, { 6.0f, 11.0f } }));
    addSolid (icon, polygon ({ { 6.0f, 18.0f }, { 18.0f, 18.0f }, { 18.0f, 20.0f }, { 6.0f, 20.0f } }));
    return icon;
}
} // namespace nq::icons
