// The rectangles of the message window, the overwrite questions and the tooltip line at the sizes
// the editor gives them, and empty rectangles, never negative sizes, when there is no room.
#include "support/GuiTestSupport.h"

#include "gui/editor/NqMeessageWndw.h"
#include "gui/editor/NqMessageWindow.h"
#include "gui/editor/NqMidiLearnWndw2.h"
#include "gui/editor/NqSaveAsWndw.h"
#include "gui/editor/NqTooltipPanel.h"
#include "gui/editor/OverwriteQuestion.h"
#include "gui/editor/RenameWndw.h"

#include <functional>
#include <vector>

namespace
{
using Rect = juce::Rectangle<int>;
using Rects = std::vector<Rect>;
using Compute = std::function<Rects (int w, int h)>;

// These adapters turn the layout structs into plain lists, so one test body can compare windows of
// different kinds. The order of a list is the order of the expected rectangles in the table.
Rects messageWithOneText (int w, int h)
{
    const auto l = NqMessageWindow::computeLayout (w, h, false);
    return { l.box, l.firstText, l.secondText };
}

Rects messageWithTwoTexts (int w, int h)
{
    const auto l = NqMessageWindow::computeLayout (w, h, true);
    return { l.box, l.firstText, l.secondText };
}

Rects question (int w, int h)
{
    const auto l = OverwriteQuestion::computeLayout (w, h);
    return { l.text, l.overwrite, l.saveAsNew };
}

Rects tooltipLine (int w, int h)
{
    const auto l = NqTooltipPanel::computeLayout (w, h);
    return { l.icon, l.text };
}

// Gathers the rectangles of several windows for the cases without room. Those cases ask the same
// of each rectangle, so the order in this list does not matter.
Rects unbuiltWindows (int w, int h)
{
    const auto learn = NqMidiLearnWndw2::computeLayout (w, h);
    const auto saveAs = NqSaveAsWndw::computeLayout (w, h);
    Rects all { RenameWndw::computeEditorArea (w, h), NqMeessageWndw::computeTextArea (w, h), learn.topLabel,
                learn.topButton, saveAs.leftButton, saveAs.rightButton };

    // Both layouts have the same type, so one loop can take the two button and label pairs of
    // each.
    for (const auto& column : { NqMidiLearnWndw::computeLayout (w, h), learn.rest })
        for (size_t i = 0; i < 2; ++i)
            all.insert (all.end(), { column.buttons[i], column.labels[i] });

    for (size_t i = 0; i < NqSaveAsWndw::numSections; ++i)
        all.insert (all.end(), { saveAs.captions[i], saveAs.fields[i] });

    return all;
}

// One row of the table: the function to call, the size to give it, and the result.
struct LayoutCase
{
    const char* description;
    Compute compute;
    int w, h;
    Rects expected;  // empty: every rectangle must be empty instead
};

class DialogLayout : public ::testing::TestWithParam<LayoutCase>
{
};

TEST_P (DialogLayout, Rectangles)
{
    const auto& c = GetParam();
    const auto actual = c.compute (c.w, c.h);

    // A non-empty list is compared as a whole, which fixes the number and order of the rectangles
    // as well as their positions.
    if (! c.expected.empty())
    {
        EXPECT_EQ (actual, c.expected);
        return;
    }

    for (const auto& r : actual)
    {
        // isEmpty() is also true for a negative width or height, so the two checks below are
        // needed to rule those out.
        EXPECT_TRUE (r.isEmpty()) << r.toString();
        EXPECT_GE (r.getWidth(), 0) << r.toString();
        EXPECT_GE (r.getHeight(), 0) << r.toString();
    }
}

// The two message rows share one text area, 76 high: a single text takes it all, two texts get 38
// each, the second starting at 157 + 38 = 195. The larger tooltip row doubles each number of the
// smaller one. In the question rows only the height changes, yet the side margin of the text goes
// from 12 to 9, so that margin follows the height and not the width.
INSTANTIATE_TEST_SUITE_P (
    DialogWindows, DialogLayout,
    ::testing::Values (
        LayoutCase { "message one text", messageWithOneText, 1000, 398,
                     { { 139, 139, 722, 120 }, { 157, 157, 686, 76 }, {} } },
        LayoutCase { "message two texts", messageWithTwoTexts, 1000, 398,
                     { { 139, 139, 722, 120 }, { 157, 157, 686, 38 }, { 157, 195, 686, 38 } } },
        LayoutCase { "question 190x85", question, 190, 85, { { 12, 17, 166, 13 }, { 19, 46, 66, 25 }, { 105, 46, 66, 25 } } },
        LayoutCase { "question 190x63", question, 190, 63, { { 9, 13, 172, 9 }, { 19, 34, 66, 18 }, { 105, 34, 66, 18 } } },
        LayoutCase { "tooltip 1000x16", tooltipLine, 1000, 16, { { 2, 2, 12, 12 }, { 22, 2, 680, 12 } } },
        LayoutCase { "tooltip 2000x32", tooltipLine, 2000, 32, { { 4, 4, 24, 24 }, { 44, 4, 1360, 24 } } },
        LayoutCase { "message 0x0", messageWithTwoTexts, 0, 0, {} },
        LayoutCase { "message height 0", messageWithTwoTexts, 1000, 0, {} },
        LayoutCase { "question 0x0", question, 0, 0, {} },
        LayoutCase { "question height 0", question, 190, 0, {} },
        LayoutCase { "tooltip 0x0", tooltipLine, 0, 0, {} },
        LayoutCase { "tooltip height 0", tooltipLine, 1000, 0, {} },
        LayoutCase { "unbuilt windows 0x0", unbuiltWindows, 0, 0, {} },
        LayoutCase { "unbuilt windows height 0", unbuiltWindows, 300, 0, {} }),
    CaseNameFromDescription());
} // namespace
