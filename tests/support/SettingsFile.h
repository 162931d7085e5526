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

// Where a process whose home folder is `home` (and with no XDG_CONFIG_HOME) finds the file.
inline juce::File locationUnder (const juce::File& home)
{
    return home.getChildFile (".config").getChildFile ("Norquill").getChildFile ("NQ-KELVO free.ini");
}

inline void remove() { location().deleteFile(); }

inline void writeTextAt (const juce::File& file, const juce::String& text)
{
    file.getParentDirectory().createDirectory();
    file.replaceWithText (text);
}

inline void writeText (const juce::String& text) { writeTextAt (location(), text); }

using Keys = std::initializer_list<std::pair<const char*, const char*>>;

// Writes the given keys to `file`, as a user's earlier session would have left them.
inline void writeAt (const juce::File& file, Keys keys)
{
    juce::XmlElement root ("PROPERTIES");

    for (const auto& [name, value] : keys)
    {
        auto* element = root.createNewChildElement ("VALUE");
        element->setAttribute ("name", name);
        element->setAttribute ("val", value);
    }

    writeTextAt (file, root.toString());
}

inline void write (Keys keys) { writeAt (location(), keys); }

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
