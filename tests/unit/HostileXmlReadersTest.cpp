// Fault: the seven characters x<?a?>y inside any element's text sent JUCE 7's XML parser into an
// endless loop (the white-space skip passed the instruction, the text branch rolled back before
// it), and the shape check let it through: every reader hung (host state chunk, settings file,
// main, unit, scale and chord presets). Each reader must refuse it, within a bound, so a return
// of the fault fails here instead of hanging the run.
#include "core/NqMarlov3AudioProcessor.h"
#include "core/PluginSettingState.h"
#include "state/PresetArchiveReader.h"
#include "state/StateDocumentParser.h"
#include "state/StepWindow.h"
#include "state/XmlDocumentReader.h"
#include "state/XmlPresetFile.h"
#include "state/XmlShapeCheck.h"
#include "support/BoundedRun.h"
#include "support/FullestState.h"
#include "support/RawStateFiles.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
juce::File fileWith (const TemporaryFolder& folder, const std::string& text)
{
    const auto file = folder / juce::Uuid().toString();
    file.replaceWithData (text.data(), text.size());
    return file;
}

// Each reader: whether it refuses the document `text` whose root is `root`. Everything the
// reader uses is its own, as it may be left running when it hangs.
struct Reader
{
    const char* name;
    const char* root;
    std::function<bool (const TemporaryFolder&, const std::string& text)> refuses;
};

const Reader readers[] = {
    { "host state chunk", "NQKELVOFREE", [] (const TemporaryFolder&, const std::string& text)
      {
          const auto chunk = rawStateChunk (text);
          return state::parseStateChunk (chunk.getData(), (int) chunk.getSize()) == nullptr;
      } },
    { "settings file", "PROPERTIES", [] (const TemporaryFolder& folder, const std::string& text)
      { return state::parseXmlFile (fileWith (folder, text), PluginSettingState::maxSettingsFileBytes) == nullptr; } },
    { "unit, scale or chord preset", "Preset", [] (const TemporaryFolder& folder, const std::string& text)
      { return presetfiles::readXmlPresetFile (fileWith (folder, text)) == nullptr; } },
    { "main preset", "NQKELVOFREE", [] (const TemporaryFolder&, const std::string& text)
      {
          return presetfiles::readStateFromArchive (rawPresetArchive (text), "NQKELVOFREE", "x").outcome
                 == presetfiles::ArchiveReadOutcome::notAState;
      } },
};

std::string withContent (const char* root, const std::string& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + std::string (root) + "><a>" + content + "</a></"
           + root + ">";
}
} // namespace

TEST (HostileXmlReaders, ProcessingInstructionInElementTextIsRefusedByEveryReader)
{
    for (const auto& reader : readers)
    {
        for (const std::string content : { "x<?a?>y", "<?a?>y", " <?a?> y" })
        {
            SCOPED_TRACE (std::string (reader.name) + ": " + content);
            const auto folder = std::make_shared<TemporaryFolder>();
            const auto text = withContent (reader.root, content);
            auto refused = std::make_shared<bool> (false);

            // The folder outlives a hung reader: the shared pointer keeps it.
            ASSERT_TRUE (finishesWithin ([folder, text, refused, reader] { *refused = reader.refuses (*folder, text); }))
                << "the reader hangs";
            EXPECT_TRUE (*refused);
        }

        // The same document without the instruction reads.
        TemporaryFolder folder;
        EXPECT_FALSE (reader.refuses (folder, withContent (reader.root, "xy"))) << reader.name;
    }
}

// What the plug-in writes stays far below the limits on attributes and names, so no saved state or
// preset is ever refused by them.
TEST (HostileXmlReaders, SavedStateStaysFarBelowTheAttributeAndNameLimits)
{
    // Every snapshot of every unit stored: the fullest state there is.
    NqMarlov3AudioProcessor processor;

    storeEverySnapshot (processor);

    const auto document = processor.createStateXml ("Preset");

    int mostOnOneElement = 0;
    int total = 0;
    std::set<juce::String> names;
    std::vector<const juce::XmlElement*> pending { &document };

    while (! pending.empty())
    {
        const auto* element = pending.back();
        pending.pop_back();
        names.insert (element->getTagName());
        mostOnOneElement = juce::jmax (mostOnOneElement, element->getNumAttributes());
        total += element->getNumAttributes();

        for (int i = 0; i < element->getNumAttributes(); ++i)
            names.insert (element->getAttributeName (i));

        for (const auto* child : element->getChildIterator())
            pending.push_back (child);
    }

    std::cout << "state document: " << mostOnOneElement << " attributes at most on one element, " << total
              << " in all, " << names.size() << " distinct names\n";
    EXPECT_LE (mostOnOneElement * 4, state::maxXmlAttributesPerElement);
    EXPECT_LE (total * 4, state::maxXmlAttributes);
    EXPECT_LE ((int) names.size() * 4, state::maxXmlNames);
}
