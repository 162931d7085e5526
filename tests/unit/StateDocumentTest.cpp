#include "state/StateDocumentParser.h"
#include "state/VersionNumber.h"
#include "state/XmlShapeCheck.h"

#include <gtest/gtest.h>

namespace
{
bool shapeAccepted (const std::string& text)
{
    return state::hasAcceptableXmlShape (text.data(), text.size());
}

std::string nested (int depth)
{
    std::string text;

    for (int i = 0; i < depth; ++i)
        text += "<e" + std::to_string (i) + ">";

    for (int i = depth; --i >= 0;)
        text += "</e" + std::to_string (i) + ">";

    return text;
}

juce::MemoryBlock chunkOf (const std::string& text, int declaredLength)
{
    juce::MemoryOutputStream out;
    out.writeInt (0x21324356);
    out.writeInt (declaredLength);
    out.write (text.data(), text.size());
    out.writeByte (0);
    return out.getMemoryBlock();
}

juce::MemoryBlock chunkOf (const std::string& text)
{
    return chunkOf (text, (int) text.size());
}

bool chunkAccepted (const juce::MemoryBlock& chunk)
{
    return state::parseStateChunk (chunk.getData(), (int) chunk.getSize()) != nullptr;
}
} // namespace

TEST (VersionStringToNumber, ScalesTheTokens)
{
    EXPECT_DOUBLE_EQ (versionStringToNumber ("1.1.81"), 1.181);
    EXPECT_DOUBLE_EQ (versionStringToNumber ("2.5"), 2.05);
    EXPECT_DOUBLE_EQ (versionStringToNumber ("1.10.3"), 2.03);
    EXPECT_DOUBLE_EQ (versionStringToNumber ("7"), 1.0);
    EXPECT_DOUBLE_EQ (versionStringToNumber ("1.2.3.4"), 1.0);
}

TEST (XmlShapeCheck, AcceptsWhatJuceWritesAndRefusesTheRest)
{
    struct Case { std::string text; bool accepted; };

    const Case cases[] = {
        { "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<A b=\"1.0\" c=\"x &amp; &lt;&gt;&quot;&apos;&#10;&#x1F600;\"><d/><e f='2'></e></A>", true },
        { "<A/>", true },
        { "  <!-- note --><A><!-- c --><![CDATA[<x>]]>text</A>  \n", true },
        // A processing instruction inside an element sent JUCE's parser into an endless loop;
        // only the XML declaration at the start is one.
        { "<A>x<?a?>y</A>", false },
        { "<A><?a?>y</A>", false },
        { "<A>x<?a?></A>", false },
        { "<A><B/><?a?><B/></A>", false },
        { "<?pi x?><A/>", false },
        { "<?xml version=\"1.0\"?><?pi x?><A/>", false },
        { "<?xml-stylesheet href=\"a\"?><A/>", false },
        { "<A/><?pi x?>", false },
        { nested (64), true },
        { nested (65), false },
        { "<A><B>" + std::string (64, ' ') + "<C/></B></A>", true },
        { "", false },
        { "<!DOCTYPE A [<!ENTITY e \"<A/>\">]><A>&e;</A>", false },
        { "<A b=\"1\"", false },                       // cut inside the start tag
        { "<NQKELVOFREE pluginVersion=", false },
        { "<A><B></B>", false },                       // root never closed
        { "<A></A><B/>", false },                      // text after the root
        { "<A></B>", false },
        { "<A b=1/>", false },
        { "<A b=\"1\"c=\"2\"/>", false },
        { "<A \"junk\"><B><B></B></B></A>", false },
        { "<A>&unknown;</A>", false },
        { "<A>&#0;</A>", false },
        { "<A>&#xD800;</A>", false },
        { "<A>&#1114112;</A>", false },
        { "<A b=\"<\"/>", false },
        { "< A/>", false },
        { "<A><!-- open</A>", false },
    };

    for (const auto& c : cases)
        EXPECT_EQ (shapeAccepted (c.text), c.accepted) << c.text.substr (0, 80);
}

namespace
{
std::string elementWithAttributes (int count)
{
    std::string text = "<A";

    for (int i = 0; i < count; ++i)
        text += " a" + std::to_string (i) + "=\"1\"";

    return text + "/>";
}

// "R" and "A" and then `count` more distinct attribute names, spread over as many "A" as needed.
std::string documentWithNames (int count)
{
    std::string text = "<R>";

    for (int first = 0; first < count; first += state::maxXmlAttributesPerElement)
    {
        text += "<A";

        for (int i = first; i < std::min (count, first + state::maxXmlAttributesPerElement); ++i)
            text += " n" + std::to_string (i) + "=\"1\"";

        text += "/>";
    }

    return text + "</R>";
}
} // namespace

// Fault: loading and saving grow with the square of the attributes on one element (a preset with
// 50,000 attributes took 11-14 s, a 2.4 MB state chunk 780 s), all within the size limits; also
// with all attributes times those on one element, and with the square of the distinct names,
// which JUCE keeps sorted in one global pool.
TEST (XmlShapeCheck, LimitsTheAttributesOfAnElementAndTheNamesOfTheDocument)
{
    EXPECT_TRUE (shapeAccepted (elementWithAttributes (state::maxXmlAttributesPerElement)));
    EXPECT_FALSE (shapeAccepted (elementWithAttributes (state::maxXmlAttributesPerElement + 1)));

    EXPECT_TRUE (shapeAccepted (documentWithNames (state::maxXmlNames - 2)));
    EXPECT_FALSE (shapeAccepted (documentWithNames (state::maxXmlNames - 1)));

    // The same names over and over on many elements: the limit on all attributes.
    const int elements = state::maxXmlAttributes / 1000;
    std::string repeated = "<R>";

    for (int i = 0; i < elements; ++i)
        repeated += elementWithAttributes (1000);

    EXPECT_TRUE (shapeAccepted (repeated + "</R>"));
    EXPECT_FALSE (shapeAccepted (repeated + elementWithAttributes (1000) + "</R>"));
}

TEST (Utf8Check, RefusesMalformedSequences)
{
    EXPECT_TRUE (state::isValidUtf8 ("a\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80", 10));
    EXPECT_FALSE (state::isValidUtf8 ("\xc3", 1));             // cut sequence at the end
    EXPECT_FALSE (state::isValidUtf8 ("\xc0\xaf", 2));         // overlong
    EXPECT_FALSE (state::isValidUtf8 ("\xed\xa0\x80", 3));     // surrogate
    EXPECT_FALSE (state::isValidUtf8 ("\xf4\x90\x80\x80", 4)); // above U+10FFFF
    EXPECT_FALSE (state::isValidUtf8 ("\xff", 1));
}

TEST (ParseStateChunk, RefusesBadFramingAndText)
{
    const std::string document = "<NQKELVOFREE a=\"1.0\"><maintree/></NQKELVOFREE>";
    const auto good = chunkOf (document);
    EXPECT_TRUE (chunkAccepted (good));

    // A length beyond the data is cut to the bytes present.
    EXPECT_TRUE (chunkAccepted (chunkOf (document, 100000)));

    struct Case { const char* what; juce::MemoryBlock chunk; };
    juce::MemoryBlock wrongMagic (good);
    wrongMagic[3] = 'X';
    juce::MemoryBlock truncated (good.getData(), good.getSize() - 12);

    const Case refused[] = {
        { "empty", {} },
        { "8 bytes", juce::MemoryBlock (good.getData(), 8) },
        { "wrong magic", wrongMagic },
        { "length 0", chunkOf (document, 0) },
        { "length with the top bit set", chunkOf (document, (int) 0x80000010) },
        { "cut inside the document", truncated },
        { "cut inside the start tag", chunkOf ("<NQKELVOFREE pluginVersion=\"1.18") },
        { "not XML", chunkOf ("hello") },
        { "invalid UTF-8", chunkOf ("<NQKELVOFREE a=\"\xff\"/>") },
        { "deep nesting", chunkOf (nested (10000)) },
    };

    for (const auto& c : refused)
        EXPECT_FALSE (chunkAccepted (c.chunk)) << c.what;

    EXPECT_EQ (state::parseStateChunk (nullptr, 100), nullptr);
}
