// The side-panel preset base through a small panel that keeps one number as its preset.
#include "support/EditorTestSupport.h"
#include "support/GuiTestSupport.h"

#include "gui/editor/NqOverWritePresetWndw.h"
#include "gui/pitch/EffectUnitPanelBae.h"

#include <vector>

namespace
{
// Leaves createPresetXml to the base class, so the base's default document can be tested on it,
// and records each hook call for the tests to read back.
struct NumberPanel : EffectUnitPanelBae
{
    NumberPanel() { presetExtension = ".num"; }

    void initialisePreset() override { number = 0; }
    void loadPresetFromTree (juce::ValueTree preset, juce::String name) override
    {
        // A preset without "n" gives a void var, which reads as 0.
        number = preset["n"];
        loaded.add (name);
    }
    // Keeps the folder as it stands when the hook runs, which shows that presetFolder was already
    // changed by then.
    void storePresetFolder() override { storedFolders.add (presetFolder); }
    void saveTargetUnavailable() override { ++unavailableTargets; }
    void presetFolderUnavailable() override { ++unavailableFolders; }

    int number = 0;
    juce::StringArray loaded, storedFolders;
    int unavailableTargets = 0, unavailableFolders = 0;
};

// Writes the same "n" that loadPresetFromTree reads, so a number survives a save and a load.
struct NumberPanelWithDocument : NumberPanel
{
    juce::XmlElement createPresetXml (juce::String) override
    {
        juce::XmlElement document ("NUM");
        document.setAttribute ("n", number);
        return document;
    }
};

struct SidePanelPresets : ::testing::Test
{
    SidePanelPresets()
    {
        // getNonexistentChildFile only picks an unused name; the folder itself has to be made
        // here.
        folder.createDirectory();
        open.editor->addAndMakeVisible (panel);
        panel.setBounds (10, 10, 100, 40);
        panel.presetFolder = folder.getFullPathName();
        // No real dialog opens: the request is kept, and a test plays the user's answer by calling
        // its completion with a file.
        panel.launchChooser = [this] (const PresetChooserRequest& request) { requests.push_back (request); };
        panel.openFolderInFileManager = [this] (const juce::File& f) { opened.push_back (f); };
    }

    ~SidePanelPresets() override { folder.deleteRecursively(); }

    juce::File write (const juce::String& name, int n)
    {
        auto file = folder.getChildFile (name);
        // The name may hold a subfolder, as "sub/x.num" does, and that has to exist before the
        // file is written.
        file.getParentDirectory().createDirectory();
        file.replaceWithText ("<NUM n=\"" + juce::String (n) + "\"/>");
        return file;
    }

    // Finds the question as the content of the first visible call-out box among the editor's
    // children; null when there is no such box or it holds something else.
    NqOverWritePresetWndw* overwriteQuestion()
    {
        for (auto* child : open.editor->getChildren())
            if (auto* box = dynamic_cast<juce::CallOutBox*> (child); box != nullptr && box->isVisible())
                return dynamic_cast<NqOverWritePresetWndw*> (box->getChildComponent (0));

        return nullptr;
    }

    // Declared before the panel, so the panel is destroyed first, while the editor it was added to
    // still exists.
    OpenEditor open;
    NumberPanelWithDocument panel;
    juce::File folder = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory)
                            .getNonexistentChildFile ("Scale", {}, false);
    std::vector<PresetChooserRequest> requests;
    std::vector<juce::File> opened;
};
} // namespace

TEST_F (SidePanelPresets, NextAndPreviousOverTheListing)
{
    const auto a = write ("a.num", 1), b = write ("b.num", 2), c = write ("c.num", 3);
    // Must stay out of the listing: sorted after c.num, it would make "previous" from no preset
    // load 9 instead of 3.
    write ("other.txt", 9);

    struct Case
    {
        juce::String current, storedName;
        bool next;
        int loaded;
    };

    // Both directions wrap: previous from a gives 3, next from c gives 1. With no current file the
    // stored name sets the place, so "b" leads to 3 or 1, while "B" matches nothing and next
    // starts at the first file. A current file that is gone gives 1 either way.
    for (const auto& k : { Case { {}, {}, true, 1 }, Case { {}, {}, false, 3 }, Case { a.getFullPathName(), {}, false, 3 },
                           Case { c.getFullPathName(), {}, true, 1 }, Case { b.getFullPathName(), {}, true, 3 },
                           Case { folder.getChildFile ("gone.num").getFullPathName(), {}, true, 1 },
                           Case { folder.getChildFile ("gone.num").getFullPathName(), {}, false, 1 },
                           Case { {}, "b", true, 3 }, Case { {}, "b", false, 1 }, Case { {}, "B", true, 1 } })
    {
        // Set anew for each case, because a load makes the loaded file current.
        panel.currentPresetFile = k.current;
        panel.loadAdjacentPreset (k.next, k.storedName);
        EXPECT_EQ (panel.number, k.loaded) << k.current << " " << k.storedName << " " << (int) k.next;
    }

    // One listed preset and none current: previous loads it.
    b.deleteFile();
    c.deleteFile();
    panel.currentPresetFile.clear();
    // Cleared so that the 1 below can only come from a fresh load. The menu is not rebuilt after
    // the deletions, so loadAdjacentPreset has to list the folder itself.
    panel.number = 0;
    panel.loadAdjacentPreset (false, {});
    EXPECT_EQ (panel.number, 1);
    EXPECT_EQ (panel.currentPresetFile, a.getFullPathName());
}

TEST_F (SidePanelPresets, MenuIdsStartAtTheFirstListedFileAndInitializeNeverLoads)
{
    write ("sub/x.num", 5);
    write ("a.num", 1);
    panel.buildPresetMenu();
    ASSERT_EQ (panel.presetFiles.size(), 2);

    panel.handlePresetMenuResult (EffectUnitPanelBae::initialiseCommand, &panel);
    EXPECT_EQ (panel.number, 0);
    EXPECT_TRUE (panel.loaded.isEmpty());

    // This id falls on the file in the subfolder; the name handed to the panel has neither folder
    // nor extension.
    panel.handlePresetMenuResult (1005, &panel);
    EXPECT_EQ (panel.number, 5);
    EXPECT_EQ (panel.loaded, juce::StringArray ("x"));

    // With two files listed and 1005 being one of them, 1007 is past the last. 0 is what a JUCE
    // menu returns when it is dismissed without a choice.
    panel.handlePresetMenuResult (1007, &panel);
    panel.handlePresetMenuResult (0, &panel);
    EXPECT_EQ (panel.loaded.size(), 1);

    // Initialize keeps the current preset: Save still offers to overwrite it.
    panel.handlePresetMenuResult (EffectUnitPanelBae::initialiseCommand, &panel);
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveCommand, &panel);
    EXPECT_NE (overwriteQuestion(), nullptr);
    EXPECT_TRUE (requests.empty());
}

TEST_F (SidePanelPresets, SaveAsDoesNotMakeTheFileCurrentAndSaveOverwritesAfterAsking)
{
    panel.number = 7;
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveCommand, &panel);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].title, "save preset as...");
    EXPECT_EQ (requests[0].pattern, "*.num");
    // The answer has no extension; the panel adds ".num" before writing.
    requests[0].completion (folder.getChildFile ("demo"));

    const auto demo = folder.getChildFile ("demo.num");
    ASSERT_TRUE (demo.existsAsFile());
    EXPECT_TRUE (panel.currentPresetFile.isEmpty());

    panel.buildPresetMenu();
    // Still without a current preset, Save asks for a file name a second time.
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveCommand, &panel);
    EXPECT_EQ (requests.size(), 2u);

    // The menu was rebuilt after the save, so its first id now means demo.num, and loading it is
    // what makes it current.
    panel.handlePresetMenuResult (EffectUnitPanelBae::firstPresetId, &panel);
    EXPECT_EQ (panel.currentPresetFile, demo.getFullPathName());
    // Changed after the load, which had set it back to the saved 7.
    panel.number = 8;
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveCommand, &panel);
    ASSERT_EVENTUALLY (overwriteQuestion() != nullptr);
    auto* question = overwriteQuestion();
    // triggerClick only posts the click, so the file is rewritten once messages have run; hence
    // the waiting check.
    question->overwriteButton.triggerClick();
    EXPECT_EVENTUALLY (demo.loadFileAsString().contains ("n=\"8\""));
    EXPECT_TRUE (demo.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
}

TEST_F (SidePanelPresets, SaveAsAppendingTheExtensionAsksBeforeReplacingAnExistingFile)
{
    const auto existing = write ("demo.num", 1);
    panel.number = 4;
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveAsCommand, &panel);
    ASSERT_EQ (requests.size(), 1u);
    // "demo" itself does not exist, but "demo.num" does, so the check for an existing file has to
    // come after the extension is added. Until the answer, the file keeps its 1.
    requests[0].completion (folder.getChildFile ("demo"));
    EXPECT_TRUE (existing.loadFileAsString().contains ("n=\"1\""));

    ASSERT_EVENTUALLY (overwriteQuestion() != nullptr);
    auto* question = overwriteQuestion();
    question->overwriteButton.triggerClick();
    EXPECT_EVENTUALLY (existing.loadFileAsString().contains ("n=\"4\""));
    EXPECT_TRUE (panel.currentPresetFile.isEmpty());
}

TEST_F (SidePanelPresets, FolderChoiceAcceptsOnlyExistingFolders)
{
    panel.handlePresetMenuResult (EffectUnitPanelBae::setFolderCommand, &panel);
    ASSERT_EQ (requests.size(), 1u);
    EXPECT_EQ (requests[0].title, "Select Preset Folder");
    EXPECT_EQ (requests[0].start, folder.getParentDirectory());

    const auto other = folder.getChildFile ("other");
    other.createDirectory();

    // An empty file, a plain file and a missing folder are each refused without storing anything.
    for (const auto& chosen : { juce::File(), write ("file.num", 1), folder.getChildFile ("missing") })
        requests[0].completion (chosen);

    EXPECT_TRUE (panel.storedFolders.isEmpty());
    requests[0].completion (other);
    EXPECT_EQ (panel.storedFolders, juce::StringArray (other.getFullPathName()));
    EXPECT_EQ (panel.presetFolder, other.getFullPathName());

    panel.handlePresetMenuResult (EffectUnitPanelBae::openFolderCommand, &panel);
    ASSERT_EQ (opened.size(), 1u);
    EXPECT_EQ (opened[0], other);
}

TEST_F (SidePanelPresets, MissingFolderOrUnwritableTargetCallTheFailureHooks)
{
    // A folder that is missing and one that is not set each count once, and neither gets as far as
    // the chooser.
    panel.presetFolder = folder.getChildFile ("missing").getFullPathName();
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveAsCommand, &panel);
    panel.presetFolder.clear();
    panel.handlePresetMenuResult (EffectUnitPanelBae::saveAsCommand, &panel);
    EXPECT_EQ (panel.unavailableFolders, 2);
    EXPECT_TRUE (requests.empty());
    EXPECT_TRUE (panel.buildPresetMenu().getNumItems() == 0);

   #if ! JUCE_WINDOWS
    // A folder nobody may write into, root included.
    const juce::File unwritable ("/proc/x.num");
    // Set directly, since a file that does not exist could not become current by loading.
    panel.currentPresetFile = unwritable.getFullPathName();
    panel.savePreset (EffectUnitPanelBae::saveCommand);
    EXPECT_EQ (panel.unavailableTargets, 1);
    EXPECT_FALSE (unwritable.exists());
   #endif
}

TEST_F (SidePanelPresets, UnreadableFilesBecomeCurrentButLoadNothing)
{
    write ("bad.num", 0);
    folder.getChildFile ("bad.num").replaceWithText ("not XML");
    panel.buildPresetMenu();
    panel.number = 3;
    // The file exists, so it becomes current although parsing fails and the number stays 3.
    panel.loadPresetAt (0);
    EXPECT_EQ (panel.number, 3);
    EXPECT_EQ (panel.currentPresetFile, folder.getChildFile ("bad.num").getFullPathName());

    folder.getChildFile ("bad.num").deleteFile();
    panel.currentPresetFile.clear();
    // Index 0 still names the deleted file because the menu was not rebuilt; a missing file,
    // unlike an unreadable one, does not become current.
    panel.loadPresetAt (0);
    EXPECT_TRUE (panel.currentPresetFile.isEmpty());
}

TEST (SidePanelDefaultDocument, IsAnEmptyElementNamedAfterThePresetThatReadsBack)
{
    NumberPanel panel;

    // XML names can hold no space, start with no digit and not be empty, so "my scale" becomes
    // "my_scale", "7th" gets a leading underscore and "" becomes "_".
    for (const auto& [name, tag] : { std::pair<const char*, const char*> { "Minor", "Minor" },
                                     { "my scale", "my_scale" }, { "7th", "_7th" }, { "", "_" } })
    {
        const auto document = panel.createPresetXml (name);
        EXPECT_EQ (document.getTagName(), tag) << name;
        EXPECT_EQ (document.getNumAttributes() + document.getNumChildElements(), 0);
        EXPECT_NE (juce::parseXML (document.toString()), nullptr) << name;
    }
}
