// The icon outlines: each in its design box (which sets the aspect the styles fit), holes where the
// shape has openings and solid where parts overlap, and fitting that keeps proportions and centres.
#include <gtest/gtest.h>

#include "gui/styles/IconPaths.h"

namespace
{
// One row per icon. The bounds test and the fitting test both loop over these rows, so a new icon
// is covered by both once it has a row.
struct IconBox
{
    const char* name;
    juce::Path (*make)();
    // Position and size, not two corners, and not always at the origin: powerSymbol runs from x =
    // 12.59 to 12.59 + 486.82 = 499.41, and openHand starts above zero at y = -7.48.
    juce::Rectangle<float> box;
};

const IconBox iconBoxes[] = {
    { "chevronLeft", nq::icons::chevronLeft, { 0.0f, 0.0f, 347.333f, 582.0f } },
    { "chevronRight", nq::icons::chevronRight, { 0.0f, 0.0f, 346.0f, 582.0f } },
    { "menuBars", nq::icons::menuBars, { 0.0f, 0.0f, 700.0f, 500.0f } },
    { "diceFace", nq::icons::diceFace, { 0.0f, 0.0f, 485.0f, 485.0f } },
    { "powerSymbol", nq::icons::powerSymbol, { 12.59f, 0.0f, 486.82f, 512.0f } },
    { "padlockClosed", nq::icons::padlockClosed, { 24.906f, 0.0f, 462.188f, 512.0f } },
    { "padlockOpen", nq::icons::padlockOpen, { 46.438f, 0.0f, 419.125f, 512.0f } },
    { "curvedArrow", nq::icons::curvedArrow, { 0.0f, 0.0f, 34.836f, 32.901f } },
    { "openHand", nq::icons::openHand, { 31.8f, -7.48f, 482.3f, 546.33f } },
    { "upDownArrows", nq::icons::upDownArrows, { 0.001f, 0.001f, 10.0f, 13.249f } },
    { "sliderBars", nq::icons::sliderBars, { 0.0f, 0.0f, 1536.0f, 1408.0f } },
    { "thinArrowRight", nq::icons::thinArrowRight, { 0.0f, 0.0f, 11.1f, 19.4f } },
    { "thinArrowLeft", nq::icons::thinArrowLeft, { 0.0f, 0.0f, 11.1f, 19.4f } },
    { "thinArrowUp", nq::icons::thinArrowUp, { 0.0f, 0.0f, 19.4f, 11.1f } },
    { "thinArrowDown", nq::icons::thinArrowDown, { 0.0f, 0.0f, 19.4f, 11.1f } },
};

// One absolute tolerance serves all four values, so the caller has to scale it to the size of the
// icon.
void expectRectNear (juce::Rectangle<float> actual, juce::Rectangle<float> expected, float tolerance, const char* what)
{
    EXPECT_NEAR (actual.getX(), expected.getX(), tolerance) << what;
    EXPECT_NEAR (actual.getY(), expected.getY(), tolerance) << what;
    EXPECT_NEAR (actual.getWidth(), expected.getWidth(), tolerance) << what;
    EXPECT_NEAR (actual.getHeight(), expected.getHeight(), tolerance) << what;
}

TEST (IconPaths, EveryIconFillsItsDesignBoxWithNonZeroWinding)
{
    for (const auto& icon : iconBoxes)
    {
        const auto path = icon.make();
        // The design boxes differ greatly in size, so the tolerance follows the height: about 0.14
        // for sliderBars at 1408, but about 0.001 for thinArrowUp at 11.1.
        expectRectNear (path.getBounds(), icon.box, icon.box.getHeight() * 1.0e-4f, icon.name);
        // With non-zero winding, parts that overlap in the same direction stay solid, and a hole
        // needs an outline running the other way. Under the even-odd rule the overlaps would turn
        // into holes.
        EXPECT_TRUE (path.isUsingNonZeroWinding()) << icon.name;
    }
}

TEST (IconPaths, FittingKeepsProportionsAndCentres)
{
    // The boxes are 5 and 0.1 in width over height, while the icons lie between about 0.57 and
    // 1.75. The wide box therefore limits each icon by height and the tall one by width. menuBars,
    // 700 x 500, becomes 56 x 40 in the first and 30 x about 21.4 in the second.
    const juce::Rectangle<float> wide (10.0f, 20.0f, 200.0f, 40.0f), tall (5.0f, 5.0f, 30.0f, 300.0f);

    for (const auto& icon : iconBoxes)
        for (const auto& box : { wide, tall })
        {
            const auto fitted = nq::icons::fittedInto (icon.make(), box).getBounds();
            const auto aspect = icon.box.getWidth() / icon.box.getHeight();

            // Compared as a ratio with a relative tolerance, so that narrow and wide icons are
            // held to the same precision.
            EXPECT_NEAR (fitted.getWidth() / fitted.getHeight(), aspect, aspect * 1.0e-3f) << icon.name;
            EXPECT_NEAR (fitted.getCentreX(), box.getCentreX(), 1.0e-3f * box.getWidth()) << icon.name;
            EXPECT_NEAR (fitted.getCentreY(), box.getCentreY(), 1.0e-3f * box.getHeight()) << icon.name;
            // Which axis touches depends on the box, so either will do. Without this check an icon
            // fitted too small would pass, as its proportions and centre would still be right.
            EXPECT_TRUE (juce::approximatelyEqual (fitted.getWidth(), box.getWidth())
                         || juce::approximatelyEqual (fitted.getHeight(), box.getHeight()))
                << icon.name << " touches the box on one axis";
        }
}

TEST (IconPaths, FittingIntoAnEmptyBoxGivesNothing)
{
    // JUCE's own fitting returns the identity for an empty box, which would draw the icon at its
    // design size; an empty box must draw nothing instead.
    for (const auto& box : { juce::Rectangle<float> (5.0f, 5.0f, 0.0f, 20.0f), juce::Rectangle<float> (5.0f, 5.0f, 20.0f, 0.0f),
                             juce::Rectangle<float> (5.0f, 5.0f, -3.0f, 20.0f) })
        EXPECT_TRUE (nq::icons::fittedInto (nq::icons::powerSymbol(), box).isEmpty()) << box.toString();

    // The other empty case: an outline with no extent gives nothing to scale from, and must stay
    // empty even in a valid box.
    EXPECT_TRUE (nq::icons::fittedInto ({}, { 0.0f, 0.0f, 20.0f, 20.0f }).isEmpty());
}

struct Inside
{
    const char* what;
    juce::Path (*make)();
    // In the icon's own design coordinates, so a probe has to move if its outline is redrawn at
    // another size.
    juce::Point<float> point;
    bool filled;
};

TEST (IconPaths, OpeningsAreHolesAndOverlapsStaySolid)
{
    // Each opening is paired with solid points near it, so neither a filled-in shape nor a missing
    // one can pass. The closed padlock nests three levels: solid wall, open window, solid keyhole.
    // In the open padlock the right leg is solid at y = 150 and gone at 185, while the left leg is
    // still solid at 185.
    const Inside probes[] = {
        { "die frame wall", nq::icons::diceFace, { 15.0f, 242.5f }, true },
        { "die face between pips", nq::icons::diceFace, { 242.5f, 60.0f }, false },
        { "die centre pip", nq::icons::diceFace, { 242.5f, 242.5f }, true },
        { "closed padlock body wall", nq::icons::padlockClosed, { 50.0f, 300.0f }, true },
        { "closed padlock window", nq::icons::padlockClosed, { 150.0f, 300.0f }, false },
        { "closed padlock keyhole disc", nq::icons::padlockClosed, { 256.0f, 321.8f }, true },
        { "closed padlock keyhole stem", nq::icons::padlockClosed, { 256.0f, 400.0f }, true },
        { "closed padlock inside the shackle", nq::icons::padlockClosed, { 256.0f, 120.0f }, false },
        { "closed padlock right leg", nq::icons::padlockClosed, { 361.0f, 150.0f }, true },
        { "open padlock right leg", nq::icons::padlockOpen, { 351.0f, 150.0f }, true },
        { "open padlock gap under the lifted leg", nq::icons::padlockOpen, { 351.0f, 185.0f }, false },
        { "open padlock left leg", nq::icons::padlockOpen, { 160.0f, 185.0f }, true },
        { "power ring", nq::icons::powerSymbol, { 40.0f, 268.6f }, true },
        { "power ring centre", nq::icons::powerSymbol, { 256.0f, 350.0f }, false },
        { "power opening beside the bar", nq::icons::powerSymbol, { 180.0f, 60.0f }, false },
        { "power bar", nq::icons::powerSymbol, { 256.0f, 100.0f }, true },
        { "menu gap between bars", nq::icons::menuBars, { 350.0f, 150.0f }, false },
        { "open hand palm", nq::icons::openHand, { 260.0f, 380.0f }, true },
    };

    // contains follows the winding rule of the path and works on flattened curves, so probes
    // belong well away from the edges.
    for (const auto& probe : probes)
        EXPECT_EQ (probe.make().contains (probe.point), probe.filled) << probe.what;
}

TEST (IconPaths, ChevronsPointTheirWay)
{
    // The tip is the rightmost or leftmost point at mid height; the arm ends are at the other side.
    const auto left = nq::icons::chevronLeft(), right = nq::icons::chevronRight();
    // 291 is half the height of 582, and each probe sits about 10 units in from a side: 337 of
    // 347.333 for the left chevron, 336 of 346 for the right. The tip is solid there, while the
    // other side is the open mouth between the arms.
    EXPECT_TRUE (left.contains (10.0f, 291.0f));
    EXPECT_FALSE (left.contains (337.0f, 291.0f));
    EXPECT_TRUE (right.contains (336.0f, 291.0f));
    EXPECT_FALSE (right.contains (10.0f, 291.0f));
}
} // namespace
