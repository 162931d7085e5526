// The shell's layouts against the sizes the design fixes, and the live editor's children at its
// default size.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

#include <gtest/gtest.h>

namespace
{
using R = juce::Rectangle<int>;

// One row of the layout table: the parameterised test calls compute when it runs, not while the
// static table is built, and compares the result with expected. The vectors are compared in order
// and by length, so the helpers below fix which position in expected stands for which part.
struct LayoutCase
{
    const char* description;
    std::function<std::vector<R>()> compute;
    std::vector<R> expected;
};

std::vector<R> mainPanel (int w, int h)
{
    const auto l = NqMARLOv3_MainPanel::computeLayout (w, h);
    return { l.caption, l.mute, l.thru, l.channelLock, l.topBar, l.centre, l.bottom, l.tooltip };
}

// Flattens the bar from left to right, which lets a table row show that the pieces join without
// gaps. At width 774 they start at x 13 and the last ends at 685 + 76 = 761, again 13 short of the
// edge.
std::vector<R> topBar (int w, int h)
{
    const auto l = NqPennix_MenuPanel::computeLayout (w, h);
    std::vector<R> all { l.productCaption };
    all.insert (all.end(), l.cells.begin(), l.cells.end());
    all.push_back (l.makerCaption);
    return all;
}

std::vector<R> centreArea (int w, int h)
{
    const auto l = NqMARLOv3_CenterPanelMain::computeLayout (w, h);
    return { l.strip, l.viewport };
}

// The four button rectangles are computed from the selector's size alone, so they are relative to
// the selector and not to the bottom panel like the first three.
std::vector<R> bottomPanel (int w, int h)
{
    const auto l = NqMARLOv3_BottomPanel::computeLayout (w, h);
    const auto buttons = BottomMenuButton::computeLayout (l.selector.getWidth(), l.selector.getHeight());
    return { l.frame, l.selector, l.pages, buttons[0], buttons[1], buttons[2], buttons[3] };
}

class ShellLayouts : public ::testing::TestWithParam<LayoutCase> {};

TEST_P (ShellLayouts, MatchTheDesignedRectangles)
{
    EXPECT_EQ (GetParam().compute(), GetParam().expected);
}

// The two main panel sizes show that parts scale while the gaps between them don't. At height 398
// the centre ends at 25 + 295 = 320 and the bottom starts at 322; at 796 it ends at 48 + 593 = 641
// and the bottom starts at 643. The centre area rows at heights 3 and 2 pin the limits: the strip
// shrinks to 1 and then 0, and the viewport's top stops at the panel's height instead of its usual
// 11.
const LayoutCase layoutCases[] = {
    { "main panel 1000x398", [] { return mainPanel (1000, 398); },
      { R (2, 1, 94, 7), R (4, 10, 24, 11), R (32, 10, 24, 11), R (60, 10, 34, 11), R (159, 1, 774, 22),
        R (1, 25, 998, 295), R (1, 322, 998, 59), R (0, 382, 1000, 16) } },
    { "main panel 2000x796", [] { return mainPanel (2000, 796); },
      { R (2, 1, 193, 15), R (4, 18, 53, 26), R (61, 18, 53, 26), R (118, 18, 75, 26), R (321, 1, 1549, 45),
        R (1, 48, 1998, 593), R (1, 643, 1998, 120), R (0, 764, 2000, 32) } },
    { "top bar 774x22", [] { return topBar (774, 22); },
      { R (13, 4, 73, 15), R (86, 4, 71, 15), R (157, 4, 56, 15), R (213, 4, 220, 15), R (433, 4, 26, 15),
        R (459, 4, 26, 15), R (485, 4, 49, 15), R (534, 4, 151, 15), R (685, 4, 76, 15) } },
    { "top bar 1549x45", [] { return topBar (1549, 45); },
      { R (27, 9, 147, 30), R (174, 9, 143, 30), R (317, 9, 114, 30), R (431, 9, 443, 30), R (874, 9, 54, 30),
        R (928, 9, 54, 30), R (982, 9, 100, 30), R (1082, 9, 287, 30), R (1369, 9, 153, 30) } },
    { "centre area 998x295", [] { return centreArea (998, 295); }, { R (0, 2, 998, 7), R (0, 11, 998, 284) } },
    { "centre area height 3", [] { return centreArea (998, 3); }, { R (0, 2, 998, 1), R (0, 3, 998, 0) } },
    { "centre area height 2", [] { return centreArea (998, 2); }, { R (0, 2, 998, 0), R (0, 2, 998, 0) } },
    { "unit panel in 998x284", [] { return std::vector<R> { NqMARLOv3_CenterContent::unitPanelBounds (998, 284) }; },
      { R (4, 4, 990, 276) } },
    { "bottom panel 1000x59", [] { return bottomPanel (1000, 59); },
      { R (3, 3, 43, 53), R (4, 4, 41, 51), R (50, 1, 949, 57), R (2, 4, 37, 10), R (2, 15, 37, 10),
        R (2, 26, 37, 10), R (2, 37, 37, 10) } },
};

// gtest needs a distinct name for each case, so a new row needs its own description.
INSTANTIATE_TEST_SUITE_P (Table, ShellLayouts, ::testing::ValuesIn (layoutCases), CaseNameFromDescription());

// Nothing may come out negative however small the editor gets.
TEST (ShellLayouts, EmptySizesGiveEmptyRectanglesWithoutFailing)
{
    for (const auto& [w, h] : { std::pair { 0, 0 }, std::pair { 1000, 0 }, std::pair { 0, 398 }, std::pair { 3, 2 } })
    {
        std::vector<R> all;

        for (const auto& part : { mainPanel (w, h), topBar (w, h), centreArea (w, h), bottomPanel (w, h) })
            all.insert (all.end(), part.begin(), part.end());

        // Sizes are checked directly because isEmpty() is also true for a negative width or
        // height.
        for (const auto& r : all)
        {
            EXPECT_GE (r.getWidth(), 0) << w << "x" << h;
            EXPECT_GE (r.getHeight(), 0) << w << "x" << h;
        }

        // With no height, a part that kept a fixed minimum would still show up here, even at width
        // 1000.
        if (h == 0)
        {
            for (const auto& r : mainPanel (w, h))
                EXPECT_TRUE (r.isEmpty()) << w << "x" << h;
        }
    }
}

// Ties the computed rectangles to the real components. Bounds are relative to each parent, so the
// top bar's children start again from its own left edge. Parts of the main panel are compared with
// computeLayout, whose numbers the table pins for this same size; nested parts are given as
// literals.
TEST (ShellLayouts, LiveEditorPlacesItsChildrenAsDesigned)
{
    EditorSession session;
    auto& panel = session.mainPanel();
    const auto expected = NqMARLOv3_MainPanel::computeLayout (1000, 398);

    EXPECT_EQ (panel.getBounds(), R (0, 0, 1000, 398));
    EXPECT_EQ (panel.midiCaption.getBounds(), expected.caption);
    EXPECT_EQ (panel.muteButton.getBounds(), expected.mute);
    EXPECT_EQ (panel.channelLockButton.getBounds(), expected.channelLock);
    EXPECT_EQ (panel.getTopBar().getBounds(), expected.topBar);
    EXPECT_EQ (panel.getTopBar().saveAsButton.getBounds(), R (534, 4, 151, 15));
    EXPECT_EQ (panel.getCentreArea().getBounds(), expected.centre);
    EXPECT_EQ (panel.getCentreArea().getViewport().getBounds(), R (0, 11, 998, 284));
    EXPECT_EQ (panel.getCentreArea().getContent().getUnitPanel()->getBounds(), R (4, 4, 990, 276));
    EXPECT_EQ (panel.getBottomPanel().getBounds(), expected.bottom);
    EXPECT_EQ (panel.getBottomPanel().getPageSelector().pageButtons[3].getBounds(), R (2, 37, 37, 10));
    EXPECT_EQ (panel.getTooltipLine().getBounds(), expected.tooltip);
    // Must equal the x of the top bar's rectangle in the main panel at this size.
    EXPECT_EQ (panel.getTopBar().barX, 159);
}
} // namespace
