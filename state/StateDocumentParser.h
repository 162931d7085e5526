#pragma once

#include <juce_core/juce_core.h>

#include <memory>

// Turns saved state into an XML document, refusing anything that is not a well-formed document
// of the form JUCE writes (see XmlShapeCheck.h) before JUCE's parser sees it.
namespace state
{
// A host state chunk: "VC2!", a 32-bit little-endian length, the UTF-8 text and a zero byte.
// Refused: fewer than 9 bytes, another magic, a length of 0 or with the top bit set. A length
// beyond the data is cut to the bytes present; the text ends at the first zero byte.
std::unique_ptr<juce::XmlElement> parseStateChunk (const void* data, int sizeInBytes);

// State text (from a chunk or a preset file): refused unless it is valid UTF-8 and passes the
// shape check and JUCE's parser.
std::unique_ptr<juce::XmlElement> parseStateText (const char* utf8, size_t numBytes);

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8 (const char* text, size_t numBytes) noexcept;
} // namespace state
