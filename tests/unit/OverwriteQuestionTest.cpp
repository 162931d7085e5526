// The overwrite questions: their answers reach the asker or the editor, the call-out box closes,
// and an answer given after the editor has closed does nothing.
#include "DialogTestSupport.h"

#include "gui/editor/NqMARLOv3_MainPanel.h"
#include "gui/editor/NqMessageWindow.h"
#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/editor/NqOverWritePresetWndw2.h"

namespace
{
using dialogtest::OpenEditor;

enum class Answer
{
    overwrite,
    saveAsNew,
    clickOutside
};

// Answers as a user would: a posted button click, or a click outside the box, which JUCE turns into
// a dismissal; then lets the box close.
void give (Answer answer, OverwriteQuestion& question)
{
    const juce::Component::SafePointer<juce::CallOutBox> box (question.findParentComponentOfClass<juce::CallOutBox>());

    if (answer == Answer::overwrite)
        clickAndWait (question.overwriteButton);
    else if (answer == Answer::saveAsNew)
        clickAndWait (question.saveAsNewButton);
    else if (box != nullptr)
        box->inputAttemptWhenModal();

    if (box != nullptr)
    {
        EXPECT_EVENTUALLY (box == nullptr) << "the box closed";
    }
}

const juce::Colour background (0xff141414), text (0xffdddddd);

std::unique_ptr<NqOverWritePresetWndw2> makeExistsQuestion (NqMarlov3AudioProcessorEditor& editor,
                                                           const juce::String& name)
{
    auto question = std::make_unique<NqOverWritePresetWndw2> (&editor, name, background, text, background, text,
                                                              text, background);
    question->setSize (190, 85);
    return question;
}

// Launches the question as the editor's save-as path does and returns it.
NqOverWritePresetWndw2& launchExistsQuestion (NqMarlov3AudioProcessorEditor& editor, const juce::String& name)
{
    auto question = makeExistsQuestion (editor, name);
    auto& shown = *question;
    juce::CallOutBox::launchAsynchronously (std::move (question), { 700, 0, 60, 20 }, &editor);
    return shown;
}

// What the editor did with the save command it was sent: saving as opens the "Save preset as..."
// chooser; saving over a current preset whose folder does not exist shows "Preset folder not found".
int saveCommandCarriedOut (NqMarlov3AudioProcessorEditor& editor)
{
    if (editor.getSaveChooser() != nullptr)
        return NqMarlov3AudioProcessorEditor::saveAsCommand;

    if (auto* message = editor.getMessageWindow(); message != nullptr && message->text == "Preset folder not found")
        return NqMarlov3AudioProcessorEditor::saveOverCommand;

    return 0;
}

class OverwriteQuestionTest : public GuiTest
{
protected:
    OverwriteQuestionTest() { open.processor.setCurrentPresetFile ("/presets/Old.zip"); }

    OpenEditor open;
    NqMarlov3AudioProcessorEditor& editor = *open.editor;

    // The top bar's "Save" asks the question in a call-out box on the editor.
    NqOverWritePresetWndw* askFromTopBar()
    {
        editor.getMainPanel()->getTopBar().saveButton.onClick();
        return dialogtest::callOutContent<NqOverWritePresetWndw> (editor);
    }
};

struct TopBarCase
{
    const char* description;
    Answer answer;
    int commandReachingEditor;
};

class TopBarQuestion : public OverwriteQuestionTest,
                       public ::testing::WithParamInterface<TopBarCase>
{
};

TEST_P (TopBarQuestion, AnswerReachesTheBarAndTheBoxCloses)
{
    const auto& c = GetParam();
    const juce::Component::SafePointer<NqOverWritePresetWndw> question (askFromTopBar());
    ASSERT_NE (question, nullptr);
    EXPECT_EQ (question->getQuestionText(), "Overwrite existing file?");
    EXPECT_EQ (question->getBounds().getWidth(), 190);

    give (c.answer, *question);

    EXPECT_EQ (saveCommandCarriedOut (editor), c.commandReachingEditor);
    EXPECT_EQ (question, nullptr);
    EXPECT_TRUE (dialogtest::callOutsOn (editor).isEmpty());
}

INSTANTIATE_TEST_SUITE_P (
    Editor, TopBarQuestion,
    ::testing::Values (TopBarCase { "Overwrite saves over", Answer::overwrite, NqMarlov3AudioProcessorEditor::saveOverCommand },
                       TopBarCase { "Save as new saves as", Answer::saveAsNew, NqMarlov3AudioProcessorEditor::saveAsCommand },
                       TopBarCase { "click outside reaches nobody", Answer::clickOutside, 0 }),
    CaseNameFromDescription());

TEST_F (OverwriteQuestionTest, ButtonsCarryTheirCommandIdsAndLooks)
{
    auto* question = askFromTopBar();
    ASSERT_NE (question, nullptr);

    EXPECT_EQ (question->overwriteButton.getCommandID(), 0);
    EXPECT_EQ (question->saveAsNewButton.getCommandID(), 1);
    EXPECT_FLOAT_EQ ((float) question->overwriteButton.getProperties()["fontsize"], 0.6f);
    EXPECT_FLOAT_EQ ((float) question->saveAsNewButton.getProperties()["fontsize"], 0.55f);
    // The outline is the button-on colour 0xffdddddd with each channel x 2/3, truncated.
    EXPECT_EQ (question->overwriteButton.getProperties()["outlinecolor"].toString(), "ff939393");
    EXPECT_EQ (question->overwriteButton.getProperties()["bgcolor"].toString(), "ff080808");
}

TEST_F (OverwriteQuestionTest, ExistsQuestionQuotesTheNameWithTwoBlanks)
{
    const auto question = makeExistsQuestion (editor, "Bass");
    EXPECT_EQ (question->getQuestionText(), "\"Bass\"  already exists.");
}

struct ExistsCase
{
    const char* description;
    Answer answer;
    int saveCommand;
    const char* currentPresetFile;
};

class ExistsQuestion : public OverwriteQuestionTest,
                       public ::testing::WithParamInterface<ExistsCase>
{
};

TEST_P (ExistsQuestion, AnswerActsThroughTheEditorThenCloses)
{
    const auto& c = GetParam();
    editor.pendingSavePath = "/presets/Bass.zip";
    const juce::Component::SafePointer<NqOverWritePresetWndw2> question (&launchExistsQuestion (editor, "Bass.zip"));

    give (c.answer, *question);

    EXPECT_EQ (saveCommandCarriedOut (editor), c.saveCommand);
    EXPECT_EQ (open.processor.currentPresetFile, c.currentPresetFile);
    EXPECT_EQ (question, nullptr);
}

INSTANTIATE_TEST_SUITE_P (
    Editor, ExistsQuestion,
    ::testing::Values (ExistsCase { "Overwrite makes the chosen file current and saves over it", Answer::overwrite,
                                    NqMarlov3AudioProcessorEditor::saveOverCommand, "/presets/Bass.zip" },
                       ExistsCase { "Save as new asks again", Answer::saveAsNew, NqMarlov3AudioProcessorEditor::saveAsCommand,
                                    "/presets/Old.zip" },
                       ExistsCase { "click outside does nothing", Answer::clickOutside, 0, "/presets/Old.zip" }),
    CaseNameFromDescription());

TEST_F (OverwriteQuestionTest, QuestionOutsideACallOutStillAnswers)
{
    editor.pendingSavePath = "/presets/Bass.zip";
    const auto question = makeExistsQuestion (editor, "Bass.zip");

    clickAndWait (question->overwriteButton);

    EXPECT_EQ (saveCommandCarriedOut (editor), NqMarlov3AudioProcessorEditor::saveOverCommand);
    EXPECT_EQ (open.processor.currentPresetFile, "/presets/Bass.zip");
}

// JUCE cancels a call-out box whose editor closes, on a later message-loop turn; an answer that
// comes in before that finds the asker and the editor gone and must neither crash nor act.
TEST (OverwriteQuestionAfterEditorClosed, AnsweringDoesNothing)
{
    for (const bool overwrite : { true, false })
    {
        OpenEditor open;
        open.processor.setCurrentPresetFile ("/presets/Old.zip");
        open.editor->pendingSavePath = "/presets/Bass.zip";

        open.editor->getMainPanel()->getTopBar().saveButton.onClick();
        const juce::Component::SafePointer<NqOverWritePresetWndw> barQuestion (
            dialogtest::callOutContent<NqOverWritePresetWndw> (*open.editor));
        const juce::Component::SafePointer<NqOverWritePresetWndw2> existsQuestion (
            &launchExistsQuestion (*open.editor, "Bass.zip"));
        ASSERT_NE (barQuestion, nullptr);

        open.editor.reset();

        for (OverwriteQuestion* question : { (OverwriteQuestion*) barQuestion.getComponent(),
                                             (OverwriteQuestion*) existsQuestion.getComponent() })
        {
            ASSERT_NE (question, nullptr);
            auto& button = overwrite ? question->overwriteButton : question->saveAsNewButton;
            button.onClick();
        }

        EXPECT_EVENTUALLY (barQuestion == nullptr && existsQuestion == nullptr);

        EXPECT_EQ (open.processor.currentPresetFile, "/presets/Old.zip");
        EXPECT_EQ (barQuestion, nullptr);
        EXPECT_EQ (existsQuestion, nullptr);
    }
}
} // namespace
