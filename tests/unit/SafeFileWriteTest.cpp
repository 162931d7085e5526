/*
 * Checks writeFileSafely against real files: each save is judged by its SaveOutcome, by the
 * content of the target and by what is left in the folder. The content is either a memory block or
 * a callback that writes to a stream and returns false on failure. Saving goes through a temporary
 * file named by temporaryFileFor, so a failed save must leave the old target whole. The last tests
 * cover the naming of that file and the removal of leftovers by a later save.
 */
#include "state/SafeFileWrite.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using presetfiles::MissingFolders;
using presetfiles::SaveOutcome;

namespace
{
// The size comes from strlen, so the terminating zero is not part of the content: "first" gives
// five bytes.
juce::MemoryBlock bytesOf (const char* text) { return { text, strlen (text) }; }

// Writes half the new content, then reports a failure (a full disk, a lost network share).
bool failHalfWay (juce::OutputStream& out)
{
    // These bytes have already gone to the stream when false reports the failure, so the test can
    // tell whether partial content reaches the target.
    out.writeString ("new cont");
    return false;
}
} // namespace

TEST (SafeFileWrite, WritesANewFileAndReplacesAnOldOneLeavingNothingElse)
{
    const TemporaryFolder folder;
    const auto target = folder / "a.zip";

    EXPECT_EQ (presetfiles::writeFileSafely (target, bytesOf ("first"), MissingFolders::refuse), SaveOutcome::saved);
    EXPECT_EQ (target.loadFileAsString(), "first");

    EXPECT_EQ (presetfiles::writeFileSafely (target, bytesOf ("second, longer"), MissingFolders::refuse), SaveOutcome::saved);
    EXPECT_EQ (target.loadFileAsString(), "second, longer");
    EXPECT_EQ (folder.contents(), juce::StringArray ("a.zip"));

    // An empty block is valid content: the save succeeds and leaves a file of size 0, with nothing
    // of the longer text before it.
    EXPECT_EQ (presetfiles::writeFileSafely (target, juce::MemoryBlock(), MissingFolders::refuse), SaveOutcome::saved);
    EXPECT_TRUE (target.existsAsFile());
    EXPECT_EQ (target.getSize(), 0);
}

TEST (SafeFileWrite, MissingFolderIsReportedOrCreatedAsAsked)
{
    const TemporaryFolder folder;
    // Two folder levels are missing, so create has to make "gone" as well as "deeper".
    const auto target = folder / "gone/deeper/a.zip";

    // The refusing call comes first, while the folders are still missing; it must not make even
    // the outer one.
    EXPECT_EQ (presetfiles::writeFileSafely (target, bytesOf ("x"), MissingFolders::refuse), SaveOutcome::folderMissing);
    EXPECT_TRUE (folder.contents().isEmpty());

    EXPECT_EQ (presetfiles::writeFileSafely (target, bytesOf ("x"), MissingFolders::create), SaveOutcome::saved);
    EXPECT_EQ (target.loadFileAsString(), "x");
}

TEST (SafeFileWrite, FailedWriteKeepsTheOldFileAndRemovesTheTemporaryFile)
{
    const TemporaryFolder folder;
    folder.addFiles ({ "a.zip" }, "old content");

    EXPECT_EQ (presetfiles::writeFileSafely (folder / "a.zip", failHalfWay, MissingFolders::refuse), SaveOutcome::writeFailed);
    EXPECT_EQ ((folder / "a.zip").loadFileAsString(), "old content");
    EXPECT_EQ (folder.contents(), juce::StringArray ("a.zip"));
}

TEST (SafeFileWrite, TargetThatIsAFolderIsLeftAlone)
{
    const TemporaryFolder folder;
    // Adding a file below "a.zip" makes "a.zip" itself a folder.
    folder.addFiles ({ "a.zip/inside" });

    EXPECT_EQ (presetfiles::writeFileSafely (folder / "a.zip", bytesOf ("x"), MissingFolders::refuse), SaveOutcome::writeFailed);
    EXPECT_EQ (folder.contents(), juce::StringArray ("a.zip", "a.zip/inside"));
}

// Root may write anywhere that permissions guard; a folder of the process file system refuses new
// files to everyone.
TEST (SafeFileWrite, FolderRefusingNewFilesIsNotWritable)
{
    const TemporaryFolder folder;

    if (TemporaryFolder::runsAsRoot())
    {
        EXPECT_EQ (presetfiles::writeFileSafely (juce::File ("/proc/nq-preset.zip"), bytesOf ("x"), MissingFolders::refuse),
                   SaveOutcome::folderNotWritable);
        return;
    }

    // The file has to exist before the folder is locked, since afterwards nothing can be added to
    // it.
    folder.addFiles ({ "locked/a.zip" }, "old content");
    TemporaryFolder::setReadOnly (folder / "locked", true);

    EXPECT_EQ (presetfiles::writeFileSafely (folder / "locked/a.zip", bytesOf ("x"), MissingFolders::refuse),
               SaveOutcome::folderNotWritable);
    EXPECT_EQ ((folder / "locked/a.zip").loadFileAsString(), "old content");
    // The folder "new" cannot be made inside the locked one, and the outcome names that cause
    // instead of folderMissing.
    EXPECT_EQ (presetfiles::writeFileSafely (folder / "locked/new/a.zip", bytesOf ("x"), MissingFolders::create),
               SaveOutcome::folderNotWritable);
    EXPECT_EQ (folder.contents(), juce::StringArray ("locked", "locked/a.zip"));
}

TEST (SafeFileWrite, TemporaryFileIsHiddenBesideTheTargetAndMatchesNoPresetExtension)
{
    // Only paths are compared here, so the folder need not exist.
    const juce::File target ("/some/folder/My Preset.zip");
    const auto temporary = presetfiles::temporaryFileFor (target);

    // Lying in the target's folder keeps the temporary file on the same volume, where a rename can
    // put it in place without copying.
    EXPECT_EQ (temporary.getParentDirectory(), target.getParentDirectory());
    EXPECT_TRUE (temporary.getFileName().startsWithChar ('.'));
    EXPECT_EQ (temporary.getFileExtension(), ".tmp");
    // Two calls for one target give different names, so two saves at once do not write to the same
    // temporary file.
    EXPECT_NE (temporary, presetfiles::temporaryFileFor (target));
}

// Fault: saves killed half-way left hidden ".nq-save-*.tmp" files (52 of 100 killed saves) that
// nothing removed. The next save in the folder removes those of our own naming that are over a
// minute old; anything else stays: a younger one (a save running elsewhere), other names, links
// and folders.
TEST (SafeFileWrite, NextSaveRemovesStaleTemporaryFilesOfItsOwnNamingOnly)
{
    const TemporaryFolder folder;
    const auto old = juce::Time::getCurrentTime() - juce::RelativeTime::minutes (2);

    // The shortest and longest names that count as our own: one and sixteen lower-case hex digits.
    const char* const stale[] = { ".nq-save-1.tmp", ".nq-save-0123456789abcdef.tmp" };
    // Each name misses the pattern in one way or another: letters beyond hex, no digits, seventeen
    // digits, upper case, no leading dot, or another ending.
    const char* const kept[] = { ".nq-save-young.tmp", ".nq-save-.tmp", ".nq-save-0123456789abcdef0.tmp",
                                 ".nq-save-ABC.tmp", "nq-save-1.tmp", ".nq-save-1.tmp.zip", "a.zip" };

    for (const auto* name : stale)
        folder.addFiles ({ name });

    for (const auto* name : kept)
        folder.addFiles ({ name });

    // The times are set after the files are made, because creating a file stamps it with the
    // present.
    for (const auto* name : stale)
        (folder / name).setLastModificationTime (old);

    // These are aged as well, so it must be their names and not their age that keep them.
    for (const auto* name : { ".nq-save-ABC.tmp", "nq-save-1.tmp", ".nq-save-1.tmp.zip", "a.zip",
                              ".nq-save-0123456789abcdef0.tmp" })
        (folder / name).setLastModificationTime (old);

    // ".nq-save-young.tmp" has letters beyond hex; a young one of our naming stays too.
    folder.addFiles ({ ".nq-save-abc.tmp" });
    (folder / ".nq-save-2.tmp").createDirectory();
    (folder / ".nq-save-2.tmp").setLastModificationTime (old);
   #if ! JUCE_WINDOWS
    (folder / "a.zip").createSymbolicLink (folder / ".nq-save-3.tmp", true);
   #endif

    // The save goes to "b.zip", a target none of the leftovers belongs to: the cleanup works by
    // folder, not by target.
    EXPECT_EQ (presetfiles::writeFileSafely (folder / "b.zip", bytesOf ("b"), MissingFolders::refuse), SaveOutcome::saved);

    for (const auto* name : stale)
        EXPECT_FALSE ((folder / name).exists()) << name;

    for (const auto* name : kept)
        EXPECT_TRUE ((folder / name).exists()) << name;

    // This name fits the pattern and only its age protects it; the folder below is old and fits,
    // and stays because it is no file.
    EXPECT_TRUE ((folder / ".nq-save-abc.tmp").existsAsFile());
    EXPECT_TRUE ((folder / ".nq-save-2.tmp").isDirectory());
   #if ! JUCE_WINDOWS
    EXPECT_TRUE ((folder / ".nq-save-3.tmp").isSymbolicLink());
   #endif
}
