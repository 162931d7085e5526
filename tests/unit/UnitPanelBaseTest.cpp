// The unit panel base: the header geometry and the unit preset menu with its preset files.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"
#include "support/SettingsFile.h"

#include "gui/editor/NqOverWritePresetWndw.h"

#include <vector>

namespace
{
// Checks the panel base in two parts: the rectangles that layoutHeader works out from size and
// toggles, and the preset menu with the files behind it. The layout tests use a bare base without
// an editor. The preset tests open a full editor on a temporary folder, build the menu, pass an
// item id to the panel and then look at files, unit tree and current preset. Choosers and the file
// manager are replaced by callbacks that record the request, so a test answers a chooser by
// calling its completion. The overwrite question is a real call-out box and is answered by
// clicking its buttons.
struct LaidOutBase
{
    // The toggles are set before layoutHeader runs because it reads them; they are set without
    // notification, so the explicit call at the end is what lays out the final state.
    LaidOutBase (int w, int h, bool lowerPane = true, bool smallLowerPane = true)
    {
        base.lowerPaneButton.setToggleState (lowerPane, juce::dontSendNotification);
        base.lowerPaneSizeButton.setToggleState (smallLowerPane, juce::dontSendNotification);
        base.setSize (w, h);
        base.layoutHeader();
    }

    NqCenterUnitPanelBase base { juce::Colour (0xff38bdc5) };
};

// The numbers fit a lower pane of a third of the height: 276 / 3 = 92. The body ends 2 above it
// (276 - 92 - 2 = 182), and lowerArea is the pane inset by 4 on each side: y = 184 + 4 = 188,
// height = 92 - 8 = 84, width = 990 - 15 - 8 = 967.
TEST (UnitPanelBaseLayout, DefaultPanelSizeWithBothLowerPaneTogglesOn)
{
    LaidOutBase laidOut (990, 276);
    const auto& base = laidOut.base;
    EXPECT_EQ (base.headerArea, juce::Rectangle<float> (0.0f, 0.0f, 15.0f, 276.0f));
    EXPECT_EQ (base.sideColumnArea, juce::Rectangle<int> (15, 0, 152, 182));
    EXPECT_EQ (base.bodyArea, juce::Rectangle<int> (167, 0, 823, 182));
    EXPECT_EQ (base.lowerArea, juce::Rectangle<int> (19, 188, 967, 84));
    EXPECT_EQ (base.powerButton.getBounds(), juce::Rectangle<int> (1, 6, 13, 12));
    EXPECT_EQ (base.menuButton.getBounds(), juce::Rectangle<int>());
}

// The small pane takes 300 / 3 = 100, so the body is 198 high; the large one takes half, giving
// 300 - 150 - 2 = 148. Without a lower pane the body gets the full height and lowerArea is reset
// to an empty rectangle.
TEST (UnitPanelBaseLayout, HeightThreeHundredAndTheLargeOrNoLowerPane)
{
    LaidOutBase small (990, 300);
    EXPECT_EQ (small.base.lowerArea.getY(), 204);
    EXPECT_EQ (small.base.bodyArea.getHeight(), 198);

    LaidOutBase half (990, 300, true, false);  // lh = 150
    EXPECT_EQ (half.base.lowerArea, juce::Rectangle<int> (19, 154, 967, 142));
    EXPECT_EQ (half.base.bodyArea.getHeight(), 148);

    LaidOutBase none (990, 300, false);
    EXPECT_EQ (none.base.bodyArea.getHeight(), 300);
    EXPECT_EQ (none.base.lowerArea, juce::Rectangle<int>());
}

// At width 10 the earlier rectangles must survive untouched, so a valid layout is made first to
// have something to compare with. At 11 the layout runs again: the header shrinks to width 0 and
// the body still ends at the panel's right edge.
TEST (UnitPanelBaseLayout, WidthTenLeavesEverythingAndElevenLaysOut)
{
    LaidOutBase laidOut (990, 276);
    auto& base = laidOut.base;
    const auto header = base.headerArea;
    const auto body = base.bodyArea;
    const auto power = base.powerButton.getBounds();

    base.setSize (10, 276);
    base.layoutHeader();
    EXPECT_EQ (base.headerArea, header);
    EXPECT_EQ (base.bodyArea, body);
    EXPECT_EQ (base.powerButton.getBounds(), power);

    base.setSize (11, 276);
    base.layoutHeader();
    EXPECT_EQ (base.headerArea, juce::Rectangle<float> (0.0f, 0.0f, 0.0f, 276.0f));
    EXPECT_EQ (base.bodyArea.getRight(), 11);
}

TEST (UnitPanelBaseLayout, MinimisedHeaderCoversThePanel)
{
    LaidOutBase laidOut (990, 276);
    auto& base = laidOut.base;
    base.minimiseButton.setToggleState (true, juce::dontSendNotification);
    base.layoutHeader();
    EXPECT_EQ (base.headerArea, juce::Rectangle<float> (0.0f, 0.0f, 990.0f, 276.0f));
    EXPECT_EQ (base.powerButton.getBounds(), juce::Rectangle<int> (10, 1, 329, 274));
}

// The menu as text: sub-menus as name[...], items as name=id, ticked ones with a star.
juce::String describe (const juce::PopupMenu& menu)
{
    juce::StringArray parts;

    for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
    {
        const auto& item = items.getItem();

        // A sub-menu is written by recursion and without its own id, so an empty one shows as
        // name[]. Separators are dropped, which means the expected texts say nothing about where
        // they stand.
        if (item.subMenu != nullptr)
            parts.add (item.text + "[" + describe (*item.subMenu) + "]");
        else if (! item.isSeparator)
            parts.add (item.text + (item.isTicked ? "*" : "") + "=" + juce::String (item.itemID));
    }

    return parts.joinIntoString (" ");
}

struct UnitPresets : ::testing::Test
{
    // The members exist before this body runs, so the editor is already open and the folder is set
    // directly on its processor. The two callbacks keep native dialogs and the system's file
    // manager from opening during a test.
    UnitPresets()
    {
        settingsfile::remove();
        folder.createDirectory();
        open.processor->pitchSeqPresetFolder = folder.getFullPathName();
        panel().launchChooser = [this] (const NqCenterUnitPanelBase::ChooserRequest& request) { requests.push_back (request); };
        panel().openFolderInFileManager = [this] (const juce::File& f) { opened.push_back (f); };
    }

    // The editor has to close here, while requests and opened still exist: they are declared after
    // open and so destroyed before it, and the panel's callbacks push into them.
    ~UnitPresets() override
    {
        open.close();
        folder.deleteRecursively();
        settingsfile::remove();
    }

    NqMARLOv3_CenterPitchSeqPanel& panel() { return open.panel(); }

    // Creates missing parent folders, so "x/y/d.pchsq" works in one call. The default text is
    // enough for tests that look at names alone.
    juce::File write (const juce::String& relativePath, const juce::String& text = "<Preset/>")
    {
        auto file = folder.getChildFile (relativePath);
        file.getParentDirectory().createDirectory();
        file.replaceWithText (text);
        return file;
    }

    // The "Preset" sub-menu of a freshly built menu.
    juce::String listing()
    {
        const auto menu = panel().buildPresetMenu();

        for (juce::PopupMenu::MenuItemIterator items (menu); items.next();)
            if (items.getItem().text == "Preset" && items.getItem().subMenu != nullptr)
                return describe (*items.getItem().subMenu);

        return "(no Preset sub-menu)";
    }

    // Builds the menu first, as a user opening it would: that fills presetFiles, through which the
    // ids of preset items are resolved.
    void choose (int id)
    {
        panel().buildPresetMenu();
        panel().handlePresetMenuResult (id);
    }

    // Save as, answered with `typed` in the chooser.
    void saveAs (const juce::File& typed)
    {
        const auto before = requests.size();
        choose (NqCenterUnitPanelBase::saveAsCommand);
        // A failed ASSERT leaves only this helper, not the calling test; it keeps back() from
        // being used on a request that was not made.
        ASSERT_EQ (requests.size(), before + 1);
        requests.back().completion (typed);
    }

    // Finds the question as the content of a visible call-out box among the editor's children.
    // Gives nullptr when there is no such box or its content is of another type.
    NqOverWritePresetWndw* overwriteQuestion()
    {
        for (auto* child : open.editor->getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child); box != nullptr && box->isVisible())
                return dynamic_cast<NqOverWritePresetWndw*> (box->getChildComponent (0));

        return nullptr;
    }

    // The pointer to member chooses the button. Waiting for the box to appear and then to vanish
    // keeps a later call from finding the previous question.
    void answer (juce::TextButton NqOverWritePresetWndw::*button)
    {
        ASSERT_EVENTUALLY (overwriteQuestion() != nullptr);
        clickAndWait (overwriteQuestion()->*button);
        EXPECT_EVENTUALLY (overwriteQuestion() == nullptr);
    }

    OpenEditor open;
    // Picks a name not yet taken in the documents folder, so a preset folder already there is
    // neither listed nor hit by the recursive delete in the destructor.
    juce::File folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                            .getNonexistentChildFile ("Pitch SEQ", {}, false);
    std::vector<NqCenterUnitPanelBase::ChooserRequest> requests;
    std::vector<juce::File> opened;
};

// Sub-folders come before top files, and files are sorted without regard to case: A precedes b
// although b was written first. Ids follow the listing from 1011, and presetFiles has the same
// order, so id 1011 belongs to presetFiles[0]. notes.txt is left out for its extension.
TEST_F (UnitPresets, MenuItemsAndTheListingOfSubFoldersThenTopFiles)
{
    write ("b.pchsq");
    write ("A.pchsq");
    write ("x/c.pchsq");
    write ("x/notes.txt");

    const auto menu = panel().buildPresetMenu();
    EXPECT_EQ (describe (menu), "Preset[x[c=1011] A=1012 b=1013] Save=1000 Save as...=1001 Initialize=1004 "
                                "Open Preset Folder=1002 Set Preset Folder=1003");
    EXPECT_EQ (panel().presetExtension, ".pchsq");
    EXPECT_EQ (panel().presetFiles[0], folder.getChildFile ("x/c.pchsq").getFullPathName());
}

// Nested folders are flattened: y lies inside x but appears beside it. A dot file inside a visible
// folder is listed, whereas a dot file at the top and the whole .hidden folder are not. An empty
// folder keeps an empty sub-menu and uses up no id.
TEST_F (UnitPresets, NestedEmptyAndHiddenFoldersAndFiles)
{
    write ("A.pchsq");
    write ("x/c.pchsq");
    write ("x/y/d.pchsq");
    write ("x/.h.pchsq");
    write (".top.pchsq");
    write (".hidden/e.pchsq");
    folder.getChildFile ("empty").createDirectory();

    EXPECT_EQ (listing(), "empty[] x[.h=1011 c=1012] y[d=1013] A=1014");
}

TEST_F (UnitPresets, LoadingTicksTheItemAndAppliesThePreset)
{
    open.setUnitValue ("p1m11_pch1", 5);
    // The folder x does not exist yet; saving has to create it.
    saveAs (folder.getChildFile ("x/c"));
    ASSERT_TRUE (folder.getChildFile ("x/c.pchsq").existsAsFile());
    write ("A.pchsq");

    // Initialize sets the step back to 0 and clears the current preset, so the next listing has no
    // tick and the later value of 5 can come only from the file.
    panel().handlePresetMenuResult (NqCenterUnitPanelBase::initialiseCommand);
    EXPECT_EQ ((int) open.unitTree()["p1m11_pch1"], 0);
    EXPECT_EQ (listing(), "x[c=1011] A=1012");

    panel().handlePresetMenuResult (1011);
    // The tree and the panel may follow the load with a delay, hence the wait. Pitch 5 is five
    // semitones above C, shown as F.
    EXPECT_EVENTUALLY ((int) open.unitTree()["p1m11_pch1"] == 5 && panel().getStep (0).noteLabel.getText() == "F");
    EXPECT_EQ (listing(), "x[c*=1011] A=1012");
}

TEST_F (UnitPresets, SaveWithoutACurrentPresetAsksForANameAndThenOffersToOverwrite)
{
    choose (NqCenterUnitPanelBase::saveCommand);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].title, "save preset as...");
    EXPECT_EQ (requests[0].start, folder);
    EXPECT_EQ (requests[0].pattern, "*.pchsq");
    EXPECT_NE (requests[0].flags & juce::FileBrowserComponent::saveMode, 0);
    EXPECT_NE (requests[0].flags & juce::FileBrowserComponent::warnAboutOverwriting, 0);

    // The completion is called directly and saves before it returns, so the file can be checked
    // without waiting. The typed name lacks the extension.
    requests[0].completion (folder.getChildFile ("demo"));
    const auto saved = folder.getChildFile ("demo.pchsq");
    ASSERT_TRUE (saved.existsAsFile());
    EXPECT_EQ (panel().currentPresetFile, saved.getFullPathName());
    const auto savedAs = saved.loadFileAsString();
    EXPECT_TRUE (savedAs.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));

    // Save now overwrites, after asking; the same state gives the same file.
    choose (NqCenterUnitPanelBase::saveCommand);
    // The count stays at 1 because a current preset inside the folder leads to the overwrite
    // question instead of a chooser.
    EXPECT_EQ (requests.size(), 1u);
    answer (&NqOverWritePresetWndw::overwriteButton);
    EXPECT_EQ (saved.loadFileAsString(), savedAs);

    // Shows that overwriting really writes: with the unit changed, the file must differ from the
    // first save.
    open.setUnitValue ("p1m11_pch1", 9);
    choose (NqCenterUnitPanelBase::saveCommand);
    answer (&NqOverWritePresetWndw::overwriteButton);
    EXPECT_NE (saved.loadFileAsString(), savedAs);
    // Overwriting must leave one file in the folder, with no backup or temporary file beside it.
    EXPECT_EQ (folder.findChildFiles (juce::File::findFiles, false, "*", juce::File::FollowSymlinks::no).size(), 1);

    // "Save as new" asks for a name instead.
    choose (NqCenterUnitPanelBase::saveCommand);
    answer (&NqOverWritePresetWndw::saveAsNewButton);
    EXPECT_EQ (requests.size(), 2u);
}

TEST_F (UnitPresets, SaveAsIntoAnotherFolderOrAfterInitializeAsksForANameAgain)
{
    // Lies beside the preset folder, not in it, so the fixture's clean-up does not reach it and
    // the test deletes it itself.
    const auto elsewhere = folder.getSiblingFile (folder.getFileName() + " elsewhere");
    saveAs (elsewhere.getChildFile ("away"));
    EXPECT_TRUE (elsewhere.getChildFile ("away.pchsq").existsAsFile());

    // The current preset is outside the preset folder, so Save opens a chooser: one request from
    // Save as, one from Save.
    choose (NqCenterUnitPanelBase::saveCommand);
    EXPECT_EQ (requests.size(), 2u);
    EXPECT_EQ (overwriteQuestion(), nullptr);

    saveAs (folder.getChildFile ("here"));
    panel().handlePresetMenuResult (NqCenterUnitPanelBase::initialiseCommand);
    EXPECT_TRUE (panel().currentPresetFile.isEmpty());
    choose (NqCenterUnitPanelBase::saveCommand);
    // Four requests: the two above, the Save as for "here", and this Save, which has no current
    // preset after Initialize.
    EXPECT_EQ (requests.size(), 4u);
    elsewhere.deleteRecursively();
}

TEST_F (UnitPresets, SaveAsAppendsTheExtensionUnlessItIsThere)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };

    // The extension is compared without regard to case, so demo.PCHSQ stays as typed. Other
    // endings count as part of the name: demo.xml becomes demo.xml.pchsq.
    for (const auto& c : { Case { "demo", "demo.pchsq" }, Case { "demo.PCHSQ", "demo.PCHSQ" },
                           Case { "demo.xml", "demo.xml.pchsq" }, Case { "demo.txt", "demo.txt.pchsq" } })
    {
        saveAs (folder.getChildFile (c.typed));
        EXPECT_TRUE (folder.getChildFile (c.written).existsAsFile()) << c.typed;
        EXPECT_EQ (panel().currentPresetFile, folder.getChildFile (c.written).getFullPathName());
        // Where file names ignore case, demo.pchsq and demo.PCHSQ are the same file; leaving the
        // first would make the second save ask about overwriting.
        folder.getChildFile (c.written).deleteFile();
    }
}

// The chooser's own warning looks at the typed "demo", which does not exist, so the panel has to
// ask once the name has become demo.pchsq. Until that is answered with overwrite, the existing
// file keeps its text.
TEST_F (UnitPresets, SaveAsAppendingTheExtensionNoLongerReplacesAnExistingPresetUnasked)
{
    const juce::String earlier ("<Preset><mainparams/></Preset>");
    const auto existing = write ("demo.pchsq", earlier);

    saveAs (folder.getChildFile ("demo"));
    EXPECT_EQ (existing.loadFileAsString(), earlier);
    // Choosing a new name leads to a second chooser request rather than a write. Answering that
    // with the same name brings the question up again.
    answer (&NqOverWritePresetWndw::saveAsNewButton);
    EXPECT_EQ (existing.loadFileAsString(), earlier);
    ASSERT_EQ (requests.size(), 2u);

    requests.back().completion (folder.getChildFile ("demo"));
    answer (&NqOverWritePresetWndw::overwriteButton);
    EXPECT_NE (existing.loadFileAsString(), earlier);
    EXPECT_EQ (panel().currentPresetFile, existing.getFullPathName());
}

TEST_F (UnitPresets, OverwriteAnsweredAfterTheEditorClosedWritesNothing)
{
    saveAs (folder.getChildFile ("kept"));
    const auto saved = folder.getChildFile ("kept.pchsq");
    const auto content = saved.loadFileAsString();
    choose (NqCenterUnitPanelBase::saveCommand);
    ASSERT_EVENTUALLY (overwriteQuestion() != nullptr);
    auto* question = overwriteQuestion();

    // Changes the unit so that a late save would give different content; without this an unwanted
    // write of the same state would go unnoticed.
    open.setUnitValue ("p1m11_pch1", 11);
    open.close();
    question->overwriteButton.onClick();
    pumpMessages (20); // time for a save that must not come
    EXPECT_EQ (saved.loadFileAsString(), content);
}

TEST_F (UnitPresets, OpenPresetFolderOpensOnlyAnExistingFolder)
{
    choose (NqCenterUnitPanelBase::openFolderCommand);
    ASSERT_EQ (opened.size(), 1u);
    EXPECT_EQ (opened[0], folder);

    // Tries a file instead of a folder, a missing folder, a relative path and an empty one. None
    // may reach the callback, so the count stays at 1 from the valid call above.
    for (const auto& path : { write ("program.pchsq").getFullPathName(), folder.getChildFile ("missing").getFullPathName(),
                              juce::String ("relative/folder"), juce::String() })
    {
        open.processor->pitchSeqPresetFolder = path;
        choose (NqCenterUnitPanelBase::openFolderCommand);
        EXPECT_EQ (opened.size(), 1u) << path;
    }
}

TEST_F (UnitPresets, SetPresetFolderStoresTheChosenFolderInTheSettings)
{
    const auto other = folder.getChildFile ("other");
    other.createDirectory();

    choose (NqCenterUnitPanelBase::setFolderCommand);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].title, "Select Preset Folder");
    EXPECT_NE (requests[0].flags & juce::FileBrowserComponent::canSelectDirectories, 0);

    // An empty File is what a cancelled chooser delivers; the folder must then stay as it was. The
    // same request is answered a second time below with a real folder.
    requests[0].completion (juce::File());
    EXPECT_EQ (open.processor->pitchSeqPresetFolder, folder.getFullPathName());

    requests[0].completion (other);
    EXPECT_EQ (open.processor->pitchSeqPresetFolder, other.getFullPathName());
    EXPECT_EQ (settingsfile::read()["preset_pchseq"], other.getFullPathName());
}

TEST_F (UnitPresets, UnreadableOrForeignPresetFilesChangeNothing)
{
    // A well-formed preset, but built for unit kind 1, while the panel under test shows kind 0.
    juce::ValueTree otherKind ("Preset");
    open.processor->buildUnitPresetTree (otherKind, 1, 0);

    // A preset of this very unit, its values other than below, under a root that is no unit
    // preset's: any XML was taken as one.
    juce::ValueTree otherRoot ("Preset");
    open.processor->buildUnitPresetTree (otherRoot, 0, 0);
    auto otherRootXml = otherRoot.createXml();
    otherRootXml->setTagName ("Nothing");

    const juce::String deep = juce::String::repeatedString ("<a>", 20000) + juce::String::repeatedString ("</a>", 20000);
    const juce::String huge = "<Preset>" + juce::String::repeatedString (" ", 5 * 1024 * 1024) + "</Preset>";
    // The leading digits make the menu's sort order match the array order, so files[i] has the id
    // firstPresetId + i. With ids from 1011, "3 deep" at index 2 is 1013.
    const std::pair<const char*, juce::String> files[] = {
        { "1 empty.pchsq", {} },
        { "2 text.pchsq", "not XML at all" },
        { "3 deep.pchsq", deep },
        { "4 huge.pchsq", huge },
        { "5 other kind.pchsq", otherKind.createXml()->toString() },
        { "6 doctype.pchsq", "<!DOCTYPE x [<!ENTITY e \"e\">]><Preset><mainparams pch1=\"9\"/></Preset>" },
        { "7 other root.pchsq", otherRootXml->toString() },
    };

    for (const auto& [name, text] : files)
        write (name, text);

    // Sets a value that differs from the one in otherRoot, so loading that preset would be
    // noticed. Storing it as snapshot 0 also puts it into the snapshot tree before the copies are
    // taken.
    open.setUnitValue ("p1m11_pch1", 4);
    open.processor->storeUnitSnapshot (0, 0, 0);
    const auto unitBefore = open.unitTree().createCopy();
    const auto snapshotsBefore = open.processor->snapTree.createCopy();
    const auto currentBefore = panel().currentPresetFile;
    // Called for its side effect: building the menu fills presetFiles, without which the ids below
    // would lead to no file.
    listing();

    // Not even the current preset changes: a refused file never becomes the one "Save" writes.
    for (int i = 0; i < (int) std::size (files); ++i)
    {
        panel().handlePresetMenuResult (NqCenterUnitPanelBase::firstPresetId + i);
        EXPECT_TRUE (open.unitTree().isEquivalentTo (unitBefore)) << files[i].first;
        EXPECT_TRUE (open.processor->snapTree.isEquivalentTo (snapshotsBefore)) << files[i].first;
        EXPECT_EQ (panel().currentPresetFile, currentBefore) << files[i].first;
    }
}

// The file has no snapshots or modulators and an octave of 77. It must still load and become the
// current preset, with the step's pitch and octave selector left within their ranges.
TEST_F (UnitPresets, PresetWithoutSnapshotsOrModulatorsLoadsWithoutFailing)
{
    write ("bare.pchsq", "<Preset><mainparams pch1=\"9\" oct1=\"77\"/></Preset>");
    open.setUnitValue ("p1m11_pch1", 4);
    listing();
    panel().handlePresetMenuResult (NqCenterUnitPanelBase::firstPresetId);
    EXPECT_EVENTUALLY (panel().currentPresetFile == folder.getChildFile ("bare.pchsq").getFullPathName());

    auto& step = panel().getStep (0);
    // Checks ranges, not exact values: the pitch may be 0 to 12 inclusive, the octave index 0 to
    // numButtons - 1, so 77 must not arrive as an index.
    EXPECT_TRUE (juce::isPositiveAndNotGreaterThan ((int) open.unitTree()["p1m11_pch1"], 12));
    EXPECT_TRUE (juce::isPositiveAndBelow (step.octaveSelector.getSelectedIndex(), CenterOctButton::numButtons));
    EXPECT_EQ (panel().currentPresetFile, folder.getChildFile ("bare.pchsq").getFullPathName());
}

TEST_F (UnitPresets, PresetFolderThatIsAFileMissingOrFullOfLinks)
{
    write ("x/c.pchsq");
    // Both links point back to the preset folder. A walk that followed them would list c again and
    // again without end, so neither may show up in the listing.
    folder.createSymbolicLink (folder.getChildFile ("loop"), true);
    folder.createSymbolicLink (folder.getChildFile ("x/back"), true);
    EXPECT_EQ (listing(), "x[c=1011]");

    for (const auto& path : { folder.getChildFile ("x/c.pchsq").getFullPathName(), folder.getChildFile ("gone").getFullPathName() })
    {
        open.processor->pitchSeqPresetFolder = path;
        // An empty text means that the Preset sub-menu exists but has no items; a missing sub-menu
        // would give the fallback text of listing(). With such a path, Save as makes no chooser
        // request either.
        EXPECT_EQ (listing(), "");
        choose (NqCenterUnitPanelBase::saveAsCommand);
        EXPECT_TRUE (requests.empty());
    }
}
} // namespace
