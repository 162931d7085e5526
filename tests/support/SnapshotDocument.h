#pragma once

// Plug-in documents whose snapshots differ from the live pitch unit, for tests of snapshot switches.
#include "support/PluginStateChunk.h"

#include <initializer_list>

inline juce::XmlElement* childAt (juce::XmlElement* xml, std::initializer_list<const char*> path)
{
    for (const auto* tag : path)
        if (xml != nullptr)
            xml = xml->getChildByName (tag);

    return xml;
}

// Step 3's pitch in the unit at `path`; -1 when it is missing.
inline int storedPitch3 (juce::XmlElement& document, std::initializer_list<const char*> path)
{
    auto* element = childAt (&document, path);
    return element != nullptr ? element->getIntAttribute ("p1m11_pch3", -1) : -1;
}

// A state whose snapshot 4 holds the live unit with every step's pitch raised by `raise`.
inline std::unique_ptr<juce::XmlElement> stateWithRaisedSnapshot4 (juce::AudioPluginInstance& plugin,
                                                                    PluginFormat format, int raise)
{
    auto document = getPluginDocument (plugin, format);
    auto* live = childAt (document.get(), { "param", "seqmain", "ptchsq1" });
    auto* snap4 = childAt (document.get(), { "snapmain", "ptchsq1", "snap4" });

    if (live == nullptr || snap4 == nullptr)
        return nullptr;

    for (int i = 0; i < live->getNumAttributes(); ++i)
        snap4->setAttribute (live->getAttributeName (i), live->getAttributeValue (i));

    for (int step = 1; step <= 32; ++step)
    {
        const auto key = "p1m11_pch" + juce::String (step);
        snap4->setAttribute (key, live->getIntAttribute (key) + raise);
    }

    return document;
}
