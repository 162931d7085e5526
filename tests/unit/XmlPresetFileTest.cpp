/*
 * Checks the XML preset writer and reader against real files, each test in a TemporaryFolder of
 * its own so that no file carries over. One test writes a preset and reads it back, one gives the
 * reader malformed, missing and non-file paths and expects a null pointer, and one tries both
 * sides of the size limit.
 */
#include "state/PresetFileLimits.h"
#include "state/XmlPresetFile.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST (XmlPresetFile, WrittenPresetReadsBackInThePresetTextForm)
{
    const TemporaryFolder folder;
    juce::XmlElement preset ("Preset");
    // Holds a two-byte UTF-8 character plus &, < and >, so a loss in encoding or escaping shows in
    // the comparison below.
    preset.setAttribute ("name", juce::String (juce::CharPointer_UTF8 ("Gr\xc3\xbcn & <blau>")));
    preset.createNewChildElement ("mainparams")->setAttribute ("pch1", 3);
    const auto file = folder / "SEQ Unit/Pitch SEQ/demo.pchsq";

    ASSERT_EQ (presetfiles::writeXmlPresetFile (file, preset, presetfiles::MissingFolders::create),
               presetfiles::SaveOutcome::saved);

    // Pins the declaration, the CRLF line ends and the blank line, which the element comparison
    // below cannot see.
    EXPECT_TRUE (file.loadFileAsString().startsWith ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n\r\n<Preset "));
    const auto read = presetfiles::readXmlPresetFile (file);
    ASSERT_NE (read, nullptr);
    // With false, the order of the attributes must match too.
    EXPECT_TRUE (read->isEquivalentTo (&preset, false));
}

TEST (XmlPresetFile, HostileFilesAreRefused)
{
    const TemporaryFolder folder;
    struct Case { const char* what; const char* name; juce::String text; };
    juce::String deep;

    // Each pass wraps the text once more, giving 100 nested, well-formed elements, so depth is the
    // only thing wrong with them.
    for (int i = 0; i < 100; ++i)
        deep = "<a>" + deep + "</a>";

    const Case cases[] = {
        { "empty file", "empty.pchsq", "" },
        { "not XML", "text.pchsq", "just words" },
        { "document type definition", "dtd.pchsq", "<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</a>" },
        { "deep nesting", "deep.pchsq", deep },
        { "cut inside the root", "cut.pchsq", "<Preset a=\"1\"><mainparams" },
    };

    for (const auto& c : cases)
    {
        const auto file = folder / c.name;
        file.replaceWithText (c.text);
        EXPECT_EQ (presetfiles::readXmlPresetFile (file), nullptr) << c.what;
    }

    // 0xc3 opens a two-byte sequence, but 0x28 is no continuation byte. The text is written as raw
    // bytes, less the terminating zero.
    const char invalidUtf8[] = "<a b=\"\xc3\x28\"/>";
    (folder / "utf8.pchsq").replaceWithData (invalidUtf8, sizeof (invalidUtf8) - 1);
    EXPECT_EQ (presetfiles::readXmlPresetFile (folder / "utf8.pchsq"), nullptr);
    EXPECT_EQ (presetfiles::readXmlPresetFile (folder / "missing.pchsq"), nullptr);
    EXPECT_EQ (presetfiles::readXmlPresetFile (folder.get()), nullptr);
}

namespace
{
// A valid document of `size` bytes: the root with blanks inside.
void writePaddedPreset (const juce::File& file, juce::int64 size)
{
    juce::MemoryBlock text ((size_t) size);
    text.fillWith (' ');
    text.copyFrom ("<Preset>", 0, 8);
    // The closing tag fills the last 9 bytes: for size 20 it starts at 11, after blanks at 8 to
    // 10. Sizes below 17 would make the tags overlap.
    text.copyFrom ("</Preset>", (int) size - 9, 9);
    file.replaceWithData (text.getData(), text.getSize());
}
} // namespace

TEST (XmlPresetFile, FileAboveTheLimitIsRefusedUnread)
{
    const TemporaryFolder folder;
    writePaddedPreset (folder / "limit.pchsq", presetfiles::maxXmlPresetBytes);
    writePaddedPreset (folder / "above.pchsq", presetfiles::maxXmlPresetBytes + 1);

    // The limit itself is still accepted; one byte more is refused.
    EXPECT_NE (presetfiles::readXmlPresetFile (folder / "limit.pchsq"), nullptr);
    EXPECT_EQ (presetfiles::readXmlPresetFile (folder / "above.pchsq"), nullptr);
}
