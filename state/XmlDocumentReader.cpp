#include "state/XmlDocumentReader.h"

#include "state/BoundedRead.h"
#include "state/StateDocumentParser.h"

#include <cstring>

namespace state
{
std::unique_ptr<juce::XmlElement> parseXmlBytes (const juce::MemoryBlock& bytes)
{
    const auto* text = static_cast<const char*> (bytes.getData());
    size_t size = bytes.getSize();

    // A byte-order mark, as some editors write it, is no part of the document.
    if (size >= 3 && std::memcmp (text, "\xef\xbb\xbf", 3) == 0)
    {
        text += 3;
        size -= 3;
    }

    return size > 0 ? parseStateText (text, size) : nullptr;
}

std::unique_ptr<juce::XmlElement> parseXmlStream (juce::InputStream& input, size_t maxBytes)
{
    const auto declared = input.getTotalLength();

    if (declared >= 0 && (juce::uint64) declared > (juce::uint64) maxBytes)
        return {};

    // One byte more than allowed tells a stream without a known length that is too long.
    juce::MemoryBlock bytes;
    const auto read = input.readIntoMemoryBlock (bytes, (ssize_t) maxBytes + 1);

    if (read > maxBytes)
        return {};

    return parseXmlBytes (bytes);
}

std::unique_ptr<juce::XmlElement> parseXmlFile (const juce::File& file, size_t maxBytes)
{
    juce::MemoryBlock bytes;

    if (presetfiles::readFileBounded (file, (juce::int64) maxBytes, bytes) != presetfiles::ReadOutcome::read)
        return {};

    return parseXmlBytes (bytes);
}
} // namespace state
