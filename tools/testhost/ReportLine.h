#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// One line of the test host's editor-mode report: a kind followed by key=value fields, e.g.
//
//   param instance=1 index=14 id=14 name="Midi Mute" value=1 text=On
//
// Values with blanks, quotes or backslashes (and empty ones) are quoted, with \" and \\ inside.
// The test support parses what the test host writes with the same code.
struct ReportLine
{
    juce::String kind;
    juce::StringPairArray fields { false };

    ReportLine& with (const juce::String& key, const juce::String& value);

    juce::String operator[] (const juce::String& key) const { return fields[key]; }
    juce::String get (const juce::String& key) const { return fields[key]; }
    bool has (const juce::String& key) const { return fields.containsKey (key); }
    int getInt (const juce::String& key) const { return fields[key].getIntValue(); }
    double getDouble (const juce::String& key) const { return fields[key].getDoubleValue(); }

    juce::String toString() const;

    // Nothing for lines that are not report lines (diagnostics printed by libraries, for example).
    static std::optional<ReportLine> parse (const juce::String& line);
};

// Splits text at blanks; a double-quoted part keeps its blanks and loses its quotes, and inside it
// a backslash takes the next character as it is. Used for report lines and script files.
juce::StringArray tokenise (const juce::String& text);

// The value as one token: quoted and escaped where needed.
juce::String quoteIfNeeded (const juce::String& value);
