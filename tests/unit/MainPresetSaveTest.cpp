/*
 * Saves the state of a whole processor into a temporary folder and checks the decision taken, the
 * files on disk and the processor's own record of its current preset. completeSaveAs first decides
 * on a step and writes when that step is save; askOverwrite instead hands back a target, which
 * saveMainPresetAs can write later. saveOverCurrentPreset writes to a given archive without a
 * question. Each test has its own folder and processor, and where a value must be shown to come
 * from disk, a second processor loads the archive.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/MainPresetFiles.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using presetfiles::SaveAsStep;
using presetfiles::SaveOutcome;

namespace
{
constexpr int swingIndex = 3;  // "p0_swing"

// The name of the archive's only entry; empty when it is not a one-entry archive.
juce::String entryNameOf (const juce::File& archive)
{
    juce::ZipFile zip (archive);
    // A file that is no zip archive has no entries either, so it gives the empty string and cannot
    // match an expected entry name.
    return zip.getNumEntries() == 1 ? zip.getEntry (0)->filename : juce::String();
}

juce::String stateText (NqMarlov3AudioProcessor& processor)
{
    // The state as one text, so that a single comparison also covers tree properties that are not
    // read through a parameter.
    return processor.createStateXml ({}).toString();
}

// One row of the save-as table. Fields that do not apply to the row's step hold empty strings, and
// the loop below skips those it cannot check.
struct SaveAsCase
{
    const char* what;
    std::vector<const char*> existing;  // files there before
    const char* chosen;                 // relative to the folder; nullptr: cancelled
    SaveAsStep step;
    // The file the question is about. It can differ from the archive to be written: typing
    // "notes.txt" asks about notes.txt, but the target is notes.txt.zip.
    const char* existingFileName;       // askOverwrite
    const char* archive;                // save, askOverwrite: relative to the folder
    const char* entryName;              // save
    const char* presetName;             // save
    // Compared in order with the folder's contents, so a folder must stand before what it holds.
    std::vector<const char*> after;     // every file and folder afterwards
};

// The typed name loses its .zip endings and a .nqkelvo ending in either case, and what is left
// names the archive and the preset. For example "x.NQKELVO" gives x.zip and the preset "x", while
// the entry keeps the typed "x.NQKELVO"; a name without that ending gets a lower-case one. An
// existing .zip chosen by its full name is replaced at once, but a name that only leads to an
// existing archive asks first. "?*.zip" loses all its characters and counts as cancelled.
const std::vector<SaveAsCase> saveAsCases {
    { "plain name", {}, "My Preset", SaveAsStep::save, "", "My Preset.zip", "My Preset.nqkelvo", "My Preset", { "My Preset.zip" } },
    { "name with .zip", {}, "My Preset.zip", SaveAsStep::save, "", "My Preset.zip", "My Preset.nqkelvo", "My Preset", { "My Preset.zip" } },
    { "name ending in .NQKELVO", {}, "x.NQKELVO", SaveAsStep::save, "", "x.zip", "x.NQKELVO", "x", { "x.zip" } },
    { "existing archive chosen", { "My Preset.zip" }, "My Preset.zip", SaveAsStep::save, "", "My Preset.zip",
      "My Preset.nqkelvo", "My Preset", { "My Preset.zip" } },
    { "name typed while its archive exists", { "My Preset.zip" }, "My Preset", SaveAsStep::askOverwrite, "My Preset.zip",
      "My Preset.zip", "", "", { "My Preset.zip" } },
    { ".NQKELVO typed while its archive exists", { "x.zip" }, "x.NQKELVO", SaveAsStep::askOverwrite, "x.zip", "x.zip", "", "",
      { "x.zip" } },
    { "existing non-zip file typed", { "notes.txt" }, "notes.txt", SaveAsStep::askOverwrite, "notes.txt", "notes.txt.zip", "",
      "", { "notes.txt" } },
    { "every .zip of the name goes", {}, "a.zip.zip", SaveAsStep::save, "", "a.zip", "a.nqkelvo", "a", { "a.zip" } },
    { "folder names stay as they are", { "kit.zip@home/keep" }, "kit.zip@home/Beat.zip", SaveAsStep::save, "",
      "kit.zip@home/Beat.zip", "Beat.nqkelvo", "Beat", { "kit.zip@home", "kit.zip@home/Beat.zip", "kit.zip@home/keep" } },
    { "characters a path may not hold", {}, "a:b?c\"d", SaveAsStep::save, "", "abcd.zip", "abcd.nqkelvo", "abcd", { "abcd.zip" } },
    { "missing folders are created", {}, "new/deeper/P", SaveAsStep::save, "", "new/deeper/P.zip", "P.nqkelvo", "P",
      { "new", "new/deeper", "new/deeper/P.zip" } },
    { "cancelled", {}, nullptr, SaveAsStep::cancelled, "", "", "", "", {} },
    { "nothing left of the name", {}, "?*.zip", SaveAsStep::cancelled, "", "", "", "", {} },
};

class MainPresetSave : public ::testing::Test
{
protected:
    presetfiles::SaveAsResult saveAs (const char* relativePath)
    {
        // An empty juce::File stands for a file chooser that was closed without a choice.
        return presetfiles::completeSaveAs (processor, relativePath != nullptr ? folder / relativePath : juce::File());
    }

    TemporaryFolder folder;
    NqMarlov3AudioProcessor processor;
};
} // namespace

TEST_F (MainPresetSave, SaveAsTable)
{
    for (const auto& c : saveAsCases)
    {
        SCOPED_TRACE (c.what);
        // The rows share one fixture, so files left by an earlier row would change both the
        // decision and the final listing of the next one.
        folder.get().deleteRecursively();
        folder.get().createDirectory();

        for (const auto* existing : c.existing)
            folder.addFiles ({ existing }, "earlier");

        // Known markers, so that a row which must not save can show that the current preset was
        // left alone.
        processor.setCurrentPresetFile ("earlier.zip");
        processor.setCurrentPresetFolder ("earlier");
        const auto result = saveAs (c.chosen);

        EXPECT_EQ (result.decision.step, c.step);
        EXPECT_EQ (result.decision.existingFileName, c.existingFileName);
        juce::StringArray after;

        for (const auto* path : c.after)
            after.add (path);

        EXPECT_EQ (folder.contents(), after);

        if (c.step == SaveAsStep::askOverwrite)
        {
            // The target must already be the final archive, because the answer to the question
            // writes to it without looking at the typed name again.
            EXPECT_EQ (result.decision.target.archive, folder / c.archive);
        }

        // A cancelled or asking step must leave the current preset as it was; the checks below
        // hold only after a write.
        if (c.step != SaveAsStep::save)
        {
            EXPECT_EQ (processor.currentPresetFile, "earlier.zip");
            continue;
        }

        const auto archive = folder / c.archive;
        EXPECT_EQ (result.outcome, SaveOutcome::saved);
        EXPECT_EQ (entryNameOf (archive), c.entryName);
        EXPECT_EQ (processor.paramTree["presetname"].toString(), c.presetName);
        EXPECT_EQ (processor.currentPresetFile, archive.getFullPathName());
        EXPECT_EQ (processor.currentPresetFolder, archive.getParentDirectory().getFullPathName());
    }
}

TEST_F (MainPresetSave, FolderWithoutWriteAccessDeniesPermissionAndWritesNothing)
{
    // Root may write to a read-only folder, so that case uses /proc, where no file can be created.
    // There the decision is still save and the write reports the failure; for other users the
    // decision itself already says folderNotWritable.
    if (TemporaryFolder::runsAsRoot())
    {
        const auto result = presetfiles::completeSaveAs (processor, juce::File ("/proc/My Preset"));
        EXPECT_EQ (result.decision.step, SaveAsStep::save);
        EXPECT_EQ (result.outcome, SaveOutcome::folderNotWritable);
    }
    else
    {
        folder.addFiles ({ "locked/keep" });
        TemporaryFolder::setReadOnly (folder / "locked", true);
        EXPECT_EQ (saveAs ("locked/My Preset").decision.step, SaveAsStep::folderNotWritable);
        EXPECT_EQ (folder.contents(), juce::StringArray ("locked", "locked/keep"));
    }

    // "Preset" and an empty path are the values of a processor that has not saved yet, so a
    // failure in either branch must not have touched them.
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "Preset");
    EXPECT_TRUE (processor.currentPresetFile.isEmpty());
}

TEST_F (MainPresetSave, FailedSaveAsChangesNeitherTheNameNorTheCurrentPreset)
{
    // Makes a folder that is called Taken.zip. The decision accepts the name, and only the write
    // fails because a file cannot take the folder's place.
    folder.addFiles ({ "Taken.zip/inside" });

    const auto result = saveAs ("Taken.zip");

    EXPECT_EQ (result.decision.step, SaveAsStep::save);
    EXPECT_EQ (result.outcome, SaveOutcome::writeFailed);
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "Preset");
    EXPECT_TRUE (processor.currentPresetFile.isEmpty());
    EXPECT_EQ (folder.contents(), juce::StringArray ("Taken.zip", "Taken.zip/inside"));
}

TEST_F (MainPresetSave, SaveOverRewritesTheArchiveInPlaceUnderItsOwnName)
{
    // The first save keeps the typed ending in its entry name; the second one below takes the name
    // from the archive, so x.NQKELVO becomes x.nqkelvo.
    ASSERT_EQ (saveAs ("x.NQKELVO").outcome, SaveOutcome::saved);
    processor.setParameterValue (swingIndex, 0.25f);

    EXPECT_EQ (presetfiles::saveOverCurrentPreset (processor, folder / "x.zip"), SaveOutcome::saved);

    EXPECT_EQ (entryNameOf (folder / "x.zip"), "x.nqkelvo");
    EXPECT_EQ (folder.contents(), juce::StringArray ("x.zip"));
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "x");
    EXPECT_EQ (processor.currentPresetFile, (folder / "x.zip").getFullPathName());

    // A fresh processor, so 0.25 can only have come from the archive and not from the instance
    // that wrote it.
    NqMarlov3AudioProcessor reader;
    ASSERT_EQ (presetfiles::loadMainPreset (reader, folder / "x.zip"), presetfiles::ArchiveReadOutcome::accepted);
    EXPECT_FLOAT_EQ (reader.getParameterValue (swingIndex), 0.25f);
}

TEST_F (MainPresetSave, SaveOverIntoADeletedFolderWritesNothing)
{
    ASSERT_EQ (saveAs ("sub/P").outcome, SaveOutcome::saved);
    (folder / "sub").deleteRecursively();

    // Saving over does not create missing folders, unlike a save as with a path such as
    // "new/deeper/P".
    EXPECT_EQ (presetfiles::saveOverCurrentPreset (processor, folder / "sub/P.zip"), SaveOutcome::folderMissing);
    EXPECT_TRUE (folder.contents().isEmpty());
}

TEST_F (MainPresetSave, SavedArchiveLoadsBackTheWholeState)
{
    processor.setParameterValue (swingIndex, -0.5f);
    // Set in the tree directly, so that the round trip also covers a property outside the
    // parameter interface.
    processor.paramTree.setProperty ("p8_scale_type1_bkey2", 0, nullptr);
    ASSERT_EQ (saveAs ("Round Trip").outcome, SaveOutcome::saved);

    NqMarlov3AudioProcessor reader;
    ASSERT_EQ (presetfiles::loadMainPreset (reader, folder / "Round Trip.zip"), presetfiles::ArchiveReadOutcome::accepted);

    EXPECT_EQ (stateText (reader), stateText (processor));
}

TEST_F (MainPresetSave, OverwriteAnswerWritesTheArchiveTheQuestionNamed)
{
    folder.addFiles ({ "My Preset.zip" }, "earlier");
    const auto asked = saveAs ("My Preset").decision;
    ASSERT_EQ (asked.step, SaveAsStep::askOverwrite);

    // Passes on the target from the decision unchanged, as the answer to the question would;
    // nothing is decided a second time.
    EXPECT_EQ (presetfiles::saveMainPresetAs (processor, asked.target), SaveOutcome::saved);

    EXPECT_EQ (entryNameOf (folder / "My Preset.zip"), "My Preset.nqkelvo");
    EXPECT_EQ (folder.contents(), juce::StringArray ("My Preset.zip"));
    EXPECT_EQ (processor.paramTree["presetname"].toString(), "My Preset");
    EXPECT_EQ (processor.currentPresetFile, (folder / "My Preset.zip").getFullPathName());
}
