// The floating window and menu-bar model the bottom panel holds for a panel that could float out
// of it: built as a floating modulator window, never shown, and harmless when the editor goes.
#include "support/EditorTestSupport.h"

#include <gtest/gtest.h>

TEST (BottomPanelFloatingWindow, BuiltAsTheModulatorWindowAndNeverShown)
{
    EditorSession session;
    auto& window = session.mainPanel().getBottomPanel().getFloatingWindow();

    EXPECT_EQ (window.getName(), "Test");
    EXPECT_EQ (window.getComponentID(), "floatmodwndw");
    EXPECT_EQ (window.getBackgroundColour(), juce::Colour (0xff505050));
    EXPECT_FALSE (window.isOnDesktop());
    EXPECT_FALSE (window.isVisible());
    EXPECT_EQ (window.getParentComponent(), nullptr);
    EXPECT_EQ (window.getContentComponent(), nullptr);

    EXPECT_TRUE (window.isDraggable());
    EXPECT_FALSE (window.isUsingNativeTitleBar());
    EXPECT_TRUE (window.isResizable());
    EXPECT_EQ (window.getConstrainer()->getFixedAspectRatio(), 1.4);
    EXPECT_EQ (window.getTitleBarHeight(), 22);
    EXPECT_TRUE (window.isOpaque());
    EXPECT_EQ (window.getMenuBarComponent(), nullptr);
}

TEST (BottomPanelFloatingWindow, HasOnlyACloseButton)
{
    EditorSession session;
    auto& window = session.mainPanel().getBottomPanel().getFloatingWindow();

    EXPECT_NE (window.getCloseButton(), nullptr);
    EXPECT_EQ (window.getMinimiseButton(), nullptr);
    EXPECT_EQ (window.getMaximiseButton(), nullptr);
}

// No property names are set: closing the window (as its close button or Backspace would) stores
// nothing in the state and removes nothing from the editor, which holds no floating panel.
TEST (BottomPanelFloatingWindow, ClosingItStoresNothingAndRemovesNothing)
{
    EditorSession session;
    auto& window = session.mainPanel().getBottomPanel().getFloatingWindow();
    const auto mainTree = session.processor->mainTree.createCopy();
    const int editorChildren = session.editor->getNumChildComponents();

    window.closeButtonPressed();
    EXPECT_FALSE (window.keyPressed (juce::KeyPress (juce::KeyPress::backspaceKey), &window));

    EXPECT_TRUE (session.processor->mainTree.isEquivalentTo (mainTree));
    EXPECT_EQ (session.editor->getNumChildComponents(), editorChildren);
}

TEST (BottomPanelFloatingWindow, MenuBarModelHasNoMenus)
{
    EditorSession session;
    auto& bar = session.mainPanel().getBottomPanel().getWindowBar();

    EXPECT_TRUE (bar.getMenuBarNames().isEmpty());
    EXPECT_EQ (bar.getMenuForIndex (0, "File").getNumItems(), 0);
}
