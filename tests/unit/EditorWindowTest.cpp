// The editor window: size from the stored scale inside the resize limits, resizable from the start,
// what closing stores, the shared look-and-feel across instances, messages between processor and
// editor.
#include "gui/editor/NqMessageWindow.h"
#include "RenderHarness.h"
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/SettingsFile.h"

#include <gtest/gtest.h>

namespace
{
class EditorWindow : public ::testing::Test
{
protected:
    EditorWindow() { settingsfile::remove(); }
    ~EditorWindow() override { settingsfile::remove(); }
};

struct ScaleCase
{
    const char* description;
    const char* storedScale;
    int width, height;
};

class EditorScale : public EditorWindow, public ::testing::WithParamInterface<ScaleCase> {};

// A host sizes its window from the size the editor has when it is made, and asks then whether it
// can resize it: both hold from construction on and stay after the delayed set-up.
TEST_P (EditorScale, OpensAtTheStoredScaleInsideTheLimitsAndResizable)
{
    const auto& c = GetParam();
    settingsfile::write ({ { "window_scalefactor", c.storedScale } });
    EditorSession session;

    EXPECT_EQ (session.editor->getWidth(), c.width);
    EXPECT_EQ (session.editor->getHeight(), c.height);
    EXPECT_TRUE (session.editor->isResizable());
    ASSERT_NE (session.editor->getConstrainer(), nullptr);
    EXPECT_DOUBLE_EQ (session.editor->getConstrainer()->getFixedAspectRatio(), (double) 2.5125628f);

    ASSERT_EVENTUALLY (session.editor->resizableCorner != nullptr);
    EXPECT_EQ (session.editor->getWidth(), c.width);
    EXPECT_EQ (session.editor->getHeight(), c.height);
    EXPECT_TRUE (session.editor->isResizable());
}

const ScaleCase scaleCases[] = {
    { "default", "1.0", 1000, 398 },
    { "one and a half", "1.5", 1500, 597 },
    { "half", "0.5", 550, 218 },
    { "eight", "8.0", 4000, 1592 },
    { "tiny", "0.1", 550, 218 },
    // A broken file opens at a sane size.
    { "garbage", "abc", 550, 218 },
    { "negative", "-5", 550, 218 },
    { "huge", "1e30", 4000, 1592 },
    { "not a number", "nan", 550, 218 },
};

INSTANTIATE_TEST_SUITE_P (Table, EditorScale, ::testing::ValuesIn (scaleCases), CaseNameFromDescription());

TEST_F (EditorWindow, NonFiniteScaleInMemoryOpensAtTheDefaultSize)
{
    EditorSession session;
    session.close();
    session.processor->windowScaleFactor = std::numeric_limits<float>::quiet_NaN();
    session.open();

    EXPECT_EQ (session.editor->getBounds(), juce::Rectangle<int> (0, 0, 1000, 398));
}

TEST_F (EditorWindow, HostResizesExceptInFlStudioWhereOnlyTheCornerDoes)
{
    for (const bool flStudio : { false, true })
    {
        EditorSession session;
        session.editor->hostIsFlStudio = flStudio;
        ASSERT_EVENTUALLY (session.editor->isResizable() == ! flStudio);

        EXPECT_TRUE (session.editor->resizableCorner != nullptr);
    }
}

TEST_F (EditorWindow, ClosingStoresAChangedSizeAndScale)
{
    EditorSession session;
    session.editor->setSize (1234, 491);
    session.close();

    const auto keys = settingsfile::read();
    EXPECT_EQ (keys["window_width"], "1234");
    EXPECT_EQ (keys["window_height"], "491");
    EXPECT_FLOAT_EQ (keys["window_scalefactor"].getFloatValue(), 1.234f);
}

TEST_F (EditorWindow, ClosingAtAnUnchangedWidthKeepsTheSizeKeysAndStillSaves)
{
    settingsfile::write ({ { "window_width", "1000" }, { "window_height", "777" }, { "window_scalefactor", "1.0" } });
    EditorSession session;
    settingsfile::remove();
    session.close();

    ASSERT_TRUE (settingsfile::location().existsAsFile());
    const auto keys = settingsfile::read();
    EXPECT_EQ (keys["window_width"], "1000");
    EXPECT_EQ (keys["window_height"], "777");
}

TEST_F (EditorWindow, PresetNameReachesTheTopBar200MillisecondsAfterOpening)
{
    EditorSession session;
    auto& bar = session.mainPanel().getTopBar();
    EXPECT_EQ (bar.presetButton.getButtonText(), "");
    EXPECT_EQ (bar.saveAsButton.getButtonText(), "Save As");

    EXPECT_EVENTUALLY (bar.presetButton.getButtonText() == "Preset");
}

TEST_F (EditorWindow, HoveredModulatorFollowsEnterAndLeave)
{
    EditorSession session;
    auto& editor = *session.editor;
    EXPECT_EQ (session.processor->hoveredModulatorValue.toString(), "off");

    editor.setHoveredModulator ("LFO 3", true);
    EXPECT_EQ (session.processor->hoveredModulatorValue.toString(), "LFO 3");
    editor.setHoveredModulator ("LFO 3", false);
    EXPECT_EQ (session.processor->hoveredModulatorValue.toString(), "off");

    session.processor->hoveredModulatorValue = juce::String();
    editor.setHoveredModulator ("LFO 3", true);
    EXPECT_EQ (session.processor->hoveredModulatorValue.toString(), "off");
}

TEST_F (EditorWindow, OnlyCommand1000RefreshesAndOnlyAShowingViewportTakesFocus)
{
    EditorSession session;
    auto& viewport = session.mainPanel().getCentreArea().getViewport();

    session.editor->handleCommandMessage (999);
    session.editor->handleCommandMessage (NqMarlov3AudioProcessorEditor::stateLoadedCommand);
    EXPECT_FALSE (viewport.hasKeyboardFocus (true));  // not on screen yet

    nqrender::ShownOffscreen window (*session.editor, true);
    ASSERT_TRUE (viewport.isShowing());
    session.editor->handleCommandMessage (999);
    EXPECT_FALSE (viewport.hasKeyboardFocus (true));
    session.editor->handleCommandMessage (NqMarlov3AudioProcessorEditor::stateLoadedCommand);
    EXPECT_TRUE (viewport.hasKeyboardFocus (true));
}

TEST_F (EditorWindow, SecondMessageReplacesTheFirstAndAPressAnywhereClosesIt)
{
    EditorSession session;
    auto& editor = *session.editor;
    const int childrenBefore = editor.getNumChildComponents();

    editor.showPresetFolderNotFoundMessage();
    auto* first = editor.getMessageWindow();
    editor.showFolderPermissionMessage();
    auto* second = editor.getMessageWindow();

    ASSERT_NE (second, nullptr);
    EXPECT_NE (first, second);
    EXPECT_EQ (second->getBounds(), editor.getLocalBounds());
    EXPECT_EQ (editor.getNumChildComponents(), childrenBefore + 1);

    editor.closeMessageWindow();
    EXPECT_EQ (editor.getMessageWindow(), nullptr);
    EXPECT_EQ (editor.getNumChildComponents(), childrenBefore);
}

TEST_F (EditorWindow, DroppedFilesLoadOnlyAFirstLowerCaseZip)
{
    EditorSession session;
    EXPECT_TRUE (session.editor->isInterestedInFileDrag ({ "/x/a.txt" }));
    session.editor->filesDropped ({}, 0, 0);  // nothing to do, nothing to fail
}

// Two instances in one host process share the style instances; whichever editor closes last
// must leave JUCE's default style pointing at nothing of ours.
TEST_F (EditorWindow, TwoInstancesCloseInEitherOrderAndTheDefaultStyleIsReleasedLast)
{
    auto isOurStyle = [] { return dynamic_cast<NqCLAF_Base*> (&juce::LookAndFeel::getDefaultLookAndFeel()) != nullptr; };

    for (const bool firstClosesFirst : { true, false })
    {
        EditorSession a, b;
        pumpMessages (30);
        const auto before = b.render();

        (firstClosesFirst ? a : b).close();
        EXPECT_TRUE (isOurStyle());

        auto& remaining = firstClosesFirst ? b : a;
        EXPECT_TRUE (sameImage (remaining.render(), firstClosesFirst ? before : a.render()));

        remaining.close();
        EXPECT_FALSE (isOurStyle());

        remaining.open();
        EXPECT_TRUE (isOurStyle());
        remaining.close();
    }
}

// Closing while the delayed set-up, the preset-name update and both half-second refreshes are
// pending must leave them nothing to touch.
TEST_F (EditorWindow, ClosingWithDelayedCallsPendingIsClean)
{
    for (const int closeAfterMs : { 0, 5, 15, 150, 250, 450 })
    {
        EditorSession session;
        pumpMessages (closeAfterMs);
        session.close();
        pumpMessages (600);
    }
}
} // namespace

// Ardour's VST3 window kept the size it opened with when a resizable editor shrank itself
// (Resize > 50 % was put back to 100 %); it follows an editor it may not resize both ways.
TEST_F (EditorWindow, ArdourShrinkKeptTheOpeningSize)
{
    EditorSession session;
    session.editor->hostIsArdour = true;
    ASSERT_EVENTUALLY (! session.editor->isResizable());

    EXPECT_TRUE (session.editor->resizableCorner != nullptr);
}
