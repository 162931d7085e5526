/*
 * Draws the symbols of the modulator switches as filled paths on a design grid about 100 units
 * wide. Lines are turned into filled outlines, so a symbol can be painted with a single fill, and
 * holes cut windows and sockets out of the solids. Every function finishes with normalisedTo and
 * its design box.
 */
#include "gui/styles/ModulatorSymbols.h"

#include "gui/styles/IconShapes.h"

namespace nq::icons
{
namespace
{
using namespace nq::shapes;

void addCable (juce::Path& icon, float fromX, float toX)
{
    // Eight units thick about y = 50, the centre line of both plug halves.
    addSolid (icon, rect (fromX, 46.0f, toX - fromX, 8.0f));
}
} // namespace

juce::Path phaseInvert()
{
    juce::Path icon;
    addSolid (icon, circle (50.0f, 50.0f, 34.0f));
    // Leaves a ring 10 thick, the same as the slash laid across it.
    addHole (icon, circle (50.0f, 50.0f, 24.0f));
    addSolid (icon, strokeOutline (openPolyline ({ { 10.0f, 90.0f }, { 90.0f, 10.0f } }), 10.0f, false));
    return normalisedTo (icon, { 0.0f, 0.0f, 100.0f, 100.0f });
}

juce::Path crossSquared()
{
    juce::Path icon;
    // The cross stays left of x = 74 and below the top, which leaves the upper right corner for
    // the small 2.
    addSolid (icon, strokeOutline (openPolyline ({ { 8.0f, 30.0f }, { 66.0f, 92.0f } }), 16.0f, false));
    addSolid (icon, strokeOutline (openPolyline ({ { 8.0f, 92.0f }, { 66.0f, 30.0f } }), 16.0f, false));

    juce::Path two;
    two.startNewSubPath (74.0f, 12.0f);
    two.cubicTo (74.0f, 2.0f, 94.0f, 2.0f, 94.0f, 12.0f);
    two.cubicTo (94.0f, 19.0f, 84.0f, 25.0f, 75.0f, 35.0f);
    two.lineTo (96.0f, 35.0f);
    addSolid (icon, strokeOutline (two, 6.0f, false));
    return normalisedTo (icon, { 0.0f, 0.0f, 100.0f, 96.0f });
}

juce::Path fuelPump()
{
    juce::Path icon;
    addSolid (icon, roundedRect (14.0f, 6.0f, 48.0f, 82.0f, 6.0f));
    addHole (icon, roundedRect (22.0f, 14.0f, 32.0f, 22.0f, 3.0f));
    // Starts at 86 while the body ends at 88, so base and body overlap.
    addSolid (icon, roundedRect (6.0f, 86.0f, 64.0f, 10.0f, 2.0f));

    juce::Path hose;
    // The hose leaves the body's right edge at 14 + 48 = 62, dips, and climbs to end inside the
    // nozzle.
    hose.startNewSubPath (62.0f, 58.0f);
    hose.lineTo (76.0f, 58.0f);
    hose.lineTo (82.0f, 66.0f);
    hose.lineTo (86.0f, 80.0f);
    hose.cubicTo (88.0f, 90.0f, 96.0f, 88.0f, 95.0f, 78.0f);
    hose.lineTo (92.0f, 34.0f);
    addSolid (icon, strokeOutline (hose.createPathWithRoundedCorners (4.0f), 5.0f, true));
    addSolid (icon, polygon ({ { 84.0f, 14.0f }, { 96.0f, 22.0f }, { 96.0f, 36.0f }, { 86.0f, 36.0f } }));
    return normalisedTo (icon, { 0.0f, 0.0f, 100.0f, 100.0f });
}

juce::Path plugConnected()
{
    juce::Path icon;
    addCable (icon, 0.0f, 24.0f);
    addSolid (icon, roundedRect (24.0f, 34.0f, 26.0f, 32.0f, 4.0f));
    // The halves meet at x = 50 without a gap.
    addSolid (icon, roundedRect (50.0f, 28.0f, 26.0f, 44.0f, 4.0f));
    addCable (icon, 76.0f, 100.0f);
    // Both plug drawings use this same box, so toggling does not shift or resize the symbol.
    return normalisedTo (icon, { 0.0f, 20.0f, 100.0f, 60.0f });
}

juce::Path plugApart()
{
    juce::Path icon;
    addCable (icon, 0.0f, 16.0f);
    addSolid (icon, roundedRect (16.0f, 34.0f, 24.0f, 32.0f, 4.0f));
    // The prongs end at 54, 8 short of the other half.
    addSolid (icon, rect (40.0f, 37.0f, 14.0f, 8.0f));
    addSolid (icon, rect (40.0f, 55.0f, 14.0f, 8.0f));

    addSolid (icon, roundedRect (62.0f, 28.0f, 22.0f, 44.0f, 4.0f));
    // The sockets share the prongs' heights, 37 and 55, so the halves visibly line up.
    addHole (icon, rect (62.0f, 37.0f, 8.0f, 8.0f));
    addHole (icon, rect (62.0f, 55.0f, 8.0f, 8.0f));
    addCable (icon, 84.0f, 100.0f);
    return normalisedTo (icon, { 0.0f, 20.0f, 100.0f, 60.0f });
}
} // namespace nq::icons
