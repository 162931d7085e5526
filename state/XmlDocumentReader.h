#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// The one way in for XML that comes from outside as a file or a stream (the settings file, preset
// files of every kind): only a regular file is read, its bytes up to a size limit, and they go
// through the same guard as saved state (valid UTF-8, no DTD or processing instruction, limited
// nesting and attributes, well-formed; see XmlShapeCheck.h) before JUCE's parser sees them.
// Anything refused gives no element.
namespace state
{
// Far beyond any document the system writes (a full state document is about 150 kB).
constexpr size_t maxXmlDocumentBytes = 16 * 1024 * 1024;

std::unique_ptr<juce::XmlElement> parseXmlStream (juce::InputStream& input, size_t maxBytes = maxXmlDocumentBytes);
std::unique_ptr<juce::XmlElement> parseXmlFile (const juce::File& file, size_t maxBytes = maxXmlDocumentBytes);

// The document in bytes already read (a leading byte-order mark is skipped).
std::unique_ptr<juce::XmlElement> parseXmlBytes (const juce::MemoryBlock& bytes);
} // namespace state
