// Faults: documents well within the 16 MiB size limit that cost the plug-in seconds to minutes.
// - JUCE 7 decodes each character reference of an attribute value by appending it to what it has
//   decoded so far, measuring and copying all of that again: 400,000 "&lt;" in one value of a
//   state chunk took 13 s, a 28 kB main preset over 300 s, a 1 MB settings file 87 s.
// - 1M empty elements loaded in 6 s (297 MB), an 8 MB attribute name and a 15 MB value in 3-5 s,
//   and all of it was saved back.
// Every bound accepts its edge and refuses one more; the worst document within them still parses
// in a fraction of a second (the time is printed; the bound below only guards against a hang).
#include "core/NqMarlov3AudioProcessor.h"
#include "state/StateDocumentParser.h"
#include "state/StepWindow.h"
#include "state/XmlDocumentReader.h"
#include "state/XmlPresetFile.h"
#include "state/XmlShapeCheck.h"
#include "support/BoundedRun.h"
#include "support/FullestState.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <iostream>

namespace
{
std::string repeated (const std::string& text, size_t count)
{
    std::string result;
    result.reserve (text.size() * count);

    for (size_t i = 0; i < count; ++i)
        result += text;

    return result;
}

// `count` attributes "a0".."aN" with the value `value` on one root element holding `text`.
std::string rootWithValues (size_t count, const std::string& value, const std::string& text = {})
{
    std::string document = "<R";

    for (size_t i = 0; i < count; ++i)
        document += " a" + std::to_string (i) + "=\"" + value + "\"";

    return document + ">" + text + "</R>";
}

bool parsed (const std::string& text)
{
    return state::parseStateText (text.data(), text.size()) != nullptr;
}

// Parses, has JUCE write the document again and parses that: what is accepted once must stay
// accepted when saved.
bool parsedAlsoWhenWrittenBack (const std::string& text)
{
    const auto document = state::parseStateText (text.data(), text.size());
    return document != nullptr && parsed (document->toString().toStdString());
}

struct Edge
{
    const char* bound;
    std::string inside, outside;
};

std::vector<Edge> edges()
{
    using namespace state;
    const auto references = [] (size_t count) { return repeated ("&lt;", count); };
    const auto perValue = (size_t) maxXmlReferencesPerValue;
    const auto valuesForAll = (size_t) maxXmlReferences / perValue;
    // U+1F600 is written back as "&#128512;": nine bytes.
    const auto longWritten = repeated ("\xf0\x9f\x98\x80", perValue) + std::string (maxXmlValueBytes - 9 * perValue, 'x');

    return {
        { "elements", "<R>" + repeated ("<e/>", maxXmlElements - 1) + "</R>",
          "<R>" + repeated ("<e/>", maxXmlElements) + "</R>" },
        { "element name", "<" + std::string (maxXmlNameBytes, 'n') + "/>",
          "<" + std::string (maxXmlNameBytes + 1, 'n') + "/>" },
        { "attribute name", "<R " + std::string (maxXmlNameBytes, 'n') + "=\"1\"/>",
          "<R " + std::string (maxXmlNameBytes + 1, 'n') + "=\"1\"/>" },
        { "value length", rootWithValues (1, std::string (maxXmlValueBytes, 'x')),
          rootWithValues (1, std::string (maxXmlValueBytes + 1, 'x')) },
        { "references in a value", rootWithValues (1, references (perValue)),
          rootWithValues (1, references (perValue + 1)) },
        { "references in the document", rootWithValues (valuesForAll, references (perValue)),
          rootWithValues (valuesForAll, references (perValue), "&amp;") },
        // JUCE writes these back as references: bounded as such, or a saved state could fail to load.
        { "raw characters written as references", rootWithValues (1, repeated ("\xc3\xa9", perValue)),
          rootWithValues (1, repeated ("\xc3\xa9", perValue + 1)) },
        { "raw characters written longer", rootWithValues (1, longWritten), rootWithValues (1, longWritten + "x") },
    };
}
} // namespace

TEST (XmlDocumentBounds, EachBoundLoadsItsEdgeAndRefusesOneMore)
{
    for (const auto& edge : edges())
    {
        EXPECT_TRUE (state::hasAcceptableXmlShape (edge.inside.data(), edge.inside.size())) << edge.bound;
        EXPECT_TRUE (parsedAlsoWhenWrittenBack (edge.inside)) << edge.bound;
        EXPECT_FALSE (state::hasAcceptableXmlShape (edge.outside.data(), edge.outside.size())) << edge.bound;
    }
}

// The references of the whole document in values as long as allowed, all of them "&amp;" (which no
// rewriting could spare JUCE): the dearest document for JUCE's decoding that is accepted.
TEST (XmlDocumentBounds, DearestAcceptedDocumentStillParses)
{
    using namespace state;
    const auto references = repeated ("&amp;", (size_t) maxXmlReferencesPerValue);
    // The plain run first, so that every reference appended copies all of it again.
    const auto value = std::string (maxXmlValueBytes - references.size(), 'x') + references;
    const auto document = rootWithValues ((size_t) (maxXmlReferences / maxXmlReferencesPerValue), value);
    auto accepted = std::make_shared<bool> (false);
    const auto start = juce::Time::getMillisecondCounterHiRes();

    ASSERT_TRUE (finishesWithin ([document, accepted] { *accepted = parsed (document); })) << "the parse hangs";
    std::cout << "dearest accepted document (" << document.size() << " bytes): "
              << juce::roundToInt (juce::Time::getMillisecondCounterHiRes() - start) << " ms\n";
    EXPECT_TRUE (*accepted);
}

TEST (XmlDocumentBounds, HostileDocumentsAreRefusedQuickly)
{
    const std::pair<const char*, std::string> documents[] = {
        { "400k references in one value", "<NQKELVOFREE><maintree a=\"" + repeated ("x&lt;", 400000) + "\"/></NQKELVOFREE>" },
        { "800k references over many values", rootWithValues (800, repeated ("&#60;", 1000)) },
        { "1M empty elements", "<NQKELVOFREE><snapmain>" + repeated ("<e/>", 1000000) + "</snapmain></NQKELVOFREE>" },
        { "8 MB name", "<NQKELVOFREE " + std::string (8 << 20, 'n') + "=\"1\"/>" },
        { "15 MB value", "<NQKELVOFREE a=\"" + std::string (15 << 20, 'x') + "\"/>" },
    };

    for (const auto& [what, document] : documents)
    {
        auto accepted = std::make_shared<bool> (true);
        const auto start = juce::Time::getMillisecondCounterHiRes();

        ASSERT_TRUE (finishesWithin ([text = document, accepted] { *accepted = parsed (text); })) << what << ": hangs";
        std::cout << what << " (" << document.size() << " bytes) refused in "
                  << juce::roundToInt (juce::Time::getMillisecondCounterHiRes() - start) << " ms\n";
        EXPECT_FALSE (*accepted) << what;
    }
}

// The fullest state the plug-in writes: every snapshot stored, and a preset name of the longest a
// file name can be, all of it characters that need a reference.
TEST (XmlDocumentBounds, SavedStateStaysFarBelowEachBound)
{
    NqMarlov3AudioProcessor processor;

    storeEverySnapshot (processor);

    const auto text = processor.createStateXml (juce::String::repeatedString ("&", 255)).toString().toStdString();

    // A pass over the text as written: the elements, the longest name and value (raw), and the
    // references of each value and of the whole text.
    int elements = 0, references = 0, mostReferencesInAValue = 0;
    size_t longestName = 0, longestValue = 0;

    for (size_t pos = 0; pos < text.size(); ++pos)
    {
        if (text[pos] == '<' && std::isalpha ((unsigned char) text[pos + 1]))
        {
            ++elements;
            longestName = std::max (longestName, text.find_first_of (" />", pos) - pos - 1);
        }
        else if (text[pos] == '"' && text[pos - 1] == '=')
        {
            const auto end = text.find ('"', pos + 1);
            const auto nameStart = text.find_last_of (" \n", pos) + 1;
            longestName = std::max (longestName, pos - 1 - nameStart);
            longestValue = std::max (longestValue, end - pos - 1);
            const auto inValue = (int) std::count (text.begin() + (long) pos, text.begin() + (long) end, '&');
            mostReferencesInAValue = std::max (mostReferencesInAValue, inValue);
            references += inValue;
            pos = end;
        }
    }

    std::cout << "fullest state document: " << elements << " elements, names up to " << longestName
              << " bytes, values up to " << longestValue << " bytes, " << mostReferencesInAValue
              << " references in one value, " << references << " in all\n";
    EXPECT_LE (elements * 4, state::maxXmlElements);
    EXPECT_LE (longestName * 4, state::maxXmlNameBytes);
    EXPECT_LE (longestValue * 4, state::maxXmlValueBytes);
    EXPECT_LE (mostReferencesInAValue * 4, state::maxXmlReferencesPerValue);
    EXPECT_LE (references * 4, state::maxXmlReferences);
}

// The file readers meet the same bounds: a 4 MB scale preset and a settings file of 800,000
// references each (the scale preset took 122 s, a 1 MB settings file 87 s).
TEST (XmlDocumentBounds, PresetAndSettingsFilesWithManyReferencesAreRefusedQuickly)
{
    const auto folder = std::make_shared<TemporaryFolder>();
    const auto text = "<Preset><mainparams a=\"" + repeated ("x&lt;", 800000) + "\"/></Preset>";
    const auto scale = *folder / "many.scaletype1";
    ASSERT_TRUE (scale.replaceWithData (text.data(), text.size()));

    const std::pair<const char*, std::function<bool()>> readers[] = {
        { "scale preset", [scale] { return presetfiles::readXmlPresetFile (scale) == nullptr; } },
        { "settings file", [scale] { return state::parseXmlFile (scale) == nullptr; } },
    };

    for (const auto& [what, refuses] : readers)
    {
        auto refused = std::make_shared<bool> (false);
        const auto start = juce::Time::getMillisecondCounterHiRes();

        ASSERT_TRUE (finishesWithin ([folder, refuses = refuses, refused] { *refused = refuses(); })) << what << ": hangs";
        std::cout << what << " with 800k references refused in "
                  << juce::roundToInt (juce::Time::getMillisecondCounterHiRes() - start) << " ms\n";
        EXPECT_TRUE (*refused) << what;
    }
}
