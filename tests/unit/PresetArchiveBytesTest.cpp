/*
 * Checks stored zip archives holding one preset state, byte by byte and through independent
 * readers. The XML text of a fresh processor goes into buildStoredZip, and the result is compared
 * with a table of expected header fields, then opened with JUCE's ZipFile and with Python's
 * zipfile. Further tests cover the pieces the archive is made of: the CRC, the DOS date and time,
 * and the line layout of the XML text.
 */
#include "core/NqMarlov3AudioProcessor.h"
#include "state/Crc32.h"
#include "state/MainPresetFiles.h"
#include "state/StoredZipWriter.h"
#include "state/XmlPresetFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// 5 March 2024, 14:37:45 local time: odd seconds above 31 show a time field that was not halved.
const juce::Time archiveTime (2024, 2, 5, 14, 37, 45, 0, true);
// 17 characters but 18 UTF-8 bytes, so a name length counted in characters would fail the tests. A
// plain char literal would not do, as juce::String expects ASCII there.
const juce::String entryName (juce::CharPointer_UTF8 ("M\xc3\xbc Preset.nqkelvo"));  // "ü": two bytes

// Starts at the highest byte and shifts it up, so the bytes 50 4b 03 04 become 0x04034b50. The
// width can be at most 4, and the caller has to keep offset + width inside the block.
juce::uint32 readLittleEndian (const juce::MemoryBlock& bytes, size_t offset, int width)
{
    const auto* data = static_cast<const juce::uint8*> (bytes.getData()) + offset;
    juce::uint32 value = 0;

    for (int i = width - 1; i >= 0; --i)
        value = (value << 8) | data[i];

    return value;
}

// A new processor is built on each call, so the tests share no state and the text is that of an
// unchanged processor.
juce::MemoryBlock stateText()
{
    NqMarlov3AudioProcessor processor;
    return presetfiles::presetXmlBytes (processor.createStateXml ({}));
}

// One number expected in the archive: its offset counts from the first byte of the archive, its
// width is 2 or 4 bytes, and `what` names it in a failure message.
struct Field
{
    const char* what;
    size_t offset;
    int width;
    juce::uint32 expected;
};

// The whole archive for one entry of `dataSize` bytes with a name of `nameSize` bytes.
std::vector<Field> expectedFields (size_t nameSize, size_t dataSize, juce::uint32 crc)
{
    const auto size = (juce::uint32) dataSize;
    const auto name = (juce::uint32) nameSize;
    // Hours, minutes and halved seconds in 5, 6 and 5 bits: 45 seconds become 22, and the whole is
    // 0x74b6.
    const juce::uint32 dosTime = (14 << 11) | (37 << 5) | 22;
    // The year counts from 1980, so 2024 gives 44. The month counts from 1 here but from 0 in
    // juce::Time, which is why archiveTime holds a 2 for March. The whole is 0x5865.
    const juce::uint32 dosDate = ((2024 - 1980) << 9) | (3 << 5) | 5;
    // The central record follows the data directly: 30 fixed bytes of local header, the name, then
    // the data, with no extra field or trailing descriptor between them.
    const size_t central = 30 + nameSize + dataSize;
    const size_t end = central + 46 + nameSize;

    // Flag 0x0800 marks the name as UTF-8. Method 0 means stored, so both size fields hold the
    // same number. The directory size counts one record with its name, which is 46 + 18 = 64 for
    // entryName.
    return {
        { "local signature", 0, 4, 0x04034b50 },   { "local version needed", 4, 2, 10 },
        { "local flags", 6, 2, 0x0800 },           { "local method", 8, 2, 0 },
        { "local time", 10, 2, dosTime },          { "local date", 12, 2, dosDate },
        { "local crc", 14, 4, crc },               { "local compressed size", 18, 4, size },
        { "local size", 22, 4, size },             { "local name length", 26, 2, name },
        { "local extra length", 28, 2, 0 },
        { "central signature", central, 4, 0x02014b50 },        { "central made by", central + 4, 2, 20 },
        { "central version needed", central + 6, 2, 10 },       { "central flags", central + 8, 2, 0x0800 },
        { "central method", central + 10, 2, 0 },               { "central time", central + 12, 2, dosTime },
        { "central date", central + 14, 2, dosDate },           { "central crc", central + 16, 4, crc },
        { "central compressed size", central + 20, 4, size },   { "central size", central + 24, 4, size },
        { "central name length", central + 28, 2, name },       { "central extra length", central + 30, 2, 0 },
        { "central comment length", central + 32, 2, 0 },       { "central disk", central + 34, 2, 0 },
        { "central internal attributes", central + 36, 2, 0 },  { "central external attributes", central + 38, 4, 0 },
        { "central local header offset", central + 42, 4, 0 },
        { "end signature", end, 4, 0x06054b50 },      { "end disk", end + 4, 2, 0 },
        { "end directory disk", end + 6, 2, 0 },      { "end entries on disk", end + 8, 2, 1 },
        { "end entries", end + 10, 2, 1 },            { "end directory size", end + 12, 4, 46 + name },
        { "end directory offset", end + 16, 4, (juce::uint32) central }, { "end comment length", end + 20, 2, 0 },
    };
}

// The size counts bytes, not characters, so a name with "ü" needs its UTF-8 length here.
juce::String textAt (const juce::MemoryBlock& bytes, size_t offset, size_t size)
{
    return juce::String::fromUTF8 (static_cast<const char*> (bytes.getData()) + offset, (int) size);
}
} // namespace

TEST (Crc32, MatchesTheStandardCheckValue)
{
    // The well-known check value of CRC-32 for these nine digits. For empty input the starting
    // value and the final inversion cancel out, which leaves 0.
    EXPECT_EQ (presetfiles::crc32 ("123456789", 9), 0xcbf43926u);
    EXPECT_EQ (presetfiles::crc32 ("", 0), 0u);
}

TEST (PresetArchiveBytes, EveryHeaderFieldIsAsTheFormatPrescribes)
{
    const auto data = stateText();
    const auto archive = presetfiles::buildStoredZip (entryName, data, archiveTime);
    const auto nameSize = entryName.getNumBytesAsUTF8();
    const auto crc = presetfiles::crc32 (data.getData(), data.getSize());

    ASSERT_EQ (nameSize, 18u);
    // Asserted before any field is read, since the offsets below are only inside the block when
    // the size is right. With the 18-byte name the archive is 134 bytes longer than its data.
    ASSERT_EQ (archive.getSize(), 30 + nameSize + data.getSize() + 46 + nameSize + 22);

    for (const auto& field : expectedFields (nameSize, data.getSize(), crc))
        EXPECT_EQ (readLittleEndian (archive, field.offset, field.width), field.expected) << field.what;

    EXPECT_EQ (textAt (archive, 30, nameSize), entryName);
    // The second copy of the name sits behind the 46 fixed bytes of the central record.
    EXPECT_EQ (textAt (archive, 30 + nameSize + data.getSize() + 46, nameSize), entryName);
    EXPECT_EQ (juce::MemoryBlock (static_cast<const char*> (archive.getData()) + 30 + nameSize, data.getSize()), data);
}

TEST (PresetArchiveBytes, DosTimeHalvesSecondsAndHoldsYearsInRange)
{
    struct Case { juce::Time time; juce::uint16 dosTime; juce::uint16 dosDate; };
    // In the second row 59 seconds become 29. The third row lies before 1980, the first year the
    // format can hold, so its year field is expected to be 0 while month and day stay 1.
    const Case cases[] = {
        { juce::Time (2024, 2, 5, 14, 37, 45, 0, true), (14 << 11) | (37 << 5) | 22, (44 << 9) | (3 << 5) | 5 },
        { juce::Time (1999, 11, 31, 23, 59, 59, 0, true), (23 << 11) | (59 << 5) | 29, (19 << 9) | (12 << 5) | 31 },
        { juce::Time (1975, 0, 1, 0, 0, 0, 0, true), 0, (0 << 9) | (1 << 5) | 1 },
    };

    for (const auto& c : cases)
    {
        const auto fields = presetfiles::toDosDateTime (c.time);
        EXPECT_EQ (fields.time, c.dosTime) << c.time.toString (true, true);
        EXPECT_EQ (fields.date, c.dosDate) << c.time.toString (true, true);
    }
}

TEST (PresetArchiveBytes, JuceZipFileReadsTheEntryBack)
{
    const auto data = stateText();
    // The stream keeps its own copy because the archive block is a temporary. It must also outlive
    // `zip`, which only refers to it, so it is declared first.
    juce::MemoryInputStream archive (presetfiles::buildStoredZip (entryName, data, archiveTime), true);
    juce::ZipFile zip (archive);

    // Has to stop the test on failure, as the entry pointer is used without a null check below.
    ASSERT_EQ (zip.getNumEntries(), 1);
    const auto* entry = zip.getEntry (0);
    EXPECT_EQ (entry->filename, entryName);
    EXPECT_EQ (entry->uncompressedSize, (juce::int64) data.getSize());
    EXPECT_EQ (entry->fileTime.toMilliseconds(), archiveTime.toMilliseconds() - 1000);  // two-second steps

    // The caller owns the stream that createStreamForEntry returns.
    std::unique_ptr<juce::InputStream> stream (zip.createStreamForEntry (0));
    juce::MemoryBlock read;
    stream->readIntoMemoryBlock (read);
    EXPECT_EQ (read, data);
}

// Python's zipfile checks the CRC and both headers on its own; skipped where python3 is missing.
TEST (PresetArchiveBytes, PythonZipfileReadsTheArchive)
{
    const TemporaryFolder folder;
    const auto data = stateText();
    const auto file = folder / "My Preset.zip";
    // Two equal archives are built, one for the pointer and one for the size. Both temporaries
    // live until the call has returned, so the pointer stays valid while the file is written.
    ASSERT_TRUE (file.replaceWithData (presetfiles::buildStoredZip (entryName, data, archiveTime).getData(),
                                       presetfiles::buildStoredZip (entryName, data, archiveTime).getSize()));

    // testzip gives None when each CRC matches. The name is printed as hex so that the console's
    // text encoding cannot change it.
    const char* script =
        "import sys, zipfile\n"
        "z = zipfile.ZipFile(sys.argv[1])\n"
        "i = z.infolist()\n"
        "e = i[0]\n"
        "print(len(i), z.testzip(), e.filename.encode('utf-8').hex(), e.compress_type, hex(e.flag_bits),\n"
        "      e.create_version, e.extract_version, e.file_size, e.compress_size, e.CRC, e.header_offset,\n"
        "      list(e.date_time), len(z.read(e)))\n";

    juce::ChildProcess python;

    // Arguments go in as separate strings, so the space in "My Preset.zip" does not split the
    // path.
    if (! python.start (juce::StringArray { "python3", "-c", script, file.getFullPathName() }))
        GTEST_SKIP() << "python3 is not available";

    const auto output = python.readAllProcessOutput().trim();

    // 127 is the customary exit status for a command that was not found, which can show up even
    // after start has succeeded. The output is read first, since that waits for the process to
    // finish.
    if (python.getExitCode() == 127)
        GTEST_SKIP() << "python3 is not available";

    // Group size 0 leaves out the spaces between bytes, to match Python's hex().
    const auto nameHex = juce::String::toHexString (entryName.toRawUTF8(), (int) entryName.getNumBytesAsUTF8(), 0);
    const auto expected = "1 None " + nameHex + " 0 0x800 20 10 " + juce::String (data.getSize()) + " "
                          + juce::String (data.getSize()) + " "
                          + juce::String (presetfiles::crc32 (data.getData(), data.getSize()))
                          + " 0 [2024, 3, 5, 14, 37, 44] " + juce::String (data.getSize());
    EXPECT_EQ (output, expected);
}

TEST (PresetArchiveBytes, StateTextHasTheDefaultXmlForm)
{
    NqMarlov3AudioProcessor processor;
    const auto archive = presetfiles::buildPresetArchive (processor.createStateXml ({}), "a.nqkelvo", archiveTime);
    // The name "a.nqkelvo" has 9 bytes, so the text starts at 39. Its length comes from the size
    // field at offset 22 of the local header.
    const auto text = textAt (archive, 30 + 9, readLittleEndian (archive, 22, 4));

    EXPECT_TRUE (text.startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<NQKELVOFREE pluginVersion="));
    EXPECT_TRUE (text.endsWith ("\r\n</NQKELVOFREE>\r\n"));
    // Once the CR LF pairs are gone, a single CR or LF left over would give an index other than
    // -1.
    EXPECT_EQ (text.replace ("\r\n", {}).indexOfAnyOf ("\r\n"), -1) << "every line ends in CR LF";

    // Children are indented by two spaces and their own children by four.
    for (const auto* child : { "\r\n  <maintree", "\r\n  <param ", "\r\n  <snapmain", "\r\n    <" })
        EXPECT_TRUE (text.contains (child)) << child;

    // The root's attributes continue on new lines, aligned under the first one, once the
    // attributes written on a line pass 60 characters.
    juce::StringArray lines;
    lines.addTokens (text, "\r\n", {});
    lines.removeEmptyStrings();
    const int tagLength = juce::String ("<NQKELVOFREE").length();
    const auto alignment = juce::String::repeatedString (" ", tagLength + 1);
    ASSERT_GT (lines.size(), 3);
    // Exactly 13 spaces: 12 for the tag text and one for the space after it.
    EXPECT_TRUE (lines[2].startsWith (alignment) && ! lines[2].startsWith (alignment + " ")) << lines[2];

    for (const auto& line : { lines[1], lines[2] })
    {
        // Cutting 12 characters removes the tag from the first line and all but one of the
        // alignment spaces from the second, so both are measured alike.
        const auto attributes = line.substring (tagLength);
        EXPECT_GT (attributes.length(), 60) << line;
        // Without its last attribute the line must still be within 60, so the break comes right
        // after the attribute that passes the limit. Text of 58 characters takes one more
        // attribute, say up to 72, and then breaks. This relies on the last value containing no
        // space.
        EXPECT_LE (attributes.upToLastOccurrenceOf (" ", false, false).length(), 60) << line;
    }
}
