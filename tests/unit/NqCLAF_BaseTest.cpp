// The base style's own numbers, checked on rendered pixels where it states a colour or geometry.
#include "support/GuiTestSupport.h"

#include "gui/foundation/DocumentWindowButton.h"
#include "gui/foundation/HoverState.h"

namespace
{
// Both colours are opaque and differ clearly, so a probed pixel belongs to either bar or thumb.
// The hovered cases expect a lighter grey than thumbColour.
const juce::Colour barBackground (0xff202020);
const juce::Colour thumbColour (0xff707070);

// One drawing state of the bar with the thumb rectangle and colour it must give. The rectangle is
// in image coordinates, so its axes swap between vertical and horizontal bars.
struct ScrollbarCase
{
    const char* description;
    bool vertical, over, down;
    juce::Rectangle<int> expectedThumb;  // in a 12-pixel-thick bar, thumb from 20, 40 long
    juce::uint32 expectedColour;
};

class ScrollbarGeometry : public GuiTest, public ::testing::WithParamInterface<ScrollbarCase> {};

// Draws the bar straight through the style, without showing a component, and compares single
// pixels with the expected thumb rectangle. The colours are set on the bar itself, so the result
// does not depend on the style's defaults.
TEST_P (ScrollbarGeometry, ThumbInsetAndColour)
{
    const auto& c = GetParam();
    juce::ScrollBar bar (c.vertical);
    bar.setColour (juce::ScrollBar::backgroundColourId, barBackground);
    bar.setColour (juce::ScrollBar::thumbColourId, thumbColour);

    const auto w = c.vertical ? 12 : 100, h = c.vertical ? 100 : 12;
    const auto image = nqrender::renderDrawing (w, h, [&] (juce::Graphics& g) {
        style().drawScrollbar (g, bar, 0, 0, w, h, c.vertical, 20, 40, c.over, c.down);
    });

    // Probe along the thin axis through the middle of the thumb, and along the long axis through its centre line.
    const auto centre = c.expectedThumb.getCentre();

    // Every pixel across the bar is probed, which pins the inset exactly. For the idle vertical
    // case, x from 3 to 8 must be thumb and the other six pixels background.
    for (int i = 0; i < (c.vertical ? w : h); ++i)
    {
        const auto p = c.vertical ? juce::Point<int> (i, centre.y) : juce::Point<int> (centre.x, i);
        const bool inside = c.expectedThumb.contains (p);
        EXPECT_TRUE (coloursNear (image.getPixelAt (p.x, p.y), inside ? juce::Colour (c.expectedColour) : barBackground))
            << c.description << " at " << p.toString();
    }

    const auto lengthwise = [&] (int offset) { return c.vertical ? juce::Point<int> (centre.x, offset) : juce::Point<int> (offset, centre.y); };
    const auto thumbStart = c.vertical ? c.expectedThumb.getY() : c.expectedThumb.getX();
    const auto thumbEnd = c.vertical ? c.expectedThumb.getBottom() : c.expectedThumb.getRight();

    // Along the bar, one point just outside each end and one a little inside are probed. For a
    // thumb from 22 to 58 these are 21, 25, 54 and 58, where 58 is outside because getBottom() and
    // getRight() are exclusive. The three outermost thumb pixels at each end go unprobed, so their
    // shape is left open.
    for (const auto& [offset, inside] : { std::pair { thumbStart - 1, false }, { thumbStart + 3, true },
                                          { thumbEnd - 4, true }, { thumbEnd, false } })
    {
        const auto p = lengthwise (offset);
        EXPECT_TRUE (coloursNear (image.getPixelAt (p.x, p.y), inside ? juce::Colour (c.expectedColour) : barBackground))
            << c.description << " lengthwise at " << p.toString();
    }
}

// The thumb passed in runs from 20 to 60. An idle one is 6 pixels thick, and hovering or dragging
// widens it to 10, but dragging keeps the idle colour. The lengthwise inset is 2 at each end,
// except for the idle horizontal bar, where it is 1: from 21, 38 long.
INSTANTIATE_TEST_SUITE_P (
    BaseStyle, ScrollbarGeometry,
    ::testing::Values (ScrollbarCase { "idle vertical", true, false, false, { 3, 22, 6, 36 }, 0xff707070 },
                       ScrollbarCase { "hovered vertical", true, true, false, { 1, 22, 10, 36 }, 0xff8c8c8c },
                       ScrollbarCase { "dragged vertical", true, false, true, { 1, 22, 10, 36 }, 0xff707070 },
                       ScrollbarCase { "idle horizontal", false, false, false, { 21, 3, 38, 6 }, 0xff707070 },
                       ScrollbarCase { "hovered horizontal", false, true, false, { 22, 1, 36, 10 }, 0xff8c8c8c }),
    CaseNameFromDescription());

// The property is a fraction of the slider's size, here 40 pixels: 0.9 gives a height of 36, and
// the text "0.5" is read as a number and gives 20. An absent or non-finite value falls back to 12.
TEST_F (GuiTest, SliderPopupFontFollowsPopupFontSize)
{
    juce::Slider slider;
    slider.setSize (40, 40);

    struct Case
    {
        // Empty means that the property is not set at all, which is different from a value that
        // cannot be used.
        std::optional<juce::var> value;
        float expectedHeight;
    };

    for (const auto& c : { Case { std::nullopt, 12.0f }, Case { juce::var (0.9), 36.0f }, Case { juce::var ("0.5"), 20.0f },
                           Case { juce::var ("nan"), 12.0f }, Case { juce::var ("inf"), 12.0f } })
    {
        // The slider is shared by the cases, so the last value has to go before an absent one can
        // be tested.
        slider.getProperties().remove ("popupfontsize");
        if (c.value.has_value())
            slider.getProperties().set ("popupfontsize", *c.value);

        const auto font = style().getSliderPopupFont (slider);
        EXPECT_EQ (font.getTypefaceName(), "SemiBold");
        EXPECT_FLOAT_EQ (font.getHeight(), c.expectedHeight) << (c.value ? c.value->toString() : "absent");
    }

    EXPECT_EQ (style().getSliderPopupPlacement (slider), juce::BubbleComponent::above);
}

// In an item 10 pixels high the dark line sits on row 4 and the light one on row 5, both from x =
// 5 to x = 94.
TEST_F (GuiTest, PopupSeparatorDrawsDarkThenLightLine)
{
    const auto image = nqrender::renderDrawing (100, 10, [this] (juce::Graphics& g) {
        style().drawPopupMenuItem (g, { 0, 0, 100, 10 }, true, true, false, false, false, {}, {}, nullptr, nullptr);
    });

    EXPECT_TRUE (coloursNear (image.getPixelAt (50, 4), juce::Colour (0x33000000)));
    EXPECT_EQ (image.getPixelAt (50, 5).getAlpha(), 0x66);
    // The alpha was checked on its own above, so it is forced to opaque to compare the colour
    // alone. The tolerance of 3 covers the rounding of premultiplied pixels at low alpha.
    EXPECT_TRUE (coloursNear (image.getPixelAt (50, 5).withAlpha (1.0f), juce::Colours::white, 3));
    EXPECT_EQ (image.getPixelAt (5, 4).getAlpha(), 0x33);
    EXPECT_EQ (image.getPixelAt (94, 4).getAlpha(), 0x33);

    // These points lie one pixel beyond the lines: above, below, left and right.
    for (const auto& p : { juce::Point<int> (50, 3), { 50, 6 }, { 4, 4 }, { 95, 5 } })
        EXPECT_EQ (image.getPixelAt (p.x, p.y).getAlpha(), 0) << p.toString();
}

// The two lines need two rows, which an item of height 0 or 1 does not have. The item starts at
// row 4, so at height 1 rows 0 to 3 and 5 to 9 must stay empty, and at height 0 the whole image
// must.
TEST_F (GuiTest, PopupSeparatorInATinyItemStaysInsideIt)
{
    for (const int height : { 0, 1, 2 })
    {
        const auto image = nqrender::renderDrawing (100, 10, [this, height] (juce::Graphics& g) {
            style().drawPopupMenuItem (g, { 0, 4, 100, height }, true, true, false, false, false, {}, {}, nullptr, nullptr);
        });

        EXPECT_TRUE (isFullyTransparent (image, { 0, 0, 100, 4 })) << height;
        EXPECT_TRUE (isFullyTransparent (image, { 0, 4 + height, 100, 6 - height })) << height;
    }
}

TEST_F (GuiTest, HighlightedPopupItemFillsAllButTheOuterPixel)
{
    // The highlight colour goes on a separate object, so the style used by the other checks keeps
    // its own.
    NqCLAF_Base highlighting;
    highlighting.setColour (juce::PopupMenu::highlightedBackgroundColourId, juce::Colour (0xff38bdc5));
    const auto image = nqrender::renderDrawing (100, 24, [&highlighting] (juce::Graphics& g) {
        highlighting.drawPopupMenuItem (g, { 0, 0, 100, 24 }, false, true, true, false, false, {}, {}, nullptr, nullptr);
    });

    EXPECT_EQ (image.getPixelAt (0, 12).getAlpha(), 0);
    EXPECT_TRUE (coloursNear (image.getPixelAt (1, 1), juce::Colour (0xff38bdc5)));
    EXPECT_TRUE (coloursNear (image.getPixelAt (98, 22), juce::Colour (0xff38bdc5)));
    EXPECT_EQ (image.getPixelAt (99, 12).getAlpha(), 0);
}

// BubbleComponent is abstract, so a concrete type is needed. The test hands drawBubble the tip and
// body directly, so an empty content size does no harm.
struct BubbleStub : juce::BubbleComponent
{
    void getContentSize (int& w, int& h) override { w = h = 0; }
    void paintContent (juce::Graphics&, int, int) override {}
};

TEST_F (GuiTest, ValueBubbleFillAndOutline)
{
    BubbleStub bubble;
    const auto image = nqrender::renderDrawing (80, 40, [&] (juce::Graphics& g) {
        // The body covers x 10 to 70 and y 4 to 30, with the tip at y = 38. That makes (40, 17)
        // its centre, (40, 33) a point inside the pointer and (5, 17) a point left of the body.
        style().drawBubble (g, bubble, { 40.0f, 38.0f }, { 10.0f, 4.0f, 60.0f, 26.0f });
    });

    EXPECT_TRUE (coloursNear (image.getPixelAt (40, 17), juce::Colour (0x99303030), 2));
    // The wide tolerance leaves room for an outline pixel that is blended with what lies around
    // it.
    EXPECT_TRUE (coloursNear (image.getPixelAt (40, 4), juce::Colour (0xffcccccc), 80)) << "outline on the top edge";
    EXPECT_GT (image.getPixelAt (40, 33).getAlpha(), 0) << "tip below the body";
    EXPECT_EQ (image.getPixelAt (5, 17).getAlpha(), 0);
}

TEST_F (GuiTest, DocumentWindowTitleBarShowsNoTitle)
{
    juce::DocumentWindow window ("A named window", juce::Colours::black, juce::DocumentWindow::allButtons, false);
    const auto image = nqrender::renderDrawing (200, 24, [&] (juce::Graphics& g) {
        style().drawDocumentWindowTitleBar (window, g, 200, 24, 0, 200, nullptr, false);
    });

    const auto background = style().getCurrentColourScheme().getUIColour (juce::LookAndFeel_V4::ColourScheme::widgetBackground);

    // The window has a name, so a drawn title would change some pixel. ASSERT stops at the first
    // wrong one instead of reporting up to 4800.
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 200; ++x)
            ASSERT_EQ (image.getPixelAt (x, y), background) << x << "," << y;
}

TEST_F (GuiTest, DocumentWindowButtonsSitRightToLeftAtOneAndAHalfTimesHeight)
{
    juce::DocumentWindow window ("w", juce::Colours::black, juce::DocumentWindow::allButtons, false);
    juce::TextButton minimise, maximise, close;

    // The last argument asks for buttons on the left, yet they still fill from the right edge:
    // close, then maximise, then minimise. Each is 1.2 times as wide as high, so a height of 25
    // gives 30.
    style().positionDocumentWindowButtons (window, 0, 0, 300, 25, &minimise, &maximise, &close, true);
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (270, 0, 30, 25));
    EXPECT_EQ (maximise.getBounds(), juce::Rectangle<int> (240, 0, 30, 25));
    EXPECT_EQ (minimise.getBounds(), juce::Rectangle<int> (210, 0, 30, 25));

    // Missing buttons may be null. The bar starts at y = 5 and ends at 25, which leaves a height
    // of 20, a width of 24 and an x of 300 - 24 = 276.
    style().positionDocumentWindowButtons (window, 0, 5, 300, 25, nullptr, nullptr, &close, false);
    EXPECT_EQ (close.getBounds(), juce::Rectangle<int> (276, 5, 24, 20));
}

TEST_F (GuiTest, DocumentWindowButtonsHaveTheirNamesAndColours)
{
    struct Case
    {
        int type;
        const char* name;
        juce::uint32 colour;
    };

    for (const auto& c : { Case { juce::DocumentWindow::closeButton, "close", 0xffd83473 },
                           Case { juce::DocumentWindow::minimiseButton, "minimise", 0xffaa8811 },
                           Case { juce::DocumentWindow::maximiseButton, "maximise", 0xff0a830a } })
    {
        // The style returns a raw pointer that the caller owns, so it goes into a unique_ptr at
        // once.
        std::unique_ptr<juce::Button> button (style().createDocumentWindowButton (c.type));
        ASSERT_NE (button, nullptr);
        EXPECT_EQ (button->getName(), c.name);

        const auto image = nqrender::renderComponent (*button, 30, 25);
        EXPECT_EQ (image.getPixelAt (15, 12), juce::Colour (c.colour)) << c.name << ": the dot";
        EXPECT_EQ (image.getPixelAt (1, 1), juce::Colour (0xff808080)) << c.name << ": background outside a window";
    }

    // An unknown type gives null rather than a default button, so callers must be ready for that.
    EXPECT_EQ (style().createDocumentWindowButton (99), nullptr);
}

TEST_F (GuiTest, FileRowShowsSizeAndDateOnlyWhenWide)
{
    // The list component needs a contents list, and that needs a thread. The thread is never
    // started, as the row's texts are passed in directly.
    juce::TimeSliceThread thread ("file list");
    juce::DirectoryContentsList contents (nullptr, thread);
    juce::FileListComponent list (contents);

    const auto drawRow = [&] (int width, bool isDirectory) {
        return nqrender::renderDrawing (width, 20, [&] (juce::Graphics& g) {
            style().drawFileBrowserRow (g, width, 20, {}, "Name", nullptr, "12.3 KB", "1 Jan 2024", isDirectory, false, 0, list);
        });
    };

    // The size column starts at 0.7 of the row width.
    EXPECT_FALSE (isFullyTransparent (drawRow (500, false), { 350, 0, 150, 20 }));
    // At 400 pixels the column would start at 280, but the row is too narrow to show it. A
    // directory leaves it empty even at 500.
    EXPECT_TRUE (isFullyTransparent (drawRow (400, false), { 280, 0, 120, 20 }));
    EXPECT_TRUE (isFullyTransparent (drawRow (500, true), { 350, 0, 150, 20 }));
}

TEST_F (GuiTest, FileBrowserLayout)
{
    juce::FileBrowserComponent browser (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles,
                                        {}, nullptr, nullptr);
    juce::ComboBox pathBox;
    juce::TextEditor filenameBox;
    juce::TextButton upButton;
    juce::TimeSliceThread thread ("file list");
    juce::DirectoryContentsList contents (nullptr, thread);
    juce::FileListComponent list (contents);
    juce::Component previewLike;

    browser.setSize (400, 300);
    // With no preview component the list takes the full width between the 20-pixel side margins.
    // The rows stack with gaps of 10: 5 + 24 + 10 = 39, then 39 + 24 + 10 = 73, and the list ends
    // 10 above the bottom, at 290.
    style().layoutFileBrowserComponent (browser, &list, nullptr, &pathBox, &filenameBox, &upButton);

    EXPECT_EQ (pathBox.getBounds(), juce::Rectangle<int> (20, 5, 310, 24));
    EXPECT_EQ (upButton.getBounds(), juce::Rectangle<int> (336, 5, 44, 24));
    EXPECT_EQ (filenameBox.getBounds(), juce::Rectangle<int> (48, 39, 332, 24));
    EXPECT_EQ (filenameBox.getTextToShowWhenEmpty(), "Enter the preset name here");
    EXPECT_EQ (list.getBounds(), juce::Rectangle<int> (20, 73, 360, 217));
}

TEST_F (GuiTest, WindowAndAlertConstants)
{
    EXPECT_FALSE (style().areScrollbarButtonsVisible());
    EXPECT_EQ (style().getAlertBoxWindowFlags(), 257);
    EXPECT_EQ (style().getAlertWindowButtonHeight(), 28);
    EXPECT_EQ (style().getAlertWindowTitleFont().getTypefaceName(), "Medium");
    // A copy at one point high gives the font's height per point, so this checks for a size of 28
    // * 0.57 = 15.96 points without fixing the typeface's own ratio.
    EXPECT_NEAR (style().getAlertWindowMessageFont().withPointHeight (1.0f).getHeight()
                     * 28.0f * 0.57f,
                 style().getAlertWindowMessageFont().getHeight(), 0.01f);
}

TEST_F (GuiTest, ForcedHoverShowsAsPointerOver)
{
    juce::Slider slider;
    EXPECT_FALSE (nq::isHoverShown (slider));

    {
        // The forced hover lasts as long as this object, so the inner braces decide when it ends.
        const nq::ScopedForcedHover hover (slider);
        EXPECT_TRUE (nq::isHoverShown (slider));
    }

    EXPECT_FALSE (nq::isHoverShown (slider));
}
} // namespace
