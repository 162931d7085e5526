#pragma once

#include <cstddef>

// A non-recursive check of state text before JUCE parses it. JUCE's XML parser and
// ValueTree::fromXml recurse once per nesting level, JUCE expands DTD entities recursively, and
// for text cut inside the root's start tag JUCE returns a partial root without an error. So the
// text must be one well-formed element tree in the form JUCE writes: an optional XML header,
// comments and processing instructions, then the root element, which must end the text (only
// white space may follow); no DTD; nesting at most `maxDepth` elements; matching end tags;
// quoted attribute values; entity references that are the five named ones or a numeric
// reference to a Unicode scalar value other than 0.
namespace state
{
constexpr int maxXmlDepth = 64;

// `text` is UTF-8 of `numBytes` bytes (no terminating zero needed).
bool hasAcceptableXmlShape (const char* text, size_t numBytes, int maxDepth = maxXmlDepth);
} // namespace state
