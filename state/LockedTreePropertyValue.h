#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace state
{
// A Value backed by a tree property, read and written under the tree's lock (TreeEditLock.h).
// Changes made on any thread reach the Value's listeners asynchronously on the message thread, as
// with JUCE's own property values. No undo.
juce::Value lockedTreePropertyValue (juce::ValueTree tree, const juce::Identifier& key);
} // namespace state
