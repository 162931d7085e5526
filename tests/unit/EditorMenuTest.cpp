// The main menu and the preset browser through the editor: items and ids, zoom, initialise,
// opening the folder, browsing, stepping, dropping and the save-as dialog's question.
#include "gui/editor/NqMessageWindow.h"
#include "gui/editor/NqOverWritePresetWndw2.h"
#include "state/MainPresetFiles.h"
#include "support/EditorTestSupport.h"
#include "support/SettingsFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// The parts of a menu item that the tests compare, copied out so that a whole menu can be checked
// with one EXPECT_EQ.
struct MenuEntry
{
    juce::String text;
    int id = 0;
    bool separator = false, subMenu = false, ticked = false;

    bool operator== (const MenuEntry& o) const
    {
        return text == o.text && id == o.id && separator == o.separator && subMenu == o.subMenu && ticked == o.ticked;
    }

    // googletest finds this operator through the argument type and uses it to print the entries
    // when a comparison fails.
    friend std::ostream& operator<< (std::ostream& s, const MenuEntry& e)
    {
        return s << "[" << e.text << " " << e.id << (e.separator ? " sep" : "") << (e.subMenu ? " sub" : "")
                 << (e.ticked ? " ticked" : "") << "]";
    }
};

// Lists one level only. A sub menu shows up as a flag on its item, and its own entries need
// another call.
std::vector<MenuEntry> entries (const juce::PopupMenu& menu)
{
    std::vector<MenuEntry> result;

    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
    {
        const auto& item = it.getItem();
        result.push_back ({ item.text, item.itemID, item.isSeparator, item.subMenu != nullptr, item.isTicked });
    }

    return result;
}

class EditorMenu : public ::testing::Test
{
protected:
    // A stored scale would change the size of the next editor, so the settings file is removed
    // before each test and again after it, which also keeps it from other tests.
    EditorMenu() { settingsfile::remove(); }
    ~EditorMenu() override { settingsfile::remove(); }

    // A preset archive of the given processor's state under `relativePath` in the fixture folder.
    juce::File writePreset (NqMarlov3AudioProcessor& source, const juce::String& relativePath)
    {
        const auto file = presets / relativePath;
        // Paths such as "B/x/One.zip" need their folders first.
        file.getParentDirectory().createDirectory();
        const auto document = source.createStateXml ({});
        // The document inside the archive takes its name from the file: One.zip holds One.nqkelvo.
        const auto bytes = presetfiles::buildPresetArchive (document, file.getFileNameWithoutExtension() + ".nqkelvo",
                                                            juce::Time::getCurrentTime());
        file.replaceWithData (bytes.getData(), bytes.getSize());
        return file;
    }

    TemporaryFolder presets;
};

TEST_F (EditorMenu, MainMenuHoldsItsItemsIdsAndZoomSubMenu)
{
    EditorSession session;
    const auto menu = session.editor->buildMainMenu();

    // Separators and the item that opens the sub menu have id 0, the id a popup menu reserves for
    // no choice.
    const std::vector<MenuEntry> expected {
        { "Initialize All Param Values", 100000003 }, { {}, 0, true },
        { "Set Preset Folder Location", 100000006 }, { "Open Preset Folder", 100000007 }, { {}, 0, true },
        { "Resize", 0, false, true }, { {}, 0, true }, { "Reset Window Size", 100000014 }, { {}, 0, true },
        { "Visit Norquill", 100000008 }, { "Go to Manual Page", 100000009 }, { "Bug Report", 100000010 },
        { {}, 0, true }, { "About", 100000013 },
    };
    EXPECT_EQ (entries (menu), expected);

    juce::PopupMenu::MenuItemIterator it (menu);
    // The loop leaves the iterator standing on "Resize", and the next line reads the sub menu from
    // there.
    while (it.next() && it.getItem().text != "Resize") {}
    const auto zoom = entries (*it.getItem().subMenu);
    ASSERT_EQ (zoom.size(), 16u);

    // Sixteen steps from 50 % to 200 %: i = 5 is 100 % with id 100000024, i = 15 is 200 % with id
    // 100000034.
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ (zoom[(size_t) i], (MenuEntry { juce::String (50 + 10 * i) + "%", 100000019 + i })) << i;

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (session.editor->getLinkUrl (i).getScheme().startsWith ("http")) << i;
}

TEST_F (EditorMenu, ZoomSetsTheSizeAndSavesOnlyAChangedScale)
{
    // The heights keep the ratio of 1000 to 398 with the fraction cut off: 1100 * 0.398 = 437.8
    // gives 437.
    const int widths[] = { 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000 };
    const int heights[] = { 199, 238, 278, 318, 358, 398, 437, 477, 517, 557, 597, 636, 676, 716, 756, 796 };

    for (int i = 0; i < 16; ++i)
    {
        // Each round starts from a stored scale of 1.0, so whether the command changes the scale
        // depends on the chosen step alone.
        settingsfile::write ({ { "window_scalefactor", "1.0" } });
        EditorSession session;
        ASSERT_EVENTUALLY (session.editor->isResizable());
        // With the file gone, finding one after the command proves that the command saved it. It
        // has to go after the editor has read its scale and before the command runs.
        settingsfile::remove();

        session.editor->handleMenuCommand (100000019 + i);
        EXPECT_EQ (session.editor->getWidth(), widths[i]) << i;
        EXPECT_EQ (session.editor->getHeight(), heights[i]) << i;

        // Only 100 % equals the scale of 1.0 the editor started with, so this is the one round
        // that must not write the file.
        const bool unchanged = widths[i] == 1000;
        EXPECT_EQ (settingsfile::location().existsAsFile(), ! unchanged) << i;

        if (! unchanged)
        {
            EXPECT_FLOAT_EQ (settingsfile::read()["window_scalefactor"].getFloatValue(), (float) (i) * 0.1f + 0.5f) << i;
        }
    }
}

TEST_F (EditorMenu, ResetWindowSizeKeepsTheStoredScale)
{
    EditorSession session;
    // The id is 11 above the first zoom step, so the scale is 0.5 + 11 * 0.1 = 1.6.
    session.editor->handleMenuCommand (100000030);  // 160 %
    session.editor->handleMenuCommand (100000014);

    EXPECT_EQ (session.editor->getWidth(), 1000);
    EXPECT_EQ (session.editor->getHeight(), 398);
    // The reset changes the size of the window but not the remembered factor, so the two differ
    // from here on.
    EXPECT_FLOAT_EQ (session.processor->windowScaleFactor, 1.6f);
}

TEST_F (EditorMenu, InitialiseAllResetsTheStateAndForgetsTheCurrentPreset)
{
    EditorSession session;
    auto& processor = *session.processor;
    processor.paramTree.setProperty ("presetname", "Lead", nullptr);
    // Only the path matters here. No archive is written at that place, and the test never loads
    // one.
    processor.setCurrentPresetFile ((presets / "x/Lead.zip").getFullPathName());
    // Gives the parameter a value other than the 0 expected after the command, so the check below
    // can tell whether it was reset.
    processor.valueTreeState.getParameter ("p0_midimute")->setValueNotifyingHost (1.0f);

    session.editor->handleMenuCommand (100000003);
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "Preset");
    EXPECT_EQ (processor.currentPresetFile, "");
    EXPECT_EQ (processor.valueTreeState.getRawParameterValue ("p0_midimute")->load(), 0.0f);

    // With no current preset, saving over it opens the save-as dialog instead.
    session.editor->handleMenuCommand (100000001);
    EXPECT_NE (session.editor->getSaveChooser(), nullptr);
}

TEST_F (EditorMenu, OpenPresetFolderOpensOnlyAnExistingFolder)
{
    presets.addFiles ({ "tool.sh" });
    // The path comes from saved state and can be anything. Handing a file to the system's opener
    // would start it, so only folders may get that far. A missing folder is made first, which
    // cannot work below "tool.sh" because that is a file.
    const struct { const char* description; juce::String path; bool opens; } cases[] = {
        { "existing folder", presets.get().getFullPathName(), true },
        { "a file, never started", (presets / "tool.sh").getFullPathName(), false },
        { "missing folder, made first", (presets / "gone").getFullPathName(), true },
        { "missing folder that cannot be made", (presets / "tool.sh/gone").getFullPathName(), false },
        { "nonsense text", "::not a path::", false },
        { "empty", "", false },
    };

    for (const auto& c : cases)
    {
        // A new session for each case, so that a message window from the case before cannot be
        // mistaken for this one's.
        EditorSession session;
        juce::StringArray opened;
        // Replaces the real opener, so that no file manager starts and the paths can be counted.
        // Returning true reports success.
        session.editor->folderOpener = [&] (const juce::File& f) { opened.add (f.getFullPathName()); return true; };
        session.processor->presetFolder = c.path;

        session.editor->handleMenuCommand (100000007);
        EXPECT_EQ (opened.size(), c.opens ? 1 : 0) << c.description;
        // Opening and complaining exclude each other: the message window appears exactly in the
        // cases where nothing was opened.
        EXPECT_EQ (session.editor->getMessageWindow() != nullptr, ! c.opens) << c.description;
    }
}

TEST_F (EditorMenu, AboutShowsTheFourLines)
{
    EditorSession session;
    session.editor->handleMenuCommand (100000013);
    ASSERT_NE (session.editor->getMessageWindow(), nullptr);

    // The text is split at its line breaks. The second line is a single space, which keeps a
    // visible gap, and the first is not compared here.
    const auto lines = juce::StringArray::fromLines (session.editor->getMessageWindow()->text);
    ASSERT_EQ (lines.size(), 4);
    EXPECT_EQ (lines[1], " ");
    EXPECT_EQ (lines[2], "VST is a trademark of Steinberg Media Technologies GmbH");
    EXPECT_EQ (lines[3], "Audio Units is a trademark of Apple Inc");
}

TEST_F (EditorMenu, BrowserListsSubFoldersAndTicksTheCurrentPreset)
{
    // A processor without an editor serves as the source of the archives, so the session under
    // test starts from its own defaults.
    NqMarlov3AudioProcessor source;
    const auto inA = writePreset (source, "a/One.zip");
    writePreset (source, "B/Two.zip");
    writePreset (source, "Top.zip");
    writePreset (source, "B/x/One.zip");

    EditorSession session;
    const auto menu = session.editor->buildPresetBrowserMenu (presets.get().getFullPathName(), inA.getFullPathName());
    const auto top = entries (menu);

    // Top.zip lies directly in the preset folder and is not listed; only the two sub folders are.
    // "a" before "B" shows that upper and lower case do not affect the order.
    ASSERT_EQ (top.size(), 2u);
    EXPECT_EQ (top[0].text, "a");
    EXPECT_EQ (top[1].text, "B");

    juce::PopupMenu::MenuItemIterator it (menu);
    it.next();
    // The tick is found by the full path of the current preset, which is passed in as the second
    // argument.
    EXPECT_EQ (entries (*it.getItem().subMenu), (std::vector<MenuEntry> { { "One", 1, false, false, true } }));
    it.next();
    const auto b = entries (*it.getItem().subMenu);
    ASSERT_EQ (b.size(), 2u);
    EXPECT_EQ (b[0].text, "x");
    // Ids count through the whole tree in menu order, with sub folders ahead of files: a/One is 1,
    // B/x/One is 2 and B/Two is 3.
    EXPECT_EQ (b[1], (MenuEntry { "Two", 3 }));

    // Turns an id back into a file using the same numbering, so it has to walk the folders in the
    // same order as the menu.
    EXPECT_EQ (session.editor->getPresetPathForMenuId (2, presets.get().getFullPathName()), presets / "B/x/One.zip");
}

TEST_F (EditorMenu, ChoosingAndSteppingLoadThePresetState)
{
    NqMarlov3AudioProcessor source;
    source.paramTree.setProperty ("p0_midichlock", 0, nullptr);
    // A value to recognise the source by: finding it in the session's processor later proves that
    // the state was loaded and not just the name.
    source.mainTree.setProperty ("btm_wndwsel", 2.0, nullptr);
    writePreset (source, "a/First.zip");
    writePreset (source, "a/Second.zip");

    EditorSession session;
    auto& processor = *session.processor;
    processor.presetFolder = presets.get().getFullPathName();

    // With no current preset, a step forward starts at the first file. From there the steps run
    // First, Second and around to First, and a step back from First goes around to Second.
    session.editor->loadAdjacentPreset (true);
    EXPECT_EQ (processor.getPresetName(), "First");
    EXPECT_EQ ((double) processor.mainTree["btm_wndwsel"], 2.0);
    EXPECT_EQ (juce::File (processor.currentPresetFile), presets / "a/First.zip");

    session.editor->loadAdjacentPreset (true);
    EXPECT_EQ (processor.getPresetName(), "Second");
    session.editor->loadAdjacentPreset (true);
    EXPECT_EQ (processor.getPresetName(), "First");
    session.editor->loadAdjacentPreset (false);
    EXPECT_EQ (processor.getPresetName(), "Second");

    // An id whose file has gone loads nothing.
    session.editor->buildPresetBrowserMenu (processor.presetFolder.toString(), processor.currentPresetFile);
    (presets / "a/First.zip").deleteFile();
    session.editor->handleMenuCommand (1);
    EXPECT_EQ (processor.getPresetName(), "Second");

    // The button takes over the name some time after loading, so the test has to let messages run
    // until it does.
    EXPECT_EVENTUALLY (session.mainPanel().getTopBar().presetButton.getButtonText() == "Second");
}

TEST_F (EditorMenu, DropLoadsOnlyAFirstLowerCaseZip)
{
    NqMarlov3AudioProcessor source;
    const auto archive = writePreset (source, "Drop.zip");
    const auto capital = presets / "Caps.ZIP";
    archive.copyFileTo (capital);
    presets.addFiles ({ "notes.txt" });

    EditorSession session;
    auto& editor = *session.editor;
    auto& processor = *session.processor;

    // Only the first file of a drop counts: the archive behind the text file is ignored here, and
    // in the last drop the text file behind the archive does no harm.
    editor.filesDropped ({ (presets / "notes.txt").getFullPathName(), archive.getFullPathName() }, 1, 1);
    EXPECT_EQ (processor.getPresetName(), "Preset");
    // The ending is compared with its case, so ".ZIP" is refused although the content is a valid
    // archive.
    editor.filesDropped ({ capital.getFullPathName() }, 1, 1);
    EXPECT_EQ (processor.getPresetName(), "Preset");
    editor.filesDropped ({ archive.getFullPathName(), (presets / "notes.txt").getFullPathName() }, 1, 1);
    EXPECT_EQ (processor.getPresetName(), "Drop");
}

// Finds the question inside a call-out box on the editor. Returns null when none is open, so it
// serves for waiting both until the question appears and until it is gone.
NqOverWritePresetWndw2* openReplaceQuestion (juce::Component& editor)
{
    for (auto* child : editor.getChildren())
        if (auto* box = dynamic_cast<juce::CallOutBox*> (child))
            for (auto* content : box->getChildren())
                if (auto* question = dynamic_cast<NqOverWritePresetWndw2*> (content))
                    return question;

    return nullptr;
}

TEST_F (EditorMenu, SaveAsCompletionSavesAsksOrRefuses)
{
    EditorSession session;
    auto& editor = *session.editor;
    auto& processor = *session.processor;

    // The chosen name has no ending, so ".zip" is added, and the uncompressed document must not be
    // left beside the archive.
    editor.onSavePresetChosen (presets / "My Preset");
    EXPECT_TRUE ((presets / "My Preset.zip").existsAsFile());
    EXPECT_FALSE ((presets / "My Preset.nqkelvo").exists());
    EXPECT_EQ (juce::File (processor.currentPresetFile), presets / "My Preset.zip");
    EXPECT_EVENTUALLY (session.mainPanel().getTopBar().presetButton.getButtonText() == "My Preset");

    // Typing the name of an existing archive without ".zip" asks first and writes nothing yet.
    juce::MemoryBlock before, after;
    (presets / "My Preset.zip").loadFileAsData (before);
    // Changes the state so that writing it again gives different bytes. Without this, comparing
    // the archive before and after would prove little.
    processor.paramTree.setProperty ("presetname", "Changed", nullptr);
    editor.onSavePresetChosen (presets / "My Preset");
    ASSERT_EVENTUALLY (openReplaceQuestion (editor) != nullptr);
    auto* question = openReplaceQuestion (editor);
    (presets / "My Preset.zip").loadFileAsData (after);
    // The archive must be untouched while the question is still waiting for its answer.
    EXPECT_EQ (after, before);

    // triggerClick only posts the click, so the question closes and the file is written once
    // messages have run.
    question->overwriteButton.triggerClick();
    EXPECT_EVENTUALLY (openReplaceQuestion (editor) == nullptr);
    EXPECT_EQ (juce::File (processor.currentPresetFile), presets / "My Preset.zip");
    (presets / "My Preset.zip").loadFileAsData (after);
    EXPECT_NE (after, before);
    EXPECT_EQ (openReplaceQuestion (editor), nullptr);
}

// The message a failed save as shows, and that it changed nothing of the current preset.
void expectRefusal (EditorSession& session, const juce::String& text, const juce::String& secondText)
{
    // A failed ASSERT leaves only this helper, not the calling test, and here it prevents the use
    // of a null message window.
    auto* message = session.editor->getMessageWindow();
    ASSERT_NE (message, nullptr);
    EXPECT_EQ (message->text, text);
    EXPECT_EQ (message->secondText, secondText);
    EXPECT_EQ (session.processor->getPresetName(), "Preset");
    EXPECT_TRUE (session.processor->currentPresetFile.isEmpty());
}

// Root writes into read-only folders, but nobody can create files under /proc.
TEST_F (EditorMenu, SaveAsIntoAReadOnlyFolderShowsThePermissionMessage)
{
    const bool root = TemporaryFolder::runsAsRoot();
    presets.addFiles ({ "locked/keep.txt" });
    TemporaryFolder::setReadOnly (presets / "locked", true);

    EditorSession session;
    // The chosen name has no ending in either place, so the file that must not appear is New.zip,
    // as checked below for /proc.
    session.editor->onSavePresetChosen (root ? juce::File ("/proc/New") : presets / "locked/New");
    expectRefusal (session, "Folder permission denied.", "Please check the folder permissions.");
    EXPECT_FALSE (juce::File ("/proc/New.zip").exists());
    // The whole content is compared, so a temporary file left over from the failed attempt would
    // show as well.
    EXPECT_EQ (presets.contents(), juce::StringArray ("locked", "locked/keep.txt"));
    // Write permission is given back so that the temporary folder can delete what is inside it.
    TemporaryFolder::setReadOnly (presets / "locked", false);
}

TEST_F (EditorMenu, SaveAsOntoAFolderSaysThePresetCouldNotBeSaved)
{
    // Creates a folder whose name ends in ".zip", so the target exists but cannot be replaced by a
    // file.
    presets.addFiles ({ "Taken.zip/inside.txt" });

    EditorSession session;
    session.editor->onSavePresetChosen (presets / "Taken.zip");
    expectRefusal (session, "The preset could not be saved.", "The previous file was left as it was.");
    // The folder and the file inside it must survive the failed save.
    EXPECT_EQ (presets.contents(), juce::StringArray ("Taken.zip", "Taken.zip/inside.txt"));
}

// Every asynchronous answer must find the editor gone and do nothing. (Menus need a display:
// the host tests close the editor with them open.)
TEST_F (EditorMenu, ClosingWithTheSaveDialogOrTheQuestionOpenIsClean)
{
    presets.addFiles ({ "Taken" });

    // Each round opens one of the two ways of waiting for an answer: the save dialog first, then
    // the path that leads to the question.
    for (const bool question : { false, true })
    {
        EditorSession session;

        if (question)
            session.editor->onSavePresetChosen (presets / "Taken");
        else
            session.editor->savePreset (true);

        // The first wait gives the dialog time to appear. The second, after closing, lets answers
        // still on their way arrive, and a callback that used the closed editor would fail there.
        pumpMessages (50);
        session.close();
        pumpMessages (100);
    }
}
} // namespace
