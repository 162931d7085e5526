// The editor's full-window messages: what they show, that a new one replaces the old, and that one
// press anywhere on them closes them.
#include "DialogTestSupport.h"

#include "gui/editor/NqMessageWindow.h"

namespace
{
using dialogtest::OpenEditor;

// Counts direct children only, so a message that was replaced but left in the editor would still
// be found.
int messageWindowsOn (juce::Component& editor)
{
    int count = 0;

    for (auto* child : editor.getChildren())
        if (dynamic_cast<NqMessageWindow*> (child) != nullptr)
            ++count;

    return count;
}

class MessageWindow : public GuiTest
{
protected:
    // The editor has to be visible because getComponentAt finds nothing in a hidden component. The
    // members below are already built when this body runs.
    MessageWindow() { editor.setVisible (true); }

    OpenEditor open;
    // Refers into the object above, so that one must be declared first.
    NqMarlov3AudioProcessorEditor& editor = *open.editor;
};

// A row for one message: the editor call that opens it and what the window must then hold. An
// empty secondText means that the message has one text.
struct MessageCase
{
    const char* description;
    // A plain function: GCC's sanitizer misreads a call through a member-function pointer here.
    void (*show) (NqMarlov3AudioProcessorEditor&);
    const char* text;
    const char* secondText;
    // The height the window works out for its text: 0.21 * 76 = 15.96 for the single text and 0.33
    // * 38 = 12.54 for the pair.
    float pointHeight;
};

class MessageTexts : public MessageWindow,
                     public ::testing::WithParamInterface<MessageCase>
{
};

TEST_P (MessageTexts, ShowTheirTextsAtTheirPointHeight)
{
    const auto& c = GetParam();
    c.show (editor);

    auto* window = editor.getMessageWindow();
    ASSERT_NE (window, nullptr);
    EXPECT_EQ (window->text, c.text);
    EXPECT_EQ (window->secondText, c.secondText);
    // The window covers the whole editor, which is what lets it receive a press at any point.
    EXPECT_EQ (window->getBounds(), editor.getLocalBounds());
    EXPECT_FLOAT_EQ (window->getTextPointHeight(), c.pointHeight);
}

INSTANTIATE_TEST_SUITE_P (
    Editor, MessageTexts,
    ::testing::Values (MessageCase { "folder not found, one text", [] (NqMarlov3AudioProcessorEditor& e) { e.showPresetFolderNotFoundMessage(); },
                                     "Preset folder not found", "", 0.21f * 76.0f },
                       MessageCase { "permission denied, two texts", [] (NqMarlov3AudioProcessorEditor& e) { e.showFolderPermissionMessage(); },
                                     "Folder permission denied.", "Please check the folder permissions.", 0.33f * 38.0f }),
    CaseNameFromDescription());

TEST_F (MessageWindow, SecondMessageReplacesTheFirst)
{
    editor.showFolderPermissionMessage();
    // A SafePointer turns null when its component is deleted, so the check below proves that the
    // first message is gone and not just hidden behind the second.
    const juce::Component::SafePointer<NqMessageWindow> first (editor.getMessageWindow());

    editor.showPresetFolderNotFoundMessage();

    EXPECT_EQ (first, nullptr);
    EXPECT_EQ (messageWindowsOn (editor), 1);
    EXPECT_EQ (editor.getMessageWindow()->text, "Preset folder not found");
}

// The press reaches whatever is under it; that must be the message, also on its black margin.
TEST_F (MessageWindow, OnePressAnywhereClosesIt)
{
    for (const auto point : { juce::Point<int> (1, 1), juce::Point<int> (500, 199), juce::Point<int> (999, 397),
                              juce::Point<int> (150, 380) })
    {
        // Opened anew for each point, since the press of the round before closed the last one.
        editor.showFolderPermissionMessage();
        const juce::Component::SafePointer<NqMessageWindow> window (editor.getMessageWindow());

        auto* pressed = editor.getComponentAt (point);
        // The window itself must be hit and not a child of it, or the press would go to a
        // component that does not close the message.
        ASSERT_EQ (pressed, window.getComponent()) << point.toString();

        const auto source = juce::Desktop::getInstance().getMainMouseSource();
        const juce::MouseEvent press (source, point.toFloat(), juce::ModifierKeys::leftButtonModifier,
                                      juce::MouseInputSource::defaultPressure, 0.0f, 0.0f, 0.0f, 0.0f, pressed,
                                      pressed, juce::Time::getCurrentTime(), point.toFloat(),
                                      juce::Time::getCurrentTime(), 1, false);
        // Called directly, without the desktop's mouse handling. The press deletes the window, so
        // pressed must not be used after this line.
        pressed->mouseDown (press);

        EXPECT_EQ (window, nullptr) << point.toString();
        EXPECT_EQ (editor.getMessageWindow(), nullptr);
        EXPECT_EQ (messageWindowsOn (editor), 0);
    }
}

TEST_F (MessageWindow, WithoutAnEditorAPressLeavesItOpen)
{
    // Lives on the stack, so the press must not delete it: without an editor above there is no
    // owner that could close it.
    NqMessageWindow window ("text", {}, 0.21f, juce::Colours::grey, juce::Colours::white, {}, {}, {}, {});
    juce::Component holder;
    holder.addAndMakeVisible (window);
    window.setBounds (0, 0, 200, 100);

    const auto source = juce::Desktop::getInstance().getMainMouseSource();
    window.mouseDown (juce::MouseEvent (source, {}, {}, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, &window, &window,
                                        juce::Time::getCurrentTime(), {}, juce::Time::getCurrentTime(), 1, false));

    // Still being a child of the holder shows that the press did not detach the window either.
    EXPECT_EQ (window.getParentComponent(), &holder);
}
} // namespace
