/*
 * Turns XML documents into preset bytes and back: saving builds the whole text in memory before
 * the file write starts, and loading fills a bounded block before parsing it.
 */
#include "state/XmlPresetFile.h"

#include "state/BoundedRead.h"
#include "state/PresetFileLimits.h"
#include "state/StateDocumentParser.h"

namespace presetfiles
{
juce::MemoryBlock presetXmlBytes (const juce::XmlElement& document)
{
    juce::MemoryOutputStream out;
    document.writeTo (out);
    return out.getMemoryBlock();
}

SaveOutcome writeXmlPresetFile (const juce::File& file, const juce::XmlElement& document,
                                MissingFolders missingFolders)
{
    return writeFileSafely (file, presetXmlBytes (document), missingFolders);
}

std::unique_ptr<juce::XmlElement> parsePresetText (const juce::MemoryBlock& text)
{
    // The size goes along because the block's bytes need not end in a zero.
    return state::parseStateText (static_cast<const char*> (text.getData()), text.getSize());
}

std::unique_ptr<juce::XmlElement> readXmlPresetFile (const juce::File& file)
{
    juce::MemoryBlock text;

    // The caller gets nullptr for every other outcome and cannot tell them apart.
    if (readFileBounded (file, maxXmlPresetBytes, text) != ReadOutcome::read)
        return {};

    return parsePresetText (text);
}
} // namespace presetfiles
