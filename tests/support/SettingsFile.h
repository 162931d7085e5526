#pragma once

#include <juce_core/juce_core.h>

#include <initializer_list>
#include <utility>

// The per-user settings file as the tests see it: "NQ-KELVO free.ini" in the folder "Norquill" of
// the (temporary) home folder's application data folder, in JUCE's XML properties format.
namespace settingsfile
{
inline juce::File location()
{
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory)
        .getChildFile ("Norquill")
        .getChildFile ("NQ-KELVO free.ini");
}

inline void remove() { location().deleteFile(); }

inline void writeText (const juce::String& text)
{
    location().getParentDirectory().createDirectory();
    location().replaceWithText (text);
}

// Writes the given keys, as a user's earlier session would have left them.
inline void write (std::initializer_list<std::pair<const char*, const char*>> keys)
{
    juce::XmlElement root ("PROPERTIES");

    for (const auto& [name, value] : keys)
    {
        auto* element = root.createNewChildElement ("VALUE");
        element->setAttribute ("name", name);
        element->setAttribute ("val", value);
    }

    writeText (root.toString());
}

// The keys of the file on disk, in file order.
inline juce::StringPairArray read()
{
    juce::StringPairArray keys;

    if (auto root = juce::parseXML (location()))
        for (auto* element : root->getChildWithTagNameIterator ("VALUE"))
            keys.set (element->getStringAttribute ("name"), element->getStringAttribute ("val"));

    return keys;
}
} // namespace settingsfile
