/*
 * Checks saved state text in stages before handing it to JUCE's XML parser. parseStateChunk checks
 * the header and cuts out the text, then parseStateText checks the UTF-8 before the XML shape. A
 * failure at one stage returns null without running the later ones.
 */
#include "state/StateDocumentParser.h"

#include "state/XmlShapeCheck.h"

#include <cstring>

namespace state
{
namespace
{
constexpr size_t headerSize = 8;
constexpr juce::uint32 chunkMagic = 0x21324356; // "VC2!" read little-endian

struct Utf8Lead
{
    int extraBytes;
    juce::uint32 minimum; // smallest code point allowed for this length (rules out overlong forms)
};

// Splits a lead byte into its payload bits and the number of bytes to follow. Continuation bytes
// (0x80 to 0xbf) and 0xf8 upwards match no pattern and are refused.
bool leadOf (unsigned char byte, Utf8Lead& lead, juce::uint32& code) noexcept
{
    if (byte < 0x80)            { lead = { 0, 0 };        code = byte;        return true; }
    if ((byte & 0xe0) == 0xc0)  { lead = { 1, 0x80 };     code = byte & 0x1f; return true; }
    if ((byte & 0xf0) == 0xe0)  { lead = { 2, 0x800 };    code = byte & 0x0f; return true; }
    if ((byte & 0xf8) == 0xf0)  { lead = { 3, 0x10000 };  code = byte & 0x07; return true; }
    return false;
}
} // namespace

bool isValidUtf8 (const char* text, size_t numBytes) noexcept
{
    const auto* bytes = reinterpret_cast<const unsigned char*> (text);

    for (size_t i = 0; i < numBytes;)
    {
        Utf8Lead lead;
        juce::uint32 code = 0;

        // i has already moved past the lead byte, so numBytes - i is the count left and cannot
        // wrap below zero.
        if (! leadOf (bytes[i++], lead, code) || numBytes - i < (size_t) lead.extraBytes)
            return false;

        for (int n = 0; n < lead.extraBytes; ++n, ++i)
        {
            if ((bytes[i] & 0xc0) != 0x80)
                return false;

            // The bytes c3 a9 give 3, then (3 << 6) | 0x29 = 0xe9.
            code = (code << 6) | (bytes[i] & 0x3f);
        }

        const bool surrogate = code >= 0xd800 && code <= 0xdfff;

        // The bytes c0 80 decode to 0, below the two-byte minimum of 0x80, and are refused as
        // overlong.
        if (code < lead.minimum || code > 0x10ffff || surrogate)
            return false;
    }

    return true;
}

std::unique_ptr<juce::XmlElement> parseStateText (const char* utf8, size_t numBytes)
{
    if (utf8 == nullptr || ! isValidUtf8 (utf8, numBytes) || ! hasAcceptableXmlShape (utf8, numBytes))
        return {};

    return juce::parseXML (juce::String::fromUTF8 (utf8, (int) numBytes));
}

std::unique_ptr<juce::XmlElement> parseStateChunk (const void* data, int sizeInBytes)
{
    if (data == nullptr || sizeInBytes <= (int) headerSize)
        return {};

    const auto* bytes = static_cast<const char*> (data);

    if (juce::ByteOrder::littleEndianInt (bytes) != chunkMagic)
        return {};

    // The cast turns a length with the top bit set negative, so the test below catches it together
    // with 0.
    const auto declaredLength = (int) juce::ByteOrder::littleEndianInt (bytes + 4);

    if (declaredLength <= 0)
        return {};

    const auto* text = bytes + headerSize;
    const auto present = (size_t) juce::jmin (declaredLength, sizeInBytes - (int) headerSize);
    const auto* zero = static_cast<const char*> (std::memchr (text, 0, present));
    return parseStateText (text, zero != nullptr ? (size_t) (zero - text) : present);
}
} // namespace state
