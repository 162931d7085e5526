/*
 * Builds preset archives in memory, sound ones as well as damaged, oversized and disguised ones,
 * writes them into a temporary folder and loads them into a processor. Helpers stack up: a saved
 * state becomes text, the text is wrapped by the plug-in's own ZIP writer or by JUCE's builder,
 * and header fields are then patched where a case needs it. A load that is accepted must change
 * the swing, the preset name and the current file and folder. One that is refused must leave the
 * saved state and both paths exactly as they were.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/MainPresetFiles.h"
#include "state/PresetFileLimits.h"
#include "state/StoredZipWriter.h"
#include "state/XmlPresetFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using presetfiles::ArchiveReadOutcome;

namespace
{
constexpr int swingIndex = 3;  // "p0_swing"

// A saved state whose swing is `swing` and whose preset name is "Saved Name".
juce::MemoryBlock savedStateText (float swing)
{
    NqMarlov3AudioProcessor source;
    source.setParameterValue (swingIndex, swing);
    return presetfiles::presetXmlBytes (source.createStateXml ("Saved Name"));
}

// Writes the file anew, also when `bytes` is empty.
void writeBytes (const juce::File& file, const juce::MemoryBlock& bytes)
{
    // FileOutputStream goes on at the end of an existing file, hence the delete. Opening it
    // creates the file, so empty bytes leave a file of length zero.
    file.deleteFile();
    juce::FileOutputStream out (file);
    ASSERT_TRUE (out.openedOk());

    if (! bytes.isEmpty())
        out.write (bytes.getData(), bytes.getSize());
}

juce::MemoryBlock textBlock (const juce::String& text) { return { text.toRawUTF8(), text.getNumBytesAsUTF8() }; }

struct Entry
{
    juce::String name;
    juce::MemoryBlock data;
};

// An archive as another tool would write it (JUCE's builder): deflated unless `level` is 0.
juce::MemoryBlock otherToolArchive (const std::vector<Entry>& entries, int level = 9)
{
    juce::ZipFile::Builder builder;

    // The builder takes ownership of the stream, and true makes the stream keep its own copy of
    // the data.
    for (const auto& entry : entries)
        builder.addEntry (new juce::MemoryInputStream (entry.data, true), level, entry.name, juce::Time::getCurrentTime());

    juce::MemoryOutputStream out;
    builder.writeToStream (out, nullptr);
    return out.getMemoryBlock();
}

juce::MemoryBlock ownArchive (const juce::MemoryBlock& text)
{
    // encryptedArchive() relies on this entry name being nine characters long.
    return presetfiles::buildStoredZip ("x.nqkelvo", text, juce::Time::getCurrentTime());
}

void patch32 (juce::MemoryBlock& bytes, size_t offset, juce::uint32 value)
{
    // Lowest byte first, as ZIP headers store numbers: 1000 is 0x3E8 and becomes E8 03 00 00.
    for (int i = 0; i < 4; ++i)
        bytes[offset + (size_t) i] = (char) ((value >> (8 * i)) & 0xff);
}

// Offset of the first central directory header.
size_t centralHeaderOffset (const juce::MemoryBlock& archive)
{
    // Without an archive comment the end record is the last 22 bytes, and the directory's offset
    // stands 6 bytes before the end.
    return (size_t) juce::ByteOrder::littleEndianInt (static_cast<const char*> (archive.getData()) + archive.getSize() - 6);
}

// A stored archive whose entry is flagged as encrypted, its data scrambled as encryption would.
juce::MemoryBlock encryptedArchive()
{
    auto archive = ownArchive (savedStateText (0.7f));
    const auto central = centralHeaderOffset (archive);
    // Bit 0 of the flags marks an encrypted entry. The flags stand at 6 in the local header and at
    // 8 in the central one, and both have to agree.
    archive[6] = (char) (archive[6] | 1);
    archive[central + 8] = (char) (archive[central + 8] | 1);
    juce::Random random (17);

    // The data starts after the 30 fixed bytes of the local header and the nine-character name,
    // and runs up to the directory. The fixed seed gives the same bytes in each run.
    for (size_t i = 30 + 9; i < central; ++i)
        archive[i] = (char) (archive[i] ^ (char) random.nextInt (256));

    return archive;
}

// 32 MiB of blanks after an XML start: deflates to almost nothing.
juce::MemoryBlock bombText()
{
    juce::MemoryBlock text (2 * (size_t) presetfiles::maxStateTextBytes, true);
    text.fillWith (' ');
    // 13 is the length of the tag without its terminating zero, so the text stays blank right
    // after it.
    text.copyFrom ("<NQKELVOFREE>", 0, 13);
    return text;
}

// A bomb whose headers claim a small size.
juce::MemoryBlock lyingBomb()
{
    auto archive = otherToolArchive ({ { "a", bombText() } }, 1);
    // Only the uncompressed sizes change, at 22 in the local and at 24 in the central header. The
    // deflated data stays whole and yields far more than the 1000 bytes claimed.
    patch32 (archive, 22, 1000);
    patch32 (archive, centralHeaderOffset (archive) + 24, 1000);
    return archive;
}

juce::MemoryBlock deeplyNestedState()
{
    juce::String text ("<NQKELVOFREE>");

    // The text is well formed and has the right root, so its depth of 200 is what has to get it
    // refused.
    for (int i = 0; i < 200; ++i)
        text << "<a>";

    for (int i = 0; i < 200; ++i)
        text << "</a>";

    return textBlock (text + "</NQKELVOFREE>");
}

// Both headers' sizes of the first entry changed by `delta`.
juce::MemoryBlock withSizesChangedBy (juce::MemoryBlock archive, int delta)
{
    const auto central = centralHeaderOffset (archive);
    const auto size = (juce::uint32) ((int) juce::ByteOrder::littleEndianInt (static_cast<const char*> (archive.getData()) + 22) + delta);

    // A stored entry has equal compressed and uncompressed sizes, so one new value goes into all
    // four fields: 18 and 22 in the local header, 20 and 24 in the central one.
    for (const size_t offset : { (size_t) 18, (size_t) 22, central + 20, central + 24 })
        patch32 (archive, offset, size);

    return archive;
}

juce::MemoryBlock cut (juce::MemoryBlock bytes, size_t keep)
{
    bytes.setSize (keep);
    return bytes;
}

// A cut archive is refused, but which refusal depends on where the cut falls.
constexpr auto refused = std::nullopt;

struct LoadCase
{
    const char* what;
    // A function, so that each archive, the 32 MiB text included, is built only when its turn
    // comes.
    std::function<juce::MemoryBlock()> bytes;
    std::optional<ArchiveReadOutcome> outcome;
    float loadedSwing;  // for accepted archives
};

const juce::String fileName ("Loaded One.zip");

std::vector<LoadCase> loadCases()
{
    // The cases capture this by copy, because the returned functions outlive the local variable.
    const auto own = [] { return ownArchive (savedStateText (0.7f)); };

    return {
        { "own stored archive", own, ArchiveReadOutcome::accepted, 0.7f },
        { "other tool, deflated, any entry name",
          [] { return otherToolArchive ({ { "folder/../state.xml", savedStateText (0.6f) } }); },
          ArchiveReadOutcome::accepted, 0.6f },
        { "several entries: the first counts",
          [] { return otherToolArchive ({ { "one", savedStateText (0.3f) }, { "two", savedStateText (0.9f) } }); },
          ArchiveReadOutcome::accepted, 0.3f },
        { "first entry not a state, the second is",
          [] { return otherToolArchive ({ { "readme.txt", textBlock ("hello") }, { "b", savedStateText (0.6f) } }); },
          ArchiveReadOutcome::notAState, 0 },
        { "first entry XML with another root",
          [] { return otherToolArchive ({ { "a.pchsq", textBlock ("<Preset a=\"1\"/>") } }); },
          ArchiveReadOutcome::notAState, 0 },
        { "plain state XML file", [] { return savedStateText (0.7f); }, ArchiveReadOutcome::notAnArchive, 0 },
        { "not a ZIP archive", [] { return textBlock ("PK but not really a zip archive"); }, ArchiveReadOutcome::notAnArchive, 0 },
        { "empty ZIP archive", [] { return otherToolArchive ({}); }, ArchiveReadOutcome::notAnArchive, 0 },
        { "zero-length file", [] { return juce::MemoryBlock(); }, ArchiveReadOutcome::notAnArchive, 0 },
        { "cut inside the entry data", [own] { return cut (own(), 2000); }, refused, 0 },
        { "cut inside the end record", [own] { return cut (own(), own().getSize() - 10); }, refused, 0 },
        { "bytes missing from the entry data", [own] { auto a = own(); a.removeSection (1000, 5000); return a; }, refused, 0 },
        { "sizes claiming less than the data", [own] { return withSizesChangedBy (own(), -5000); }, ArchiveReadOutcome::notAState, 0 },
        { "sizes claiming more than the data", [own] { return withSizesChangedBy (own(), 5000); }, ArchiveReadOutcome::notAState, 0 },
        { "encrypted entry", encryptedArchive, ArchiveReadOutcome::notAState, 0 },
        { "deflate bomb", [] { return otherToolArchive ({ { "a", bombText() } }, 1); }, ArchiveReadOutcome::tooLarge, 0 },
        { "deflate bomb claiming a small size", lyingBomb, ArchiveReadOutcome::tooLarge, 0 },
        { "deep nesting", [] { return ownArchive (deeplyNestedState()); }, ArchiveReadOutcome::notAState, 0 },
    };
}

class MainPresetLoad : public ::testing::Test
{
protected:
    juce::MemoryBlock chunk()
    {
        juce::MemoryBlock block;
        processor.getStateInformation (block);
        return block;
    }

    TemporaryFolder folder;
    NqMarlov3AudioProcessor processor;
};
} // namespace

TEST_F (MainPresetLoad, LoadTable)
{
    const auto earlier = (folder / "earlier.zip").getFullPathName();

    for (const auto& c : loadCases())
    {
        SCOPED_TRACE (c.what);
        processor.setCurrentPresetFile (earlier);
        processor.setCurrentPresetFolder (folder.get().getFullPathName());
        // Taken after both paths are set, so that a refused load is compared with exactly the
        // state it met.
        const auto before = chunk();
        const auto file = folder / ("sub/" + fileName);
        file.getParentDirectory().createDirectory();
        writeBytes (file, c.bytes());

        const auto outcome = presetfiles::loadMainPreset (processor, file);

        if (c.outcome.has_value())
            EXPECT_EQ (outcome, *c.outcome);
        else
            EXPECT_NE (outcome, ArchiveReadOutcome::accepted);

        // An empty outcome compares unequal to accepted, so the cut archives take the refusal
        // branch.
        if (c.outcome == ArchiveReadOutcome::accepted)
        {
            EXPECT_FLOAT_EQ (processor.getParameterValue (swingIndex), c.loadedSwing);
            // The name has to come from the file, not from the "Saved Name" stored inside the
            // archive.
            EXPECT_EQ (processor.paramTree["presetname"].toString(), "Loaded One");
            EXPECT_EQ (processor.currentPresetFile, file.getFullPathName());
            EXPECT_EQ (processor.currentPresetFolder, file.getParentDirectory().getFullPathName());
        }
        else
        {
            EXPECT_EQ (chunk(), before) << "the state changed";
            EXPECT_EQ (processor.currentPresetFile, earlier);
            EXPECT_EQ (processor.currentPresetFolder, folder.get().getFullPathName());
        }

        // An entry path such as "folder/../state.xml" must leave no trace on disk either.
        EXPECT_EQ (folder.contents(), juce::StringArray ("sub", "sub/" + fileName)) << "nothing extracted";
        file.deleteFile();
    }
}

TEST_F (MainPresetLoad, RootAttributePresetNameBecomesTheFileName)
{
    NqMarlov3AudioProcessor source;
    auto document = source.createStateXml ({});
    document.setAttribute ("presetName", "Inside");
    const auto file = folder / "Outside.zip";
    writeBytes (file, ownArchive (presetfiles::presetXmlBytes (document)));

    const auto read = presetfiles::readPresetArchive (file, processor.stateRootTag);

    ASSERT_EQ (read.outcome, ArchiveReadOutcome::accepted);
    EXPECT_EQ (read.document->getStringAttribute ("presetName"), "Outside");
}

TEST_F (MainPresetLoad, RootTagIsComparedIgnoringCase)
{
    const auto file = folder / "lower.zip";
    writeBytes (file, ownArchive (textBlock ("<nqkelvofree/>")));

    EXPECT_EQ (presetfiles::readPresetArchive (file, processor.stateRootTag).outcome, ArchiveReadOutcome::accepted);
}

TEST_F (MainPresetLoad, ArchiveAboveTheLimitIsRefusedUnread)
{
    const auto file = folder / "huge.zip";
    {
        juce::FileOutputStream out (file);
        // Writing a single byte at this position makes the file one byte longer than the limit
        // without filling it. The inner block closes the stream before the load.
        ASSERT_TRUE (out.setPosition (presetfiles::maxArchiveBytes));
        out.writeByte (0);
    }

    EXPECT_EQ (presetfiles::loadMainPreset (processor, file), ArchiveReadOutcome::tooLarge);
    EXPECT_EQ (presetfiles::loadMainPreset (processor, folder / "missing.zip"), ArchiveReadOutcome::notAnArchive);
    EXPECT_EQ (presetfiles::loadMainPreset (processor, folder.get()), ArchiveReadOutcome::notAnArchive);
}

#if ! JUCE_WINDOWS
TEST_F (MainPresetLoad, PipesAndDevicesAreRefusedWithoutReading)
{
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so a loader that read
    // either would hang here instead of returning an outcome.
    const auto pipe = folder / "pipe.zip";
    ASSERT_EQ (mkfifo (pipe.getFullPathName().toRawUTF8(), 0644), 0);
    ASSERT_TRUE (folder.link ("zero.zip", juce::File ("/dev/zero")));

    EXPECT_EQ (presetfiles::loadMainPreset (processor, pipe), ArchiveReadOutcome::notAnArchive);
    EXPECT_EQ (presetfiles::loadMainPreset (processor, folder / "zero.zip"), ArchiveReadOutcome::notAnArchive);
}
#endif
