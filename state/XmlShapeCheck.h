#pragma once

#include <cstddef>

// A non-recursive check of state text before JUCE parses it. JUCE's XML parser and
// ValueTree::fromXml recurse once per nesting level, JUCE expands DTD entities recursively, for
// text cut inside the root's start tag JUCE returns a partial root without an error, a processing
// instruction inside an element sends JUCE 7's parser into an endless loop, the cost of loading
// and saving attributes grows with their number times the number on one element, and every new
// name is sorted into JUCE's global pool of identifiers, at a cost that grows with the square of
// the number of distinct names. So the text must be
// one well-formed element tree in the form JUCE writes: an optional XML declaration, comments,
// then the root element, which must end the text (only white space may follow); no DTD and no
// other processing instruction; nesting at most `maxXmlDepth` elements; matching end tags; quoted
// attribute values; at most `maxXmlAttributesPerElement` attributes on one element,
// `maxXmlAttributes` in the whole text and `maxXmlNames` distinct element and attribute names;
// entity references that are the five named ones or a numeric reference to a Unicode scalar
// value other than 0. JUCE 7 decodes an attribute value by appending each reference to what it
// has decoded so far, re-measuring and copying all of it, so a value costs its references times
// its length: the references of one value and of the whole text, the length of a value, the
// length of a name and the number of elements are bounded too. References and lengths are
// counted as JUCE writes the text back (a reference for every character but its plain ones, so a
// raw '>' or any non-ASCII character counts as one), so a document that passes still passes once
// saved. Every check is linear in the length of the text.
namespace state
{
constexpr int maxXmlDepth = 64;

// Far above what the system writes: a state document has at most 970 attributes on one element,
// about 4000 in all and 1700 distinct names.
constexpr int maxXmlAttributesPerElement = 4096;
constexpr int maxXmlAttributes = 65536;
constexpr int maxXmlNames = 16384;

// Far above what the system writes: the fullest state document has 102 elements, names of at
// most 22 bytes and, with a preset name of 255 characters that all need a reference, a value of
// 1275 bytes with 255 references (the only ones). The dearest document these let through (16
// values of 16 KiB, 1024 references each) is decoded by JUCE in some 20 ms.
constexpr int maxXmlElements = 8192;
constexpr size_t maxXmlNameBytes = 256;
constexpr size_t maxXmlValueBytes = 16384;
constexpr int maxXmlReferencesPerValue = 1024;
constexpr int maxXmlReferences = 16384;

// `text` is UTF-8 of `numBytes` bytes (no terminating zero needed).
bool hasAcceptableXmlShape (const char* text, size_t numBytes);
} // namespace state
