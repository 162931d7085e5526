#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// Reading and writing the string-keyed component properties through which panels tell the shared
// styles how one widget should look. Styles read on every paint and keep nothing.
//
// Absent keys give the caller's default. Colours are ARGB hex text ("ff202020" and "0xff202020"
// read alike, text without hex digits is transparent black). Numbers that are not finite ("nan",
// "inf") read as the default, so no NaN or infinity reaches a path, a font or a rectangle.
namespace nq
{
// Leading blanks, an optional sign and the leading decimal digits, as String::getIntValue reads
// them, but saturating instead of overflowing; text without leading digits reads 0.
int parseLeadingInt (const juce::String& text);

juce::Colour readColourProperty (const juce::NamedValueSet& properties, const juce::Identifier& key,
                                 juce::uint32 defaultArgb);
double readNumberProperty (const juce::NamedValueSet& properties, const juce::Identifier& key, double defaultValue);
int readIntProperty (const juce::NamedValueSet& properties, const juce::Identifier& key, int defaultValue);
bool readFlagProperty (const juce::NamedValueSet& properties, const juce::Identifier& key, bool defaultValue);
juce::String readTextProperty (const juce::NamedValueSet& properties, const juce::Identifier& key,
                               const juce::String& defaultValue);

juce::Colour readColourProperty (const juce::Component& component, const juce::Identifier& key,
                                 juce::uint32 defaultArgb);
double readNumberProperty (const juce::Component& component, const juce::Identifier& key, double defaultValue);
int readIntProperty (const juce::Component& component, const juce::Identifier& key, int defaultValue);
bool readFlagProperty (const juce::Component& component, const juce::Identifier& key, bool defaultValue);
juce::String readTextProperty (const juce::Component& component, const juce::Identifier& key,
                               const juce::String& defaultValue);

// The written colour form: lower-case hex without "0x" or leading zeros ("ff202020", "0").
juce::String colourToPropertyText (juce::Colour colour);
void writeColourProperty (juce::Component& component, const juce::Identifier& key, juce::Colour colour);
} // namespace nq
