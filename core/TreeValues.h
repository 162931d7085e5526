#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Tree properties hold numbers after construction and text after a load: every reader goes
// through the text form, so both read the same. A result that is not finite reads as 0.
namespace nq
{
int textToInt (const juce::String& text);
double textToDouble (const juce::String& text);

int readIntProperty (const juce::ValueTree& tree, const juce::Identifier& name, int defaultValue);
double readDoubleProperty (const juce::ValueTree& tree, const juce::Identifier& name, double defaultValue);
} // namespace nq
