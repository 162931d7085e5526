#pragma once

#include <juce_data_structures/juce_data_structures.h>

#include <array>

// The custom scale's twelve key flags in the "param" tree ("p8_scale_type1_" + key) and in a
// ".scaletype1" preset ("scale_type1_" + key), white keys 1-7 then black keys 1-5.
namespace scalepreset
{
constexpr int numKeys = 12;
constexpr int numWhiteKeys = 7;

// "wkey1" .. "wkey7", "bkey1" .. "bkey5".
const std::array<juce::String, numKeys>& keyNames();
juce::Identifier treeKey (int key);
juce::Identifier fileKey (int key);

// The flag's integer value in the tree; 1 when it is missing.
int storedKeyValue (const juce::ValueTree& paramTree, int key);
// A key attribute of a loaded preset as an integer; 1 when missing.
int presetKeyValue (const juce::ValueTree& preset, int key);

// The ".scaletype1" document: "Preset" with "presetname", "root", "rootshift" and the twelve keys.
juce::XmlElement makeDocument (const juce::String& name, int rootIndex, bool rootShift, const juce::ValueTree& paramTree);

// A loaded document is a scale preset when its root is "Preset" with at least one attribute of
// the format; anything else (a unit preset, any XML at all) would switch every key on.
bool isPresetDocument (const juce::ValueTree& preset);

extern const juce::Identifier presetNameKey;   // "scale_type1_presetname" in the "param" tree
extern const juce::String defaultPresetName;   // "Preset"
} // namespace scalepreset
