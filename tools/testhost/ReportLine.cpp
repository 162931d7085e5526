/*
 * Turns report lines into text and back. Writing joins the kind and its fields with blanks and
 * passes each value through quoteIfNeeded; parsing splits with tokenise, which undoes that
 * quoting, then cuts each token into key and value. The two directions have to change together, or
 * written lines stop parsing.
 */
#include "testhost/ReportLine.h"

namespace
{
bool isKindName (const juce::String& word)
{
    return word.isNotEmpty() && juce::CharacterFunctions::isLetter (word[0])
           && word.containsOnly ("abcdefghijklmnopqrstuvwxyz-");
}
} // namespace

ReportLine& ReportLine::with (const juce::String& key, const juce::String& value)
{
    // One report line per line of output.
    fields.set (key, value.replaceCharacters ("\r\n", "  "));
    return *this;
}

juce::String ReportLine::toString() const
{
    auto text = kind;

    for (const auto& key : fields.getAllKeys())
        text << " " << key << "=" << quoteIfNeeded (fields[key]);

    return text;
}

std::optional<ReportLine> ReportLine::parse (const juce::String& line)
{
    const auto tokens = tokenise (line);

    if (tokens.isEmpty() || ! isKindName (tokens[0]))
        return std::nullopt;

    ReportLine result;
    result.kind = tokens[0];

    for (int i = 1; i < tokens.size(); ++i)
    {
        // The first equals sign ends the key, so the value may hold more: a=b=c gives key a and
        // value b=c. A token without one (-1) or with an empty key (0) rejects the whole line.
        const int equals = tokens[i].indexOfChar ('=');

        if (equals <= 0)
            return std::nullopt;

        result.fields.set (tokens[i].substring (0, equals), tokens[i].substring (equals + 1));
    }

    return result;
}

juce::StringArray tokenise (const juce::String& text)
{
    juce::StringArray tokens;
    juce::String current;
    // inToken is kept apart from the text so far, so that a pair of quotes with nothing between
    // them still yields an empty token.
    bool inToken = false, quoted = false;

    for (auto p = text.getCharPointer(); ! p.isEmpty(); ++p)
    {
        const auto c = *p;

        if (quoted && c == '\\' && ! (p + 1).isEmpty())
        {
            current << *++p;
        }
        else if (c == '"')
        {
            quoted = ! quoted;
            inToken = true;
        }
        else if (! quoted && juce::CharacterFunctions::isWhitespace (c))
        {
            if (inToken)
                tokens.add (current);

            current.clear();
            inToken = false;
        }
        else
        {
            current << c;
            inToken = true;
        }
    }

    if (inToken)
        tokens.add (current);

    return tokens;
}

juce::String quoteIfNeeded (const juce::String& value)
{
    if (value.isNotEmpty() && ! value.containsAnyOf (" \t\r\n\"\\"))
        return value;

    // Backslashes are doubled first; in the other order, those added before quotes would be
    // doubled too.
    return "\"" + value.replace ("\\", "\\\\").replace ("\"", "\\\"") + "\"";
}
