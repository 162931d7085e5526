// The button styles' own cases: connected edges and corners, icons fitted into their boxes on the
// drawn button, buttons too small to draw more than their background, and the particular rules of
// each style (which text selects which icon, frames, captions, disabled looks).
#include "support/ButtonTestSupport.h"

#include "gui/styles/DiceLockButtonStyle.h"
#include "gui/styles/FlatModeLockButtonStyles.h"
#include "gui/styles/MenuRecordButtonStyles.h"
#include "gui/styles/ScaleKeyButtonStyle.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/styles/StepPageButtonStyles.h"

namespace
{
using namespace buttontest;
using P = std::map<juce::String, juce::var>;
// Opaque black, the colour expected wherever a style leaves its default background uncovered, and
// also the body colour in the icon fitting test.
const juce::Colour black (0xff000000);

//==============================================================================
struct CornerCase
{
    const char* description;
    // Bit mask of juce::Button connected-edge flags, so neighbours on two sides are combined with
    // |. 0 means the button stands alone.
    int connectedEdges;
    // True where the body must fill the corner. The order has to match the probe points in the
    // test, which pairs the two arrays by index.
    std::array<bool, 4> squareCorners;  // top-left, top-right, bottom-left, bottom-right
};

class ConnectedCorners : public GuiTest, public ::testing::WithParamInterface<CornerCase> {};

// Draws a toggled-on selector and probes one pixel near each corner. A square corner shows the on
// fill there, while a rounded one lets the black background through.
TEST_P (ConnectedCorners, OnlyCornersAwayFromConnectedEdgesAreRounded)
{
    const auto& c = GetParam();
    // Drawn is filled by position: text, width, height, look, properties, component name, toggled
    // flag, scale, connected edges. The empty name, false and 1.0f are spelled out here just to
    // reach the last field.
    const auto image = draw (hold<NqCLAF_DirButton>, { "", 40, 20, Look::on, P { { "curvefactor", 8.0 } }, {}, false, 1.0f,
                                                       c.connectedEdges });
    // One pixel in from both edges of the 40 x 20 image, hence 38 = 40 - 2 and 18 = 20 - 2; a
    // change of button size must be carried over here. A circular arc leaves the pixel centre at
    // (1.5, 1.5) uncovered only if its radius is above about 5.1 pixels, so a much smaller curve
    // would make the rounded cases fail.
    const juce::Point<int> corners[] = { { 1, 1 }, { 38, 1 }, { 1, 18 }, { 38, 18 } };

    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE (coloursNear (image.getPixelAt (corners[i].x, corners[i].y), c.squareCorners[i] ? onColour : black, 2))
            << c.description << ", corner " << i;
}

// A corner is square as soon as one of the two edges meeting there is connected. ConnectedOnRight
// touches top-right and bottom-right, giving { false, true, false, true }; left and right together
// touch all four corners.
INSTANTIATE_TEST_SUITE_P (
    SelectorRows, ConnectedCorners,
    ::testing::Values (CornerCase { "alone", 0, { false, false, false, false } },
                       CornerCase { "first of a row", juce::Button::ConnectedOnRight, { false, true, false, true } },
                       CornerCase { "last of a row", juce::Button::ConnectedOnLeft, { true, false, true, false } },
                       CornerCase { "inside a row", juce::Button::ConnectedOnLeft | juce::Button::ConnectedOnRight, { true, true, true, true } },
                       CornerCase { "top of a column", juce::Button::ConnectedOnBottom, { false, false, true, true } },
                       CornerCase { "bottom of a column", juce::Button::ConnectedOnTop, { true, true, false, false } }),
    CaseNameFromDescription());

// Covers both an explicit corner property and its absence, because a button that never sets the
// property must still get a defined shape.
TEST_F (GuiTest, CornerPropertiesRoundTheBody)
{
    struct Case
    {
        const char* what;
        StyleSource style;
        P properties;
        // The colour expected at pixel (1, 1): the on fill if the body reaches into the corner,
        // otherwise the style's background.
        juce::Colour atCorner;
    };

    // Empty properties mean that the property is not set at all, so those rows check the style's
    // default. The selector row sets curvefactor to 0 explicitly instead. The braced list lives
    // until the loop ends, so binding its elements by reference is valid.
    for (const auto& c : { Case { "selector with curvefactor 0 is square", hold<NqCLAF_DirButton>, P { { "curvefactor", 0.0 } }, onColour },
                           Case { "menu button without corner is square", hold<NqCLAF_ModOpenButton>, {}, onColour },
                           Case { "menu button with corner 6 is rounded", hold<NqCLAF_ModOpenButton>, P { { "corner", 6.0 } },
                                  juce::Colour (0xff202020) },
                           Case { "flat button without corner is square", hold<NqCLAF_FlatButton>, {}, onColour } })
    {
        // Drawn toggled on so that the body colour stands apart from the background behind a
        // rounded corner.
        const auto image = draw (c.style, { "", 40, 20, Look::on, c.properties });
        EXPECT_TRUE (coloursNear (image.getPixelAt (1, 1), c.atCorner, 2)) << c.what;
    }

    // The flat button's background default is a dark grey, not black.
    EXPECT_TRUE (coloursNear (draw (hold<NqCLAF_FlatButton>, { "", 40, 20 }).getPixelAt (0, 0), juce::Colour (0xff202020)));
}

//==============================================================================
struct FitCase
{
    const char* description;
    StyleSource style;
    // The test replaces the scale in its own copy, so a scale given in a case has no effect.
    Drawn drawn;
    juce::Rectangle<float> iconBox;  // the box the style fits into, in button pixels
    // Compared with the proportions of iconBox to decide whether width or height limits the fitted
    // size.
    float iconAspect;                // width / height of the icon's design box
    // The default initialiser lets a case leave this out. It is needed where something other than
    // the icon is drawn in the ink colour.
    juce::Rectangle<int> searchArea = {};  // where to look for the icon, in button pixels; all when empty
};

class IconFitting : public GuiTest, public ::testing::WithParamInterface<FitCase> {};

// Computes the size an icon should have when scaled into its box with proportions kept, then
// compares the drawn ink's centre and size with it. Checking the centre separately catches an icon
// of the right size that is aligned to one side.
TEST_P (IconFitting, IconKeepsItsProportionsAndIsCentredInItsBox)
{
    const auto& c = GetParam();
    // At four times the size, one image pixel is a quarter of a button pixel, so rounding to whole
    // image pixels stays well below the 0.6 tolerance.
    constexpr float scale = 4.0f;
    // Copied because the parameter is const and shared with the test framework.
    auto drawn = c.drawn;
    drawn.scale = scale;

    // White ink on a black body, so the ink's edges are unambiguous.
    const auto image = draw (c.style, drawn, juce::Colours::white, juce::Colours::white, black, black);
    // The search area is scaled up to image pixels and the result scaled back down, so all
    // comparisons below are in button pixels. An empty area stays empty when multiplied and
    // therefore still means the whole image.
    const auto ink = inkBounds (image, juce::Colours::white, black, c.searchArea * (int) scale) / scale;
    // Stops here when nothing was drawn, since the centre and size of an empty rectangle would
    // only add misleading failures.
    ASSERT_FALSE (ink.isEmpty()) << c.description;

    // The icon is limited by width when it is relatively wider than its box. The chevron has
    // aspect 0.59 and the tall selector's box 11 / 51 = 0.22, so width limits it to 11 x 18.5. The
    // menu bars have 1.4 against 94 / 16 = 5.9, so height limits them to 22.4 x 16.
    const auto fitsWidth = c.iconAspect > c.iconBox.getWidth() / c.iconBox.getHeight();
    const auto expected = fitsWidth ? juce::Rectangle<float> (c.iconBox.getWidth(), c.iconBox.getWidth() / c.iconAspect)
                                    : juce::Rectangle<float> (c.iconBox.getHeight() * c.iconAspect, c.iconBox.getHeight());
    // Fitting uses the outline's bounds with its curve control points, so rounded tips may leave the
    // ink a little smaller than the fitted box.
    const auto tolerance = 0.6f;
    // Twice the position tolerance, because both sides of the ink may fall short, or 6 % of the
    // longer side if that is more. The 1.2 floor applies up to a side of 20; the padlock, expected
    // at 26 x 28.8, is allowed about 1.7.
    const auto sizeTolerance = juce::jmax (2.0f * tolerance, 0.06f * juce::jmax (expected.getWidth(), expected.getHeight()));

    // Ink that shrinks equally on opposite sides keeps its centre, so the position can be held to
    // the tighter tolerance.
    EXPECT_NEAR (ink.getCentreX(), c.iconBox.getCentreX(), tolerance) << c.description;
    EXPECT_NEAR (ink.getCentreY(), c.iconBox.getCentreY(), tolerance) << c.description;
    EXPECT_NEAR (ink.getWidth(), expected.getWidth(), sizeTolerance) << c.description;
    EXPECT_NEAR (ink.getHeight(), expected.getHeight(), sizeTolerance) << c.description;
}

// The boxes are worked out by hand from each style's margins and must be recalculated if a margin
// or button size changes. The step toggle's margin of 2.2 is 0.11 of its height of 20, leaving 60
// - 4.4 = 55.6 by 20 - 4.4 = 15.6. The record dot is centred by (30 - 17.92) / 2 = 6.04, and its
// search area leaves out the outer 3 pixels so that a frame there cannot count as ink.
INSTANTIATE_TEST_SUITE_P (
    IconButtons, IconFitting,
    ::testing::Values (
        // 100 x 30: text area (3, 3, 94, 24), icons in (3, 7, 94, 16).
        FitCase { "menu bars in a 100 x 30 menu button", hold<NqCLAF_ModOpenButton>, { "Menu", 100, 30, Look::on }, { 3, 7, 94, 16 }, 1.4f },
        FitCase { "chevron in a 100 x 30 menu button", hold<NqCLAF_ModOpenButton>, { ">", 100, 30, Look::on }, { 3, 7, 94, 16 }, 346.0f / 582.0f },
        FitCase { "chevron in the centre half of a tall selector", hold<NqCLAF_DirButton>, { ">", 40, 120 }, { 14.5f, 34.5f, 11, 51 },
                  346.0f / 582.0f },
        FitCase { "menu bars in a wide selector", hold<NqCLAF_DirButton>, { "Menu", 120, 40, Look::normal, P { { "svgflag", 1 } } },
                  { 31.5f, 11.5f, 57, 17 }, 1.4f },
        FitCase { "die in the centred square of a wide arrow button", hold<NqCLAF_ArrowButton>, { "dice", 80, 20, Look::down },
                  { 34, 4, 12, 12 }, 1.0f },
        FitCase { "power icon in a step toggle", hold<NqCLAF_CenterSqButton>, { "", 60, 20, Look::on }, { 2.2f, 2.2f, 55.6f, 15.6f },
                  486.82f / 512.0f },
        FitCase { "power icon in a SEQ1 toggle", hold<NqCLAF_Seq1Button>, { "", 60, 20, Look::on }, { 3.2f, 3.2f, 53.6f, 13.6f },
                  486.82f / 512.0f },
        FitCase { "arrows in the scroll-bar toggle", hold<NqCLAF_EditButton>, { "", 60, 30, Look::on, {}, "1" }, { 1, 1, 58, 28 },
                  10.0f / 13.249f },
        FitCase { "hand in the scroll-bar toggle", hold<NqCLAF_EditButton>, { "", 60, 30, Look::on, {}, "0" }, { 1, 1, 58, 28 },
                  482.3f / 546.33f },
        FitCase { "closed padlock, box shrunk by 2", hold<NqCLAF_DiceLockButton>, { "lock", 30, 60, Look::on, P { { "reducefactor", 0.0 } } },
                  { 2, 2, 26, 56 }, 462.188f / 512.0f },
        FitCase { "record dot of 17.92 in a 30 x 30 button", hold<NqCLAF_RecButton>, { "", 30, 30, Look::on }, { 6.04f, 6.04f, 17.92f, 17.92f },
                  1.0f, { 3, 3, 24, 24 } }),
    CaseNameFromDescription());

//==============================================================================
struct TinyCase
{
    const char* description;
    StyleSource style;
    int width, height;
};

class TinyButtons : public GuiTest, public ::testing::WithParamInterface<TinyCase> {};

// With a side of one pixel the insets leave no room for a body, and the style must then draw
// nothing over its background instead of working with a negative size.
TEST_P (TinyButtons, DrawOnlyTheirBackground)
{
    const auto& c = GetParam();

    // Both states are drawn because the off and on looks use different fills, and either one
    // leaking through would show.
    for (const auto look : { Look::normal, Look::on })
    {
        const auto image = draw (c.style, { "", c.width, c.height, look });
        // The count must equal the whole area, so a single tinted pixel fails the case. This works
        // for styles whose default background is black; a style with another background needs its
        // own expected colour.
        EXPECT_EQ (countNear (image, image.getBounds(), black), c.width * c.height) << c.description;
    }
}

// Width and height are squeezed in separate cases because a style may derive its insets from one
// side and still run out of room on the other.
INSTANTIATE_TEST_SUITE_P (
    OneOrTwoPixels, TinyButtons,
    ::testing::Values (TinyCase { "selector 1 wide", hold<NqCLAF_DirButton>, 1, 20 },
                       TinyCase { "selector 1 high", hold<NqCLAF_DirButton>, 20, 1 },
                       TinyCase { "octave 1 wide", hold<NqCLAF_OctButton>, 1, 20 },
                       TinyCase { "relative mode 1 wide", hold<NqCLAF_RelModeButton>, 1, 20 },
                       TinyCase { "relative mode 1 high", hold<NqCLAF_RelModeButton>, 40, 1 },
                       TinyCase { "page selector 1 wide", hold<NqCLAF_PageButton2>, 1, 20 }),
    CaseNameFromDescription());

// Unlike the tiny buttons above, this one may still draw its body, so the test looks for icon
// colours instead of demanding a plain background.
TEST_F (GuiTest, StepToggleNarrowerThanItsIconMarginsShowsNoIcon)
{
    // 4 wide and 40 high: the icon box would be 4 - 0.22 x 40 wide, clamped to 0.
    for (const auto look : { Look::normal, Look::on })
    {
        const auto image = draw (hold<NqCLAF_CenterSqButton>, { "", 4, 40, look });
        // The wide tolerance of 40 also catches antialiased pixels that are mostly icon colour. It
        // relies on the body colours being further than that from both text colours. 4 - 8.8 is
        // -4.8, so without the clamp the icon would be fitted into a negative width.
        EXPECT_EQ (countNear (image, image.getBounds(), textOffColour, 40) + countNear (image, image.getBounds(), textOnColour, 40), 0);
    }
}

//==============================================================================
// Cases where two texts, names or properties must give the same drawing, or a different one.
struct SameDrawing
{
    const char* description;
    StyleSource style;
    // Both are drawn with the same style and should differ just in the text, name, look or
    // property under test.
    Drawn first, second;
    // False marks pairs that must differ. They show that the equal pairs do not match merely
    // because the style ignores its input.
    bool same;
};

class DrawingChoice : public GuiTest, public ::testing::WithParamInterface<SameDrawing> {};

// Compares two complete drawings instead of describing either, so a case stays valid when an icon
// or font changes for both.
TEST_P (DrawingChoice, TextNameOrPropertySelectsTheDrawing)
{
    const auto& c = GetParam();
    EXPECT_EQ (sameImage (draw (c.style, c.first), draw (c.style, c.second)), c.same) << c.description;
}

// The scroll toggle reads its component name as a number: above zero gives the arrows, zero or
// below the hand, and a number too large for 32 bits must still count as positive. Snapshot texts
// are limited to 0 to 7, letters A to H, so 9 and 12 match 7, -3 matches 0, and text that is no
// number also counts as 0. Icon texts must match exactly, including case and trailing spaces.
INSTANTIATE_TEST_SUITE_P (
    ButtonStyles, DrawingChoice,
    ::testing::Values (
        SameDrawing { "'Slur' is not 'slur': power icon", hold<NqCLAF_CenterSqButton>, { "Slur", 30, 20, Look::on }, { "", 30, 20, Look::on }, true },
        SameDrawing { "'slur ' is not 'slur': power icon", hold<NqCLAF_CenterSqButton>, { "slur ", 30, 20, Look::on }, { "", 30, 20, Look::on }, true },
        SameDrawing { "'slur' is the curved arrow", hold<NqCLAF_CenterSqButton>, { "slur", 30, 20, Look::on }, { "", 30, 20, Look::on }, false },
        SameDrawing { "scroll toggle named 2 shows the arrows", hold<NqCLAF_EditButton>, { "", 20, 20, Look::on, {}, "2" }, { "", 20, 20, Look::on, {}, "1" }, true },
        SameDrawing { "scroll toggle named 15 shows the arrows", hold<NqCLAF_EditButton>, { "", 20, 20, Look::on, {}, "15" }, { "", 20, 20, Look::on, {}, "1" }, true },
        SameDrawing { "scroll toggle named -3 shows the hand", hold<NqCLAF_EditButton>, { "", 20, 20, Look::on, {}, "-3" }, { "", 20, 20, Look::on, {}, "0" }, true },
        SameDrawing { "scroll toggle with a huge name shows the arrows", hold<NqCLAF_EditButton>, { "", 20, 20, Look::on, {}, "99999999999999" },
                      { "", 20, 20, Look::on, {}, "1" }, true },
        SameDrawing { "scroll toggle hand and arrows differ", hold<NqCLAF_EditButton>, { "", 20, 20, Look::on, {}, "0" }, { "", 20, 20, Look::on, {}, "1" }, false },
        SameDrawing { "die without labeltext shows T", hold<NqCLAF_DiceLockButton>, { "dice", 30, 40 }, { "dice", 30, 40, Look::normal, P { { "labeltext", "T" } } }, true },
        SameDrawing { "die without reducefactor insets 3 %", hold<NqCLAF_DiceLockButton>, { "dice", 30, 40 }, { "dice", 30, 40, Look::normal, P { { "reducefactor", 0.03 } } }, true },
        SameDrawing { "snapshot 9 shows H", hold<NqCLAF_SnapButton>, { "9", 20, 20, Look::on }, { "7", 20, 20, Look::on }, true },
        SameDrawing { "snapshot 12 shows H", hold<NqCLAF_SnapButton>, { "12", 20, 20, Look::on }, { "7", 20, 20, Look::on }, true },
        SameDrawing { "snapshot -3 shows A", hold<NqCLAF_SnapButton>, { "-3", 20, 20, Look::on }, { "0", 20, 20, Look::on }, true },
        SameDrawing { "snapshot x shows A", hold<NqCLAF_SnapButton>, { "x", 20, 20, Look::on }, { "0", 20, 20, Look::on }, true },
        SameDrawing { "snapshot letters differ", hold<NqCLAF_SnapButton>, { "1", 20, 20, Look::on }, { "0", 20, 20, Look::on }, false },
        SameDrawing { "onoff shows ON when on", hold<NqCLAF_MwScrlButton>, { "onoff", 40, 20, Look::on }, { "ON", 40, 20, Look::on }, true },
        SameDrawing { "onoff shows OFF when off", hold<NqCLAF_MwScrlButton>, { "onoff", 40, 20 }, { "OFF", 40, 20 }, true },
        SameDrawing { "svgflag with another text draws no foreground", hold<NqCLAF_DirButton>,
                      { "1/16", 40, 20, Look::on, P { { "svgflag", 1 } } }, { "", 40, 20, Look::on }, true },
        SameDrawing { "Menu without svgflag is text", hold<NqCLAF_DirButton>, { "Menu", 40, 20, Look::on },
                      { "Menu", 40, 20, Look::on, P { { "svgflag", 1 } } }, false },
        SameDrawing { "pressing a key looks like hovering it", hold<NqCLAF_ScaleKeyButton>, { "", 20, 40, Look::down }, { "", 20, 40, Look::hover }, true },
        SameDrawing { "key without dispnote shows -", hold<NqCLAF_ScaleKeyButton>, { "", 20, 40 }, { "", 20, 40, Look::normal, P { { "dispnote", "-" } } }, true },
        SameDrawing { "pressing the record button shows no more than hovering it", hold<NqCLAF_RecButton>, { "", 30, 30, Look::down }, { "", 30, 30, Look::hover }, true },
        SameDrawing { "preset name squeezed less on a button named Preset", hold<NqCLAF_ModOpenButton>,
                      { "A very long preset name indeed", 100, 20, Look::normal, {}, "Preset" }, { "A very long preset name indeed", 100, 20 }, false }),
    CaseNameFromDescription());

//==============================================================================
struct PixelCase
{
    const char* description;
    StyleSource style;
    Drawn drawn;
    // In unscaled button pixels counted from 0, so y = 0 is the topmost row.
    juce::Point<int> point;
    juce::Colour expected;
};

class FramePixels : public GuiTest, public ::testing::WithParamInterface<PixelCase> {};

// Probes a single pixel on the frame. The tolerance of 2 absorbs rounding in blended colours but
// not a missing or differently shaded frame.
TEST_P (FramePixels, FramesFollowTheirRules)
{
    const auto& c = GetParam();
    EXPECT_TRUE (coloursNear (draw (c.style, c.drawn).getPixelAt (c.point.x, c.point.y), c.expected, 2)) << c.description;
}

const juce::Colour red (0xffff0000);
// Outline colours are passed as ARGB hex text, alpha first. Pure red cannot be mistaken for a body
// or text colour of the drawing.
const P redOutline { { "outlinecolor", "ffff0000" } };

// Most points lie in the middle of the top edge, (20, 0) on a 40 x 20 button, away from any
// rounded corner. Translucent frames are expected as a blend with the fill below: alpha 128 of 255
// for the scale lock, 0.8 for the padlock style. JUCE's darker (0.7) divides the channels by 1.7,
// so red 255 becomes 150.
INSTANTIATE_TEST_SUITE_P (
    ButtonStyles, FramePixels,
    ::testing::Values (
        PixelCase { "step toggle frame", hold<NqCLAF_CenterSqButton>, { "", 40, 20, Look::normal, redOutline }, { 20, 0 }, red },
        PixelCase { "disabled step toggle frame darkened by 0.7", hold<NqCLAF_CenterSqButton>, { "", 40, 20, Look::disabled, redOutline }, { 20, 0 },
                    red.darker (0.7f) },
        PixelCase { "disabled SEQ1 toggle frame unchanged", hold<NqCLAF_Seq1Button>, { "", 40, 20, Look::disabled, redOutline }, { 20, 0 }, red },
        PixelCase { "relative mode without outlinecolor has no visible frame on hover", hold<NqCLAF_RelModeButton>, { "", 40, 20, Look::hover },
                    { 20, 1 }, offColour },
        PixelCase { "selector hover frame in the brightened on colour", hold<NqCLAF_DirButton>, { "", 40, 20, Look::hover }, { 20, 0 },
                    onColour.brighter (0.1f) },
        PixelCase { "selector disabled shows no hover frame", hold<NqCLAF_DirButton>, { "", 40, 20, Look::disabled }, { 20, 0 },
                    juce::Colour (0xff203040) /* half the body's edge over black */ },
        PixelCase { "disabled octave box frame", hold<NqCLAF_OctButton>, { "", 40, 20, Look::disabled }, { 20, 0 }, juce::Colour (0xff202020) },
        PixelCase { "scale lock frame half alpha when on", hold<NqCLAF_LockButton>, { "", 40, 20, Look::on }, { 20, 0 },
                    onColour.interpolatedWith (textOnColour, 128.0f / 255.0f) },
        PixelCase { "scale lock frame opaque when hovered", hold<NqCLAF_LockButton>, { "", 40, 20, Look::hover }, { 20, 0 }, textOnColour },
        PixelCase { "lock frame while on", hold<NqCLAF_DiceLockButton>, { "lock", 40, 20, Look::on, redOutline }, { 20, 0 },
                    onColour.interpolatedWith (red, 0.8f) },
        PixelCase { "no lock frame while off", hold<NqCLAF_DiceLockButton>, { "lock", 40, 20, Look::normal, redOutline }, { 20, 0 }, offColour },
        PixelCase { "record frame thickened on hover", hold<NqCLAF_RecButton>, { "", 30, 30, Look::hover }, { 0, 15 }, textOffColour }),
    CaseNameFromDescription());

// Compares whole images in pairs, first across the toggle state and then between two looks that
// must both count as closed.
TEST_F (GuiTest, PadlockClosesWhileOnAndOpensWhileOff)
{
    // Same colours for both states and no frame, so only the padlock's shape can differ.
    const auto drawLock = [] (Look look) {
        // The off and on colours are passed as equal pairs, text first and then body, and the
        // outline colour 0 has zero alpha. Otherwise the fill or frame alone would make the two
        // states differ.
        return draw (hold<NqCLAF_DiceLockButton>, { "lock", 30, 30, look, P { { "outlinecolor", "0" } } }, textOffColour,
                     textOffColour, offColour, offColour);
    };

    EXPECT_FALSE (sameImage (drawLock (Look::on), drawLock (Look::normal)));
    EXPECT_TRUE (sameImage (drawLock (Look::onHover), drawLock (Look::down))) << "held down shows the closed padlock too";
}

TEST_F (GuiTest, RelativeModeCaptionNeedsRoomBesideTheIcon)
{
    // A square button: the icon column takes the whole inner width and no caption is drawn.
    const auto image = draw (hold<NqCLAF_RelModeButton>, { "", 20, 20, Look::on }, textOffColour, juce::Colours::white);
    // Looks at the last two columns, to the right of the inner area that ends at x = 18, where a
    // caption squeezed in beside the icon would spill over.
    EXPECT_EQ (countNear (image, { 18, 0, 2, 20 }, juce::Colours::white, 40), 0);
    // Without this check the test would also pass on a button that draws no foreground at all.
    EXPECT_GT (countNear (image, { 2, 2, 16, 16 }, juce::Colours::white, 40), 0) << "the icon is there";
}

// On a key taller than it is wide, the caption belongs in a square as wide as the key box, placed
// against its bottom edge.
TEST_F (GuiTest, KeyCaptionSitsInASquareAtTheBottomOfANarrowKey)
{
    const auto image = draw (hold<NqCLAF_ScaleKeyButton>, { "", 14, 40, Look::normal, P { { "dispnote", "C" } } }, juce::Colours::white);
    const auto ink = inkBounds (image, juce::Colours::white, offColour);

    // Key box (1, 1, 12, 38): the caption band is (1, 27, 12, 12).
    ASSERT_FALSE (ink.isEmpty());
    // The key box ends at y = 1 + 38 = 39 and the square is as high as the box is wide, 12, so it
    // starts at 39 - 12 = 27.
    EXPECT_GE (ink.getY(), 27.0f);
    // The middle of the band is 27 + 12 / 2 = 33. One pixel of slack allows for a glyph whose ink
    // is not exactly centred in its line.
    EXPECT_NEAR (ink.getCentreY(), 33.0f, 1.0f);
}
} // namespace
