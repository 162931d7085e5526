// Main presets on a fresh install: the preset folder and its user sub-folder made when the editor
// opens, the "Save preset as..." dialog starting there with the keyboard focus in an empty name
// field and fitting the editor at every scale, typed names kept inside the folder the dialog
// shows, the preset folder dialog, and the refill of a browser list that found no preset.
#include "gui/editor/NqMessageWindow.h"
#include "state/MainPresetFiles.h"
#include "state/PresetListing.h"
#include "state/UserPresetFolder.h"
#include "support/EditorTestSupport.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// Relative to the fixture's temporary folder, so no test writes into the real Documents folder.
const char* const defaultPresetPath = "Documents/Norquill/NQ-KELVO free/KELVO free Preset";

// Searches depth first and returns the first match, testing a child before its own descendants.
// `root` itself is not tested, and nullptr means that nothing matched.
template <typename T, typename Predicate>
T* findIn (juce::Component& root, Predicate&& matches)
{
    for (auto* child : root.getChildren())
    {
        // The cast comes before the predicate, so a predicate can take a `T&` and rely on the
        // type.
        if (auto* found = dynamic_cast<T*> (child); found != nullptr && matches (*found))
            return found;

        if (auto* deeper = findIn<T> (*child, matches))
            return deeper;
    }

    return nullptr;
}

// The parts of an open file dialog that the user must see and reach.
struct DialogParts
{
    // The initialisers run in the order in which the fields are declared, and the later ones read
    // `box` and `browser`; moving those two fields down would make the searches read uninitialised
    // members. The name field must be a direct child of the browser, so a text editor nested
    // deeper is not taken for it. The confirm button is found by the browser's own action verb,
    // because its caption depends on the kind of dialog. A part that is not found stays nullptr.
    explicit DialogParts (juce::FileChooserDialogBox& dialog)
        : box (dialog),
          browser (findIn<juce::FileBrowserComponent> (dialog, [] (auto&) { return true; })),
          list (browser != nullptr ? dynamic_cast<juce::Component*> (browser->getDisplayComponent()) : nullptr),
          name (browser != nullptr ? findIn<juce::TextEditor> (*browser, [this] (auto& e) { return e.getParentComponent() == browser; })
                                   : nullptr),
          confirm (button (browser != nullptr ? browser->getActionVerb() : juce::String())),
          cancel (button ("Cancel"))
    {
    }

    juce::TextButton* button (const juce::String& text)
    {
        return findIn<juce::TextButton> (box, [&text] (auto& b) { return b.getButtonText() == text; });
    }

    // Has to be asserted before the parts are used, since the other methods and the tests
    // dereference them without a check.
    bool complete() const
    {
        return browser != nullptr && list != nullptr && name != nullptr && confirm != nullptr && cancel != nullptr;
    }

    // Types into the name field and presses Return, as the keyboard does.
    void typeAndReturn (const juce::String& text)
    {
        // `true` sends the change notification that typing would send. The key goes straight to
        // the field, so this works without keyboard focus or a visible window.
        name->setText (text, true);
        name->keyPressed (juce::KeyPress (juce::KeyPress::returnKey));
    }

    // None of these are owned. They dangle once the dialog closes, so a test must not touch them
    // after confirming or cancelling.
    juce::FileChooserDialogBox& box;
    juce::FileBrowserComponent* browser;
    juce::Component* list;
    juce::TextEditor* name;
    juce::TextButton* confirm;
    juce::TextButton* cancel;
};

// The area of `part` in the editor's coordinates (through the dialog's scaling).
juce::Rectangle<int> areaInEditor (juce::Component& editor, juce::Component& part)
{
    // Comparing plain bounds would be wrong here: a scaled child reports its size in its own
    // unscaled units.
    return editor.getLocalArea (&part, part.getLocalBounds());
}

class FreshInstallPresets : public ::testing::Test
{
protected:
    // Removed before and after each test, so a preset location stored by one test cannot decide
    // where the next one starts.
    FreshInstallPresets() { settingsfile::remove(); }
    ~FreshInstallPresets() override { settingsfile::remove(); }

    // An editor whose preset folder is `relativePath` in the fixture folder, opened afresh.
    std::unique_ptr<EditorSession> openWithPresetFolder (const juce::String& relativePath)
    {
        // The session is closed and opened again because the folders are made when an editor
        // opens. The path has to be in place before that, or the opening would work on a different
        // folder.
        auto session = std::make_unique<EditorSession>();
        session->close();
        session->processor->presetFolder = (home / relativePath).getFullPathName();
        session->open();
        return session;
    }

    juce::File presetFolder() const { return home / defaultPresetPath; }
    juce::File userFolder() const { return presetFolder().getChildFile ("User"); }

    TemporaryFolder home;
};
} // namespace

TEST (UserPresetFolder, MadeWithMissingParentsOnlyWhereWritable)
{
    const struct
    {
        // `before` lists files to create and `after` lists everything the folder must hold at the
        // end, so a surplus folder fails as well as a missing one. The "keep" files show that
        // existing content survives.
        const char* what;
        std::initializer_list<const char*> before;
        const char* presetFolder;
        bool made;
        std::vector<const char*> after;
    } cases[] = {
        { "nothing there yet", {}, "Docs/N/Preset", true, { "Docs", "Docs/N", "Docs/N/Preset", "Docs/N/Preset/User" } },
        { "folder without user folder", { "P/a/keep" }, "P", true, { "P", "P/a", "P/a/keep", "P/User" } },
        { "both there", { "P/User/keep" }, "P", true, { "P", "P/User", "P/User/keep" } },
        { "a file in place of the folder", { "P" }, "P", false, { "P" } },
        { "a file in place of the user folder", { "P/User" }, "P", false, { "P", "P/User" } },
    };

    for (const auto& c : cases)
    {
        const TemporaryFolder folder;
        folder.addFiles (c.before);
        const auto user = presetfiles::ensureUserPresetFolder (folder / c.presetFolder);

        // Failure is reported as an empty File, also when the preset folder itself exists and only
        // "User" is blocked by a file.
        EXPECT_EQ (user, c.made ? (folder / c.presetFolder).getChildFile ("User") : juce::File()) << c.what;
        juce::StringArray after;

        for (const auto* path : c.after)
            after.add (path);

        // The sort is case-sensitive, which puts "P/User" before "P/a" although the case lists
        // them the other way round. Without it the comparison would depend on how the rows are
        // written.
        after.sort (false);
        EXPECT_EQ (folder.contents(), after) << c.what;
    }

    // No preset folder at all gives the same empty result as one that cannot be made.
    EXPECT_EQ (presetfiles::ensureUserPresetFolder (juce::File()), juce::File());
}

// A Documents folder nothing can be made in: read-only, or for root (who writes into read-only
// folders) one under /proc, where nobody can make a folder.
struct UnwritableDocuments
{
    explicit UnwritableDocuments (const TemporaryFolder& home)
        : folder (TemporaryFolder::runsAsRoot() ? juce::File ("/proc/sys") : home / "Documents")
    {
        if (! TemporaryFolder::runsAsRoot())
        {
            // The file brings "Documents" into being, so there is a folder whose write access can
            // be taken away.
            home.addFiles ({ "Documents/keep" });
            TemporaryFolder::setReadOnly (folder, true);
        }
    }

    // Gives the write access back so that the temporary folder can be deleted. This object must
    // therefore go before `home`, which declaring it after `home` ensures.
    ~UnwritableDocuments()
    {
        if (! TemporaryFolder::runsAsRoot())
            TemporaryFolder::setReadOnly (folder, false);
    }

    juce::File presetFolder() const { return folder.getChildFile ("Norquill/NQ-KELVO free/KELVO free Preset"); }
    // Looking at the topmost missing folder is enough, as nothing deeper can exist without it.
    bool madeNothing() const { return ! folder.getChildFile ("Norquill").exists(); }

    const juce::File folder;
};

TEST (UserPresetFolder, NothingIsMadeUnderAFolderWithoutWriteAccess)
{
    const TemporaryFolder home;
    const UnwritableDocuments documents (home);

    // The missing levels start directly under the unwritable folder, so the very first one already
    // fails and no partial chain may remain.
    EXPECT_EQ (presetfiles::ensureUserPresetFolder (documents.presetFolder()), juce::File());
    EXPECT_TRUE (documents.madeNothing());
}

TEST (UserPresetFolder, TypedNamesStayInsideTheShownFolder)
{
    const TemporaryFolder folder;
    const auto shown = folder / "presets/User";

    // What counts is where the path ends, not whether it contains "..". "Sub/../P1" goes down one
    // level and up one, and stays inside as "P1". "Sub/../../x" goes up once more than it went
    // down and ends beside the shown folder, so it is refused.
    const struct
    {
        const char* typed;
        const char* inside;  // relative to the shown folder; nullptr: refused
    } cases[] = {
        { "P1", "P1" },
        { "Sub/P1", "Sub/P1" },
        { "Sub/./P1", "Sub/P1" },
        { "Sub/../P1", "P1" },
        { "../P1", nullptr },
        { "Sub/../../x", nullptr },
        { "../../../../x", nullptr },
        { "..", nullptr },
        { "", nullptr },
    };

    for (const auto& c : cases)
    {
        // JUCE's browser gives the shown folder's child file of the typed text.
        const auto result = presetfiles::fileInsideFolder (shown.getChildFile (c.typed), shown);
        EXPECT_EQ (result, c.inside != nullptr ? shown.getChildFile (c.inside) : juce::File()) << c.typed;
    }

    EXPECT_EQ (presetfiles::fileInsideFolder (folder / "elsewhere/x", shown), juce::File()) << "absolute path";
    // The path "presets/Username/x" begins with the text "presets/User" but lies in a sibling
    // folder. A plain comparison of the leading text would accept it.
    EXPECT_EQ (presetfiles::fileInsideFolder (folder / "presets/Username/x", shown), juce::File()) << "same prefix";
    EXPECT_EQ (presetfiles::fileInsideFolder (shown.getChildFile ("x"), juce::File()), juce::File()) << "no folder shown";
}

TEST (PresetBrowserListing, CollectedPathsAddThePresetFolderOwnFilesAfterItsSubFolders)
{
    const TemporaryFolder folder;
    // The last two files must not be listed: one is hidden, the other is not a zip.
    folder.addFiles ({ "top.zip", "a/x.zip", "a/sub/y.zip", "b/z.zip", ".hidden.zip", "notes.txt" });
    const auto listing = presetfiles::collectPresetPaths (folder.get(), (folder / "top.zip").getFullPathName());

    // Within "a" the deeper folder comes before its own file, and the preset folder's own file
    // closes the list.
    EXPECT_EQ (listing.paths, juce::StringArray ((folder / "a/sub/y.zip").getFullPathName(), (folder / "a/x.zip").getFullPathName(),
                                                 (folder / "b/z.zip").getFullPathName(), (folder / "top.zip").getFullPathName()));
    ASSERT_EQ (listing.presets.size(), 1u);
    // Ids count from 1 along `paths`: "top.zip" is at index 3 and gets id 4. It is ticked because
    // its path was passed as the current preset.
    EXPECT_EQ (listing.presets[0].id, 4);
    EXPECT_TRUE (listing.presets[0].ticked);
    EXPECT_EQ (presetfiles::collectPresetPaths (folder / "missing", {}).paths.size(), 0);
}

TEST_F (FreshInstallPresets, AnIdAfterABrowserThatFoundNothingLoadsAPresetLyingInThePresetFolder)
{
    // A second processor supplies a genuine state to pack, so the file can really be loaded and
    // not merely be found by name.
    NqMarlov3AudioProcessor source;
    source.paramTree.setProperty ("p0_midichlock", 0, nullptr);
    const auto top = home / "presets/Top.zip";
    // The folder must exist before the file is written, since writing does not create missing
    // parents.
    top.getParentDirectory().createDirectory();
    const auto bytes = presetfiles::buildPresetArchive (source.createStateXml ({}), "Top.nqkelvo", juce::Time::getCurrentTime());
    top.replaceWithData (bytes.getData(), bytes.getSize());

    auto session = openWithPresetFolder ("presets");
    auto& processor = *session->processor;

    // This must come first: it searches, finds nothing and leaves the name as it was, so the list
    // holds no entry when the menu id arrives.
    session->editor->loadAdjacentPreset (true);  // the browser lists only sub-folders
    EXPECT_EQ (processor.getPresetName(), "Preset");

    // Id 1 is the first path of the refilled list. "Top.zip" is the only preset there, so it is
    // the one loaded.
    session->editor->handleMenuCommand (1);
    EXPECT_EQ (processor.getPresetName(), "Top");
    EXPECT_EQ (juce::File (processor.currentPresetFile), top);
}

TEST_F (FreshInstallPresets, OpeningTheEditorMakesThePresetFolderAndItsUserFolder)
{
    auto session = openWithPresetFolder (defaultPresetPath);

    // The reopened editor alone made these folders; the test creates none itself. The full listing
    // that follows shows that nothing else was made beside them.
    EXPECT_TRUE (userFolder().isDirectory());
    EXPECT_EQ (home.contents(), juce::StringArray ("Documents", "Documents/Norquill", "Documents/Norquill/NQ-KELVO free",
                                                   juce::String ("Documents/Norquill/NQ-KELVO free/KELVO free Preset"),
                                                   juce::String ("Documents/Norquill/NQ-KELVO free/KELVO free Preset/User")));

    // Deleted while the editor is open: "Open Preset Folder" and "Save As" make it again. (The
    // browser does too; its menu needs a display.)
    const std::function<void()> needs[] = {
        [&] { session->editor->folderOpener = [] (const juce::File&) { return true; }; session->editor->handleMenuCommand (100000007); },
        [&] { session->editor->savePreset (true); },
    };

    // The whole tree is deleted before each action, so the second cannot pass on folders made by
    // the first. The replaced opener keeps a file manager from starting.
    for (const auto& need : needs)
    {
        (home / "Documents").deleteRecursively();
        need();
        EXPECT_TRUE (userFolder().isDirectory());
        // No message window means the action found its folder and did not fall back to an error.
        EXPECT_EQ (session->editor->getMessageWindow(), nullptr);
    }
}

TEST_F (FreshInstallPresets, UnwritableDocumentsMakeNothingAndShowTheExistingMessages)
{
    // Declared before the session, so the folder stays unwritable until the session and its editor
    // are gone.
    const UnwritableDocuments documents (home);
    auto session = std::make_unique<EditorSession>();
    session->close();
    session->processor->presetFolder = documents.presetFolder().getFullPathName();
    session->open();
    auto& editor = *session->editor;

    // The opener must not be reached at all; the command has to stop at the missing folder and
    // show the message.
    editor.folderOpener = [] (const juce::File&) { ADD_FAILURE() << "opened"; return true; };
    editor.handleMenuCommand (100000007);
    ASSERT_NE (editor.getMessageWindow(), nullptr);
    EXPECT_EQ (editor.getMessageWindow()->text, "Preset folder not found");

    // The dialog still opens although its folder cannot be made. The refusal comes only once a
    // name is confirmed.
    editor.savePreset (true);
    auto* dialog = editor.getSaveDialog().getDialogBox();
    ASSERT_NE (dialog, nullptr);
    DialogParts parts (*dialog);
    ASSERT_TRUE (parts.complete());
    EXPECT_EQ (parts.name->getText(), "") << "never the folder's own name";

    parts.typeAndReturn ("first");
    // Waits for the dialog to close, because the result of the choice arrives later than the key
    // press. The message is read only after that.
    ASSERT_EVENTUALLY (editor.getSaveDialog().getDialogBox() == nullptr);
    ASSERT_NE (editor.getMessageWindow(), nullptr);
    EXPECT_EQ (editor.getMessageWindow()->text, "Folder permission denied.");
    EXPECT_TRUE (documents.madeNothing());
    // A failed save must not become the current preset.
    EXPECT_TRUE (session->processor->currentPresetFile.isEmpty());
}

TEST_F (FreshInstallPresets, SaveAsStartsInTheUserFolderWithTheFocusInAnEmptyName)
{
    auto session = openWithPresetFolder (defaultPresetPath);
    auto& editor = *session->editor;
    // A component can hold the keyboard focus only while it is showing in a window, so the focus
    // check below needs this.
    nqrender::ShownOffscreen window (editor, true);

    editor.savePreset (true);
    auto* dialog = editor.getSaveDialog().getDialogBox();
    ASSERT_NE (dialog, nullptr);
    // The dialog is a child of the editor and not a window of its own.
    EXPECT_EQ (dialog->getParentComponent(), &editor);
    DialogParts parts (*dialog);
    ASSERT_TRUE (parts.complete());

    EXPECT_EQ (parts.browser->getRoot(), userFolder());
    EXPECT_EQ (parts.name->getText(), "");
    EXPECT_TRUE (parts.name->hasKeyboardFocus (false));
    EXPECT_EQ (parts.name->getTextToShowWhenEmpty(), "Enter the preset name here");

    // Typed at once, then Return: saved under that name, listed by the browser at once.
    parts.typeAndReturn ("first");
    // The extension is added to the typed name, and the file appears some time after Return, hence
    // the polling.
    ASSERT_EVENTUALLY (userFolder().getChildFile ("first.zip").existsAsFile());
    EXPECT_EQ (session->processor->getPresetName(), "first");

    // The menu is rebuilt first, because the listing is filled by that and not by the save.
    editor.buildPresetBrowserMenu (session->processor->presetFolder.toString(), {});
    EXPECT_EQ (editor.getPresetListing().paths, juce::StringArray (userFolder().getChildFile ("first.zip").getFullPathName()));
}

TEST_F (FreshInstallPresets, NamesWithAFolderPartMakeSubFoldersButNeverLeadOut)
{
    auto session = openWithPresetFolder (defaultPresetPath);
    auto& editor = *session->editor;
    const auto elsewhere = home / "elsewhere";

    // The order matters: the first row saves "P1", and the refused rows then expect that name to
    // be still current. All refused targets would land inside `home`, so a stray file would show
    // up in its contents.
    const struct
    {
        juce::String typed;
        const char* written;  // relative to the user folder; nullptr: refused
    } cases[] = {
        { "Sub/P1", "Sub/P1.zip" },
        { "../escape", nullptr },
        { "Sub/../../x", nullptr },
        { elsewhere.getChildFile ("abs").getFullPathName(), nullptr },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.typed);
        // Clears the message of the previous row, so that a message found below belongs to this
        // one.
        editor.closeMessageWindow();
        const auto before = home.contents();
        const auto currentBefore = session->processor->currentPresetFile;

        editor.savePreset (true);
        auto* dialog = editor.getSaveDialog().getDialogBox();
        ASSERT_NE (dialog, nullptr);
        DialogParts parts (*dialog);
        ASSERT_TRUE (parts.complete());
        parts.typeAndReturn (c.typed);
        ASSERT_EVENTUALLY (editor.getSaveDialog().getDialogBox() == nullptr);

        if (c.written != nullptr)
        {
            EXPECT_TRUE (userFolder().getChildFile (c.written).existsAsFile());
            EXPECT_EQ (editor.getMessageWindow(), nullptr);
            continue;
        }

        ASSERT_NE (editor.getMessageWindow(), nullptr);
        EXPECT_EQ (editor.getMessageWindow()->text, "Folder permission denied.");
        // Refusing must come before any folder is created: even an empty "Sub" or "elsewhere"
        // would change the listing.
        EXPECT_EQ (home.contents(), before);
        EXPECT_EQ (session->processor->currentPresetFile, currentBefore);
        EXPECT_EQ (session->processor->getPresetName(), "P1");
    }
}

TEST_F (FreshInstallPresets, BothDialogsFitTheEditorAtEveryScale)
{
    auto session = openWithPresetFolder (defaultPresetPath);
    auto& editor = *session->editor;
    nqrender::ShownOffscreen window (editor);

    // The dialog is fetched through a function, after the command has run. The lambdas spell out
    // the reference as their return type, because a deduced type would drop it and ask for a copy.
    const struct
    {
        const char* what;
        int command;
        std::function<InEditorFileDialog&()> dialog;
        const char* hint;
    } dialogs[] = {
        { "save as", 100000002, [&]() -> InEditorFileDialog& { return editor.getSaveDialog(); }, "Enter the preset name here" },
        { "preset folder", 100000006, [&]() -> InEditorFileDialog& { return editor.getPresetFolderDialog(); },
          "Select a folder, or leave empty for the one shown" },
    };

    for (const auto& d : dialogs)
    {
        // The editor measures 1000 x 398 at 100 %, so it runs from 500 x 199 at 50 % to 4000 x
        // 1592 at 400 %.
        for (int percent = 50; percent <= 400; percent += 10)
        {
            SCOPED_TRACE (juce::String (d.what) + " at " + juce::String (percent) + " %");
            const float scale = (float) percent / 100.0f;

            // Opened at this size, and opened at 100 % and then resized: both fit.
            for (const bool resizedWhileOpen : { false, true })
            {
                // In the first round this already sets the final size and the later `setSize`
                // changes nothing. In the second the dialog opens at 1000 x 398 and has to follow
                // the resize.
                editor.setSize ((int) (1000 * (resizedWhileOpen ? 1.0f : scale)), (int) (398 * (resizedWhileOpen ? 1.0f : scale)));
                editor.handleMenuCommand (d.command);
                editor.setSize ((int) (1000 * scale), (int) (398 * scale));

                auto* box = d.dialog().getDialogBox();
                ASSERT_NE (box, nullptr);
                DialogParts parts (*box);
                ASSERT_TRUE (parts.complete());
                const auto bounds = editor.getLocalBounds();

                EXPECT_TRUE (bounds.contains (areaInEditor (editor, *box))) << areaInEditor (editor, *box).toString();

                // The casts give the list one common element type, which the initializer list
                // needs.
                for (auto* part : { (juce::Component*) parts.list, (juce::Component*) parts.name, (juce::Component*) parts.confirm,
                                    (juce::Component*) parts.cancel })
                {
                    // True only if every parent is visible too and the editor is in a window,
                    // which is why it is shown offscreen.
                    EXPECT_TRUE (part->isShowing());
                    EXPECT_FALSE (part->getLocalBounds().isEmpty());
                    EXPECT_TRUE (bounds.contains (areaInEditor (editor, *part))) << areaInEditor (editor, *part).toString();
                }

                // The height is in the list's own units, before the dialog's scaling. At 50 % the
                // editor is only 199 high, so the dialog must shrink as a whole and not squeeze
                // its rows.
                EXPECT_GE (parts.list->getHeight(), 100) << "the list shows several rows";
                EXPECT_EQ (parts.name->getTextToShowWhenEmpty(), d.hint);

                // For a person to look at: the dialog at the menu's 50, 100 and 200 %.
                if (! resizedWhileOpen && (percent == 50 || percent == 100 || percent == 200))
                {
                    // Gives names such as "dialog-save-as-50.png", one for each dialog and size,
                    // so no picture overwrites another.
                    const auto name = juce::String ("dialog-") + (d.command == 100000002 ? "save-as-" : "preset-folder-")
                                      + juce::String (percent) + ".png";
                    EXPECT_TRUE (nqrender::writePng (session->render(), juce::File (NQ_SCREENSHOT_DIR).getChildFile (name)));
                }
                // Closed each time so that the next round opens a new dialog at its own starting
                // size.
                d.dialog().close();
            }
        }
    }
}

TEST_F (FreshInstallPresets, ThePresetFolderDialogStoresTheChosenFolderAndMakesItsUserFolder)
{
    auto session = openWithPresetFolder (defaultPresetPath);
    auto& editor = *session->editor;
    const auto chosen = home / "mine";
    chosen.createDirectory();

    editor.handleMenuCommand (100000006);
    auto* box = editor.getPresetFolderDialog().getDialogBox();
    ASSERT_NE (box, nullptr);
    DialogParts parts (*box);
    ASSERT_TRUE (parts.complete());
    // The dialog starts one level above the current preset folder, so that folder can be seen as
    // an entry.
    EXPECT_EQ (parts.browser->getRoot(), presetFolder().getParentDirectory());

    // Browses to the folder and leaves the name empty, which selects the folder shown.
    parts.browser->setRoot (chosen);
    parts.name->setText ({}, true);
    parts.confirm->triggerClick();
    // A triggered click is delivered through the message loop, so the new path is polled for.
    ASSERT_EVENTUALLY (session->processor->presetFolder.toString() == chosen.getFullPathName());
    EXPECT_TRUE (chosen.getChildFile ("User").isDirectory());
    // The choice also has to reach the settings file, or it would be lost with this processor.
    EXPECT_EQ (settingsfile::read()["presetLocation"], chosen.getFullPathName());
}
