#pragma once

#include "state/SafeFileWrite.h"

#include <juce_core/juce_core.h>

#include <memory>

// Preset documents as text: the form every preset file uses (JUCE's default XML output: the
// XML declaration for UTF-8, an empty line, two-space indentation, attributes wrapped after 60
// characters, "\r\n" line ends), and the plain XML preset files of units and side panels.
namespace presetfiles
{
// The document's text in the preset form, as UTF-8 bytes.
juce::MemoryBlock presetXmlBytes (const juce::XmlElement& document);

// Saves `document` in the preset form through the safe write.
SaveOutcome writeXmlPresetFile (const juce::File& file, const juce::XmlElement& document,
                                MissingFolders missingFolders);

// The document of a plain XML preset file, or nullptr when the file is missing, above
// `maxXmlPresetBytes`, not valid UTF-8, or refused by the guarded state reader (DTDs, nesting
// deeper than it allows, malformed XML). Any root element is returned.
std::unique_ptr<juce::XmlElement> readXmlPresetFile (const juce::File& file);

// The document in `text` through the guarded state reader; nullptr when refused.
std::unique_ptr<juce::XmlElement> parsePresetText (const juce::MemoryBlock& text);
} // namespace presetfiles
