#pragma once

#include <juce_core/juce_core.h>

// The file a "Save as" writes for a chosen file: the chosen one when its extension is already the
// preset kind's (compared ignoring case, so "demo.PCHSQ" stays), else the chosen path with the
// extension appended ("demo" -> "demo.pchsq", "demo.xml" -> "demo.xml.pchsq").
juce::File withPresetExtension (const juce::File& chosen, const juce::String& extension);
