#include "state/XmlShapeCheck.h"

#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace state
{
namespace
{
class XmlShapeScanner
{
public:
    XmlShapeScanner (const char* text, size_t numBytes) : input (text, numBytes) {}

    bool run()
    {
        skipWhiteSpace();

        if (atDeclaration() && ! skipPast ("?>"))
            return false;

        if (! skipMisc())
            return false;

        if (! readElementTree())
            return false;

        skipWhiteSpace();
        return pos == input.size();
    }

private:
    // The root element and everything inside it, without recursion.
    bool readElementTree()
    {
        std::vector<std::string_view> open;

        if (! readStartTag (open))
            return false;

        while (! open.empty())
        {
            if (atEnd())
                return false;

            if (input[pos] != '<')
            {
                if (! readText())
                    return false;
            }
            else if (startsWith ("</"))
            {
                if (! readEndTag (open.back()))
                    return false;

                open.pop_back();
            }
            else if (startsWith ("<!--"))
            {
                if (! skipPast ("-->", 4))
                    return false;
            }
            else if (startsWith ("<![CDATA["))
            {
                if (! readCData())
                    return false;
            }
            else if (! readStartTag (open))
            {
                return false;
            }
        }

        return true;
    }

    // '<' name attributes ('/>' | '>'); an open element is pushed onto `open`.
    bool readStartTag (std::vector<std::string_view>& open)
    {
        if (atEnd() || input[pos] != '<' || (int) open.size() >= maxXmlDepth || ++elements > maxXmlElements)
            return false;

        ++pos;
        const auto name = readName();

        if (name.empty() || ! countName (name))
            return false;

        for (int attributes = 0;; ++attributes)
        {
            const bool separated = skipWhiteSpace();

            if (startsWith ("/>"))
            {
                pos += 2;
                return true;
            }

            if (! atEnd() && input[pos] == '>')
            {
                ++pos;
                open.push_back (name);
                return true;
            }

            if (! separated || attributes >= maxXmlAttributesPerElement
                || ++attributesInText > maxXmlAttributes || ! readAttribute())
                return false;
        }
    }

    bool readAttribute()
    {
        const auto name = readName();

        if (name.empty() || ! countName (name))
            return false;

        skipWhiteSpace();

        if (atEnd() || input[pos] != '=')
            return false;

        ++pos;
        skipWhiteSpace();

        if (atEnd() || (input[pos] != '"' && input[pos] != '\''))
            return false;

        const char quote = input[pos++];
        Written value;

        if (! readCharacterData (quote, value))
            return false;

        if (value.bytes > maxXmlValueBytes || value.references > maxXmlReferencesPerValue)
            return false;

        ++pos;
        return true;
    }

    bool readEndTag (std::string_view expectedName)
    {
        pos += 2;

        if (readName() != expectedName)
            return false;

        skipWhiteSpace();

        if (atEnd() || input[pos] != '>')
            return false;

        ++pos;
        return true;
    }

    // What JUCE writes back for some text: its length and how many of its characters become
    // references. Bounding these rather than what was read keeps a document that passes passing
    // once JUCE has written it again (it writes a reference for every character but its plain
    // ones, so a raw '>' or 'é' grows when saved).
    struct Written
    {
        size_t bytes = 0;
        int references = 0;
    };

    bool readText()
    {
        Written text;
        return readCharacterData ('<', text);
    }

    // "<![CDATA[" ... "]]>": JUCE keeps the content as text and writes it back escaped.
    bool readCData()
    {
        const auto end = input.find ("]]>", pos + 9);

        if (end == std::string_view::npos)
            return false;

        Written text;

        for (pos += 9; pos < end;)
            if (! account (readCharacter(), true, text))
                return false;

        pos = end + 3;
        return true;
    }

    // Characters and references up to `terminator` (not consumed), counted into `written`; '<' is
    // allowed only as the terminator. False at the end of the input, on a bad reference or once
    // the document holds more references than allowed.
    bool readCharacterData (char terminator, Written& written)
    {
        const bool inText = terminator == '<';

        while (! atEnd() && input[pos] != terminator)
        {
            if (input[pos] == '<')
                return false;

            char32_t code = 0;

            if (input[pos] != '&')
                code = readCharacter();
            else if (! readReference (code))
                return false;

            if (! account (code, inText, written))
                return false;
        }

        return inText || ! atEnd();
    }

    // JUCE writes its plain characters as they are (and, in text, line ends), anything else as a
    // reference.
    bool account (char32_t code, bool inText, Written& written)
    {
        if (isPlainCharacter (code) || (inText && (code == '\n' || code == '\r')))
        {
            ++written.bytes;
            return true;
        }

        written.bytes += referenceLength (code);
        ++written.references;
        return ++references <= maxXmlReferences;
    }

    // The characters of JUCE's table of those it writes without a reference.
    static bool isPlainCharacter (char32_t c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || (c != 0 && c < 128 && std::strchr (" .,;:-()_+=?!$#@[]/|*%~{}'\\", (int) c) != nullptr);
    }

    static size_t referenceLength (char32_t c)
    {
        switch (c)
        {
            case '&': return 5;                                    // &amp;
            case '"': return 6;                                    // &quot;
            case '<': case '>': return 4;                          // &lt; &gt;
            default:  return 3 + std::to_string ((unsigned long) c).size(); // &#N;
        }
    }

    // One UTF-8 character (a byte that starts none counts as one character of its own).
    char32_t readCharacter()
    {
        const auto lead = (unsigned char) input[pos++];
        const int extra = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : lead >= 0xc0 ? 1 : 0;
        char32_t code = extra == 0 ? lead : (char32_t) (lead & (0x3f >> extra));

        for (int i = 0; i < extra && ! atEnd(); ++i)
            code = (code << 6) | ((unsigned char) input[pos++] & 0x3f);

        return code;
    }

    // "&amp;", "&lt;", "&gt;", "&quot;", "&apos;" or "&#N;" / "&#xH;" naming a scalar value, which
    // goes to `code`.
    bool readReference (char32_t& code)
    {
        struct Named { const char* text; char32_t code; };

        for (const auto& named : { Named { "&amp;", '&' }, Named { "&lt;", '<' }, Named { "&gt;", '>' },
                                   Named { "&quot;", '"' }, Named { "&apos;", '\'' } })
        {
            if (startsWith (named.text))
            {
                pos += std::strlen (named.text);
                code = named.code;
                return true;
            }
        }

        if (! startsWith ("&#"))
            return false;

        pos += 2;
        const bool hex = ! atEnd() && (input[pos] == 'x' || input[pos] == 'X');
        pos += hex ? 1 : 0;

        unsigned long value = 0;
        int digits = 0;

        for (; ! atEnd() && input[pos] != ';'; ++pos)
        {
            const int digit = digitValue (input[pos], hex);

            if (digit < 0 || ++digits > 8)
                return false;

            value = value * (hex ? 16u : 10u) + (unsigned long) digit;
        }

        if (atEnd() || digits == 0)
            return false;

        ++pos;
        const bool surrogate = value >= 0xd800 && value <= 0xdfff;
        code = (char32_t) value;
        return value != 0 && value <= 0x10ffff && ! surrogate;
    }

    static int digitValue (char c, bool hex)
    {
        if (c >= '0' && c <= '9')           return c - '0';
        if (hex && c >= 'a' && c <= 'f')    return c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F')    return c - 'A' + 10;
        return -1;
    }

    // False once the text holds more distinct element and attribute names than allowed.
    bool countName (std::string_view name)
    {
        names.insert (name);
        return (int) names.size() <= maxXmlNames;
    }

    // The identifier characters of JUCE's parser: ASCII letters, digits, '_', '-', ':', '.'.
    // Empty (refused by every caller) when longer than a name may be.
    std::string_view readName()
    {
        const auto start = pos;

        while (! atEnd() && isNameCharacter (input[pos]))
            ++pos;

        return pos - start <= maxXmlNameBytes ? input.substr (start, pos - start) : std::string_view();
    }

    static bool isNameCharacter (char c)
    {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
            || c == '_' || c == '-' || c == ':' || c == '.';
    }

    // Comments between the header and the root.
    bool skipMisc()
    {
        for (;;)
        {
            skipWhiteSpace();

            if (! startsWith ("<!--"))
                return true;

            if (! skipPast ("-->", 4))
                return false;
        }
    }

    // "<?xml" then white space: the one processing instruction allowed, at the very start.
    bool atDeclaration() const
    {
        if (! startsWith ("<?xml"))
            return false;

        const auto next = input.substr (pos + 5, 1);
        return next == " " || next == "\t" || next == "\r" || next == "\n";
    }

    bool skipWhiteSpace()
    {
        const auto start = pos;

        while (! atEnd() && (input[pos] == ' ' || input[pos] == '\t' || input[pos] == '\r' || input[pos] == '\n'))
            ++pos;

        return pos != start;
    }

    // Moves past the next `terminator` found at least `offset` bytes ahead; false when there is none.
    bool skipPast (std::string_view terminator, size_t offset = 0)
    {
        const auto found = input.find (terminator, pos + offset);

        if (found == std::string_view::npos)
            return false;

        pos = found + terminator.size();
        return true;
    }

    bool startsWith (std::string_view prefix) const { return input.substr (pos, prefix.size()) == prefix; }
    bool atEnd() const noexcept { return pos >= input.size(); }

    std::string_view input;
    size_t pos = 0;
    std::unordered_set<std::string_view> names;
    int attributesInText = 0;
    int elements = 0;
    int references = 0;
};
} // namespace

bool hasAcceptableXmlShape (const char* text, size_t numBytes)
{
    return text != nullptr && XmlShapeScanner (text, numBytes).run();
}
} // namespace state
