#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Names in a unit preset carry no unit: unit and snapshot values lose their 6-character unit
// prefix ("p1m11_"), modulator values their 7-character modulator prefix ("p6m111_").
namespace unitpreset
{
constexpr int unitPrefixLength = 6;
constexpr int modulatorPrefixLength = 7;

// A tree of type `type` with every property of `source` whose name is longer than the cut,
// under the name without its first `cut` characters. The cut characters are not compared.
juce::ValueTree withPrefixCut (const juce::ValueTree& source, const juce::Identifier& type, int cut);

// A tree of type `type` with every property of `source` under `prefix` + its name.
juce::ValueTree withPrefixAdded (const juce::ValueTree& source, const juce::Identifier& type, const juce::String& prefix);

juce::Identifier snapshotName (int number);   // "snap" + 1..8
juce::Identifier modulatorName (int number);  // "mod" + 1..8
} // namespace unitpreset
