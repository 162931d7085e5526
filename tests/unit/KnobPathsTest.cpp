/*
 * Checks the path and arc helpers that the knobs draw with. Cached number glyphs are compared as
 * path strings against outlines built on the spot, and frame shapes by bounds and hit tests. The
 * arc tests fill in a parameter struct, draw it into a 100 x 100 image and read single pixels at
 * known angles. Angles are in radians, clockwise from the top, so 2 pi points straight up.
 */
#include "support/GuiTestSupport.h"

#include "gui/foundation/FittedText.h"
#include "gui/foundation/KnobArcParams.h"
#include "gui/foundation/KnobPathHelper.h"

#include <stdexcept>

namespace
{
constexpr auto pi = juce::MathConstants<float>::pi;

// Must use the same font, box and height factor as the cached glyphs, because the outlines are
// compared as exact strings.
juce::String numberOutline (const juce::String& text)
{
    juce::Path path;
    nq::makeFittedTextPath (path, text, "Medium", { 0.0f, 0.0f, 100.0f, 100.0f }, 0.95f, juce::Justification::centred);
    return path.toString();
}

TEST_F (GuiTest, NumberPathsAreTheNumbersOneToThirtyTwo)
{
    const juce::SharedResourcePointer<KnobPathHelper> paths;

    EXPECT_EQ (paths->getPath (0).toString(), numberOutline ("1"));
    EXPECT_EQ (paths->getPath (31).toString(), numberOutline ("32"));
    // Without this, two empty outlines would compare equal and the checks above would prove
    // nothing.
    EXPECT_FALSE (paths->getPath (31).isEmpty());
    EXPECT_THROW (paths->getPath (32), std::out_of_range);
    EXPECT_THROW (paths->getPath (-1), std::out_of_range);
}

TEST_F (GuiTest, ShapePathBounds)
{
    const juce::SharedResourcePointer<KnobPathHelper> paths;

    EXPECT_EQ (paths->pointerTriangle.getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 120.0f, 100.0f));
    EXPECT_EQ (paths->bracketFrame20.getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 100.0f, 100.0f));
    EXPECT_EQ (paths->bracketFrame15.getBounds(), juce::Rectangle<float> (0.0f, 0.0f, 100.0f, 100.0f));

    // The 10-unit frame is already the outline of a 1-unit stroke: half a unit outside the box.
    EXPECT_EQ (paths->bracketFrame10.getBounds(), juce::Rectangle<float> (-0.5f, -0.5f, 101.0f, 101.0f));
    EXPECT_TRUE (paths->bracketFrame10.contains (5.0f, 0.2f));
    // The arm ends at x = 10, or 10.5 with half a stroke added, so x = 11 is already past it.
    EXPECT_FALSE (paths->bracketFrame10.contains (11.0f, 0.2f));
    EXPECT_FALSE (paths->bracketFrame10.contains (50.0f, 50.0f));
}

KnobArcParams arcAroundCentre()
{
    KnobArcParams arc;
    arc.centreX = arc.centreY = 50.0f;
    arc.radius = 40.0f;
    arc.minAngle = 1.25f * pi;
    arc.maxAngle = 2.75f * pi;
    arc.angleRange = 1.5f * pi;
    arc.startAngle = arc.minAngle;
    arc.strokeWidth = 6.0f;
    return arc;
}

// Rounds to the nearest pixel, which the 6-unit stroke easily covers: angle 2 pi gives (50, 10).
juce::Colour pixelOnArc (const juce::Image& image, float angle)
{
    const auto p = juce::Point<float> (50.0f, 50.0f).getPointOnCircumference (40.0f, angle).roundToInt();
    return image.getPixelAt (p.x, p.y);
}

TEST_F (GuiTest, OneSidedArcStopsAtMaxAngle)
{
    auto arc = arcAroundCentre();
    // A full-turn range would carry proportion 1 to 1.25 pi + 2 pi = 3.25 pi. Only the stop at
    // maxAngle, 2.75 pi, keeps the probe at 3 pi empty.
    arc.angleRange = 2.0f * pi;

    const auto image = nqrender::renderDrawing (100, 100, [&arc] (juce::Graphics& g) {
        arc.drawArc (g, 1.0f, 0, 1.0f, juce::Colour (0xff808080));
    });

    EXPECT_EQ (pixelOnArc (image, 1.25f * pi + 0.1f), juce::Colour (0xff808080));
    EXPECT_EQ (pixelOnArc (image, 2.75f * pi - 0.1f), juce::Colour (0xff808080));
    EXPECT_EQ (pixelOnArc (image, 3.0f * pi).getAlpha(), 0) << "the gap below the knob stays empty";
}

TEST_F (GuiTest, TwoSidedArcDarkensTheLowerHalfAndLightensTheUpperHalf)
{
    // A negative proportion keeps the same extent but swaps the two shades.
    for (const float proportion : { 0.5f, -0.5f })
    {
        auto arc = arcAroundCentre();
        arc.startAngle = 2.0f * pi;

        const auto image = nqrender::renderDrawing (100, 100, [&arc, proportion] (juce::Graphics& g) {
            arc.drawArc (g, proportion, 1, 1.0f, juce::Colour (0xff808080));
        });

        const auto lower = proportion > 0 ? juce::Colour (0xff666666) : juce::Colour (0xff999999);
        const auto upper = proportion > 0 ? juce::Colour (0xff999999) : juce::Colour (0xff666666);
        EXPECT_EQ (pixelOnArc (image, 2.0f * pi - 0.2f), lower) << proportion;
        EXPECT_EQ (pixelOnArc (image, 2.0f * pi + 0.2f), upper) << proportion;
        // Half of the 1.5 pi range is 0.75 pi, or 0.375 pi on each side of the start, so 0.5 pi
        // away must be bare.
        EXPECT_EQ (pixelOnArc (image, 2.0f * pi - 0.5f * pi).getAlpha(), 0) << "beyond the half-span";
    }
}

TEST_F (GuiTest, ArcWithRadiusFactorAndZeroProportion)
{
    const auto arc = arcAroundCentre();

    const auto empty = nqrender::renderDrawing (100, 100, [&arc] (juce::Graphics& g) {
        arc.drawArc (g, 0.0f, 0, 1.0f, juce::Colours::white);
        arc.drawArc (g, 0.0f, 1, 1.0f, juce::Colours::white);
    });
    EXPECT_TRUE (isFullyTransparent (empty));

    // Unscaled, radius 80 would put the top of the arc at y = -30, outside the image. The factor
    // 0.5 brings it to 40, where pixelOnArc looks.
    SwingArcParams swing { 50, 50.0f, 80.0f, arc.minAngle, arc.minAngle, arc.maxAngle, arc.angleRange, 6.0f };
    const auto half = nqrender::renderDrawing (100, 100, [&swing] (juce::Graphics& g) {
        swing.drawArc (g, 1.0f, 0, 0.5f, juce::Colours::white);
    });
    EXPECT_EQ (pixelOnArc (half, 2.0f * pi), juce::Colours::white) << "radius 80 x factor 0.5";
}
} // namespace
