#pragma once

#include <juce_data_structures/juce_data_structures.h>

// The layout of the state trees: which keys each tree holds, in which order, with which type and
// default. Insertion order is the attribute order of the saved state.
namespace state
{
// The kind value that makes writeModulatorFieldsToTree write keys without a modulator prefix.
constexpr int noModulatorPrefix = 10000;

// key = the single-precision value widened to double, then per slot i key_ms<i> (int 0) and
// key_md<i> (double 0).
void writeFieldToTree (juce::ValueTree& tree, const juce::String& key, float value, int slots);

// The unit fields and then the 32 steps of each step field of a pitch unit, under `keyPrefix`.
void writeUnitFieldsToTree (juce::ValueTree& tree, const juce::String& keyPrefix);

// The 48 keys of one modulator, prefixed for (kind, unit index, modulator index + 1).
void writeModulatorFieldsToTree (juce::ValueTree& tree, int kind, int unitIndex, int modulatorIndex);

// The properties of "maintree" and of "param" (without its children), with their defaults.
void writeMainTreeProperties (juce::ValueTree& mainTree);
void writeParamTreeProperties (juce::ValueTree& paramTree);

// "maintree" and "snapmain" as a new instance has them: every element and key the plug-in
// writes (a snapshot slot is filled only when stored, with the keys of the unit's "snapdef" or of
// "moddef").
juce::ValueTree defaultMainTree();
juce::ValueTree defaultSnapshotTree();

// The twelve custom-scale key flags of "param", white keys first.
juce::StringArray scaleKeyFlagNames();
} // namespace state
