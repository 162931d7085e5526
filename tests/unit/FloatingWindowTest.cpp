// The floating document window: where it stores its place, and docking its panel back on close.
#include "DialogTestSupport.h"

#include "gui/editor/MyDocumentWindow.h"

namespace
{

// One row of the store test. `stores` is false as soon as either parent dimension is zero, because
// x is divided by the parent's width, and y and the height by its height.
struct StoreCase
{
    const char* description;
    int parentWidth, parentHeight;
    bool stores;
};

class FloatingWindowBounds : public GuiTest,
                             public ::testing::WithParamInterface<StoreCase>
{
};

// Moving the window stores its place 100 ms later; a parent without a size gives no fraction worth
// keeping (it would be infinite or not a number).
TEST_P (FloatingWindowBounds, StoredAfterAMoveOnlyAgainstAParentWithASize)
{
    const auto& c = GetParam();
    juce::ValueTree tree ("maintree");
    juce::Component parent;
    parent.setSize (c.parentWidth, c.parentHeight);

    // The window becomes a child of `parent`, so its place is measured against that size and not
    // against a screen. The property names are set before the move, so the store it triggers has
    // keys to write under.
    MyDocumentWindow window ("Test", juce::Colour (0xff505050), juce::DocumentWindow::closeButton, tree);
    window.setBoundsPropertyNames ("fw_h", "fw_x", "fw_y");
    parent.addChildComponent (window);
    window.setBounds (40, 50, 200, 100);

    if (! c.stores)
    {
        // An absence cannot be polled for, so this waits twice the 100 ms delay before looking at
        // the tree.
        pumpMessages (200); // time for a store that must not come
        EXPECT_EQ (tree.getNumProperties(), 0);
        return;
    }

    EXPECT_EVENTUALLY (tree.hasProperty ("fw_h") && tree.hasProperty ("fw_x") && tree.hasProperty ("fw_y"));

    // The quotients are formed in float and then widened, since the comparison is exact: 40 / 400
    // in float, widened, is not the double 0.1. The other two come to 100 / 200 = 0.5 and 50 / 200
    // = 0.25.
    EXPECT_EQ ((double) tree["fw_h"], (double) (100.0f / (float) c.parentHeight));
    EXPECT_EQ ((double) tree["fw_x"], (double) (40.0f / (float) c.parentWidth));
    EXPECT_EQ ((double) tree["fw_y"], (double) (50.0f / (float) c.parentHeight));
}

INSTANTIATE_TEST_SUITE_P (FloatingWindow, FloatingWindowBounds,
                          ::testing::Values (StoreCase { "parent 400x200", 400, 200, true },
                                             StoreCase { "parent of no width", 0, 200, false },
                                             StoreCase { "parent of no height", 400, 0, false },
                                             StoreCase { "parent of no size", 0, 0, false }),
                          CaseNameFromDescription());

struct DockCase
{
    const char* description;
    bool chordWindow;
    const char* removedId;
    const char* keptId;
};

class FloatingWindowDocking : public GuiTest,
                              public ::testing::WithParamInterface<DockCase>
{
};

TEST_P (FloatingWindowDocking, BackspaceRemovesItsPanelFromTheEditor)
{
    const auto& c = GetParam();
    dialogtest::OpenEditor open;
    auto& editor = *open.editor;

    // The stack owns these panels and the editor only refers to them. They are declared after
    // `open`, so they are destroyed first and leave the editor while it still exists.
    juce::Component chordPanel, modulatorPanel;
    chordPanel.setComponentID (MyDocumentWindow::chordWindowId);
    modulatorPanel.setComponentID (MyDocumentWindow::modulatorWindowId);
    editor.addChildComponent (chordPanel);
    editor.addChildComponent (modulatorPanel);

    MyDocumentWindow window ("Test", juce::Colour (0xff505050), juce::DocumentWindow::closeButton, {});
    window.setChordWindow (c.chordWindow);
    editor.addChildComponent (window);

    // The key press docks the panel and is still reported as not consumed.
    EXPECT_FALSE (window.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey), &window));

    // Both panels were children beforehand, so removing the wrong one fails here as well. The IDs
    // are spelled out in the cases, which also pins the values of the window's two ID constants.
    EXPECT_EQ (editor.findChildWithID (c.removedId), nullptr);
    EXPECT_NE (editor.findChildWithID (c.keptId), nullptr);
    EXPECT_EQ (window.getParentComponent(), &editor);  // docking does not delete the window
}

INSTANTIATE_TEST_SUITE_P (FloatingWindow, FloatingWindowDocking,
                          ::testing::Values (DockCase { "modulator panel", false, "floatmodwndw", "floatchordwndw" },
                                             DockCase { "chord panel", true, "floatchordwndw", "floatmodwndw" }),
                          CaseNameFromDescription());
} // namespace
