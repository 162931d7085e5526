/*
 * Builds each button icon as one filled path, laid out in fixed design units and combined from
 * solid and hole pieces made by the helpers of IconShapes.h. Both padlocks come from one builder
 * fed with two sets of measurements, and the redo arrow is the undo arrow mirrored. The padlocks,
 * the speaker and the frame arrow end in normalisedTo with their design box as x, y, width and
 * height, while the two crescents are drawn directly in an 8 x 6 box. Nothing is cached, so a
 * caller that paints often should keep the result.
 */
#include "gui/styles/MainPanelIcons.h"

#include "gui/styles/IconShapes.h"

namespace nq::icons
{
namespace
{
using namespace nq::shapes;

constexpr float halfPi = juce::MathConstants<float>::halfPi;

// A body with straight sides from yTop to ySide that closes in a half-ellipse down to yBottom.
juce::Path roundBottomBody (float left, float right, float yTop, float ySide, float yBottom)
{
    const auto centreX = 0.5f * (left + right);
    juce::Path body;
    body.startNewSubPath (left, yTop);
    body.lineTo (right, yTop);
    body.lineTo (right, ySide);
    // JUCE measures arc angles clockwise from twelve o'clock, so a quarter turn to three quarters
    // runs from the right side through the bottom to the left. Closing the path then draws the
    // left side.
    body.addCentredArc (centreX, ySide, 0.5f * (right - left), yBottom - ySide, 0.0f, halfPi, 3.0f * halfPi);
    body.closeSubPath();
    return body;
}

struct PadlockShape
{
    // The straight sides end at sideBottom, where the half-ellipse starts; the body's lowest point
    // is fixed at 512.
    float left, right, bodyTop, sideBottom, wall;
    float shackleOuter, shackleInner;  // radii about (256, shackleOuter)
    float rightLegBottom;              // the body top when closed, higher when open
    float keyholeY, keyholeRadius, slotBottom;
};

juce::Path padlock (const PadlockShape& s)
{
    constexpr float centreX = 256.0f;
    // Centring the arch one outer radius down puts its top at y = 0, the top of the design box.
    const auto archY = s.shackleOuter;
    const auto legWidth = s.shackleOuter - s.shackleInner;

    juce::Path icon;
    addSolid (icon, arcBand ({ centreX, archY }, s.shackleInner, s.shackleOuter, -halfPi, halfPi, false));
    // The left leg starts 1 above the arch centre and ends inside the body's top wall, so the
    // pieces overlap without a seam. Closed: it ends at 170.2 + 18 - 1 = 187.2, within the wall
    // from 170.2 to 206.2.
    addSolid (icon, roundedRect (centreX - s.shackleOuter, archY - 1.0f, legWidth, s.bodyTop + 0.5f * s.wall - archY, 0.0f));
    // The added 1 cancels the raised start, so this leg ends exactly at rightLegBottom.
    addSolid (icon, roundedRect (centreX + s.shackleInner, archY - 1.0f, legWidth, s.rightLegBottom - archY + 1.0f, 0.0f));

    addSolid (icon, roundBottomBody (s.left, s.right, s.bodyTop, s.sideBottom, 512.0f));
    // The window keeps the same sideBottom, so the frame is one wall thick at the sides, the top
    // and the lowest point.
    addHole (icon, roundBottomBody (s.left + s.wall, s.right - s.wall, s.bodyTop + s.wall, s.sideBottom, 512.0f - s.wall));

    addSolid (icon, circle (centreX, s.keyholeY, s.keyholeRadius));
    // Half-widths of the slot, which widens downwards: a radius of 39 gives 21.45 at the top and
    // 33.15 at the bottom. It starts at the circle's centre so that the two merge.
    const auto slotTop = 0.55f * s.keyholeRadius, slotBottomHalf = 0.85f * s.keyholeRadius;
    addSolid (icon, polygon ({ { centreX - slotTop, s.keyholeY }, { centreX + slotTop, s.keyholeY },
                               { centreX + slotBottomHalf, s.slotBottom }, { centreX - slotBottomHalf, s.slotBottom } }));
    return icon;
}

} // namespace

juce::Path roundPadlockClosed()
{
    // The values follow the field order of PadlockShape; reordering its fields would silently
    // change the drawing.
    const auto icon = padlock ({ 56.3f, 455.7f, 170.2f, 330.3f, 36.0f, 128.5f, 83.3f, 170.2f, 305.6f, 39.0f, 391.9f });
    return normalisedTo (icon, { 56.3f, 0.0f, 399.4f, 512.0f });
}

juce::Path roundPadlockOpen()
{
    // The right leg ends at 149.9 and the body starts at 197.9, which leaves the gap of 48 that
    // reads as open.
    const auto icon = padlock ({ 72.5f, 439.5f, 197.9f, 345.0f, 33.0f, 118.0f, 76.6f, 149.9f, 322.3f, 37.0f, 401.6f });
    return normalisedTo (icon, { 72.5f, 0.0f, 367.0f, 512.0f });
}

juce::Path speakerMute()
{
    constexpr float wall = 36.0f, half = 0.5f * wall;
    // This is the centre line of the stroke, inset by half a wall so that the outer edge lands on
    // the design box, for example 18 - 18 = 0 on the left.
    juce::Path speakerLine = openPolyline ({ { half, 162.4f + half }, { 148.6f, 162.4f + half }, { 320.9f - half, 88.7f + half },
                                           { 320.9f - half, 423.3f - half }, { 148.6f, 349.6f - half }, { half, 349.6f - half } });
    // Closed before rounding and stroking, so the outline becomes a ring without loose ends.
    speakerLine.closeSubPath();

    juce::Path icon;
    // The stroked frame is one solid ring; nothing else overlaps it, so its own winding is kept.
    icon.addPath (strokeOutline (speakerLine.createPathWithRoundedCorners (22.0f), wall, false));

    const Point cross { 440.8f, 256.0f };
    // The arms end at 440.8 + 54.5 = 495.3; half a wall more gives 513.3, the right edge of the
    // box.
    constexpr float reach = 54.5f;
    addSolid (icon, strokeOutline (openPolyline ({ cross - Point { reach, reach }, cross + Point { reach, reach } }), wall, true));
    addSolid (icon, strokeOutline (openPolyline ({ cross + Point { -reach, reach }, cross + Point { reach, -reach } }), wall, true));
    return normalisedTo (icon, { 0.0f, 88.7f, 513.3f, 334.6f });
}

juce::Path thruArrow()
{
    constexpr float wall = 100.0f, half = 0.5f * wall, right = 698.6f - half;
    // An open line that starts and stops on the right side, leaving the gap between y = 260 and
    // 755 through which the shaft passes.
    const auto frame = openPolyline ({ { right, 260.0f }, { right, 10.8f + half }, { 10.0f + half, 10.8f + half },
                                     { 10.0f + half, 989.1f - half }, { right, 989.1f - half }, { right, 755.0f } });

    juce::Path icon;
    addSolid (icon, strokeOutline (frame.createPathWithRoundedCorners (90.0f), wall, false));
    addSolid (icon, polygon ({ { 380.0f, 448.7f }, { 800.0f, 448.7f }, { 800.0f, 550.1f }, { 380.0f, 550.1f } }));
    // The head starts at 760, 40 before the shaft ends, so they overlap; its tip at 990 sets the
    // right edge of the box.
    addSolid (icon, polygon ({ { 760.0f, 320.0f }, { 990.0f, 499.0f }, { 760.0f, 678.0f } }));
    return normalisedTo (icon, { 10.0f, 10.8f, 980.0f, 978.3f });
}

juce::Path undoArrow()
{
    juce::Path arch;
    arch.startNewSubPath (1.0f, 4.0f);
    arch.lineTo (1.0f, 3.5f);
    // The outer arc runs over the top from x = 1 to 8 and the inner one returns from 8 to 3. Both
    // meet at (8, 3.5), so the band tapers from 2 wide at the left to a point.
    arch.addCentredArc (4.5f, 3.5f, 3.5f, 3.5f, 0.0f, -halfPi, halfPi);
    arch.addCentredArc (5.5f, 3.5f, 2.5f, 2.5f, 0.0f, halfPi, -halfPi);
    arch.lineTo (3.0f, 4.0f);
    arch.closeSubPath();

    juce::Path icon;
    addSolid (icon, arch);
    addSolid (icon, polygon ({ { 0.0f, 4.0f }, { 4.0f, 4.0f }, { 2.0f, 6.0f } }));
    return icon;
}

juce::Path redoArrow()
{
    auto icon = undoArrow();
    // Mirrors first and then shifts, so x becomes 8 - x: the arrow tip moves from (2, 6) to (6, 6)
    // and the box stays 0..8.
    icon.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f).translated (8.0f, 0.0f));
    return icon;
}
} // namespace nq::icons
