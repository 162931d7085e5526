#pragma once

#include <juce_data_structures/juce_data_structures.h>

// Hosts save and load the state on any thread, so every edit of the processor's state trees holds
// the processor's tree lock. A processor registers its root trees with that lock; the editor's
// controls find the lock of the tree they edit here and take it for every read and write.
namespace state
{
void registerTreeLock (const juce::ValueTree& root, juce::CriticalSection& lock);
void unregisterTreeLock (const juce::ValueTree& root);

// The lock of the registered root that `tree` belongs to; a lock of its own for a tree that no
// processor owns (a test's tree), so callers always have one to take.
juce::CriticalSection& treeLockFor (const juce::ValueTree& tree);

// Sets a property under the tree's lock, without undo. Listeners hear it before the lock is freed.
void setTreeProperty (juce::ValueTree tree, const juce::Identifier& key, const juce::var& value);

// Sets the property under the tree's lock only when the tree lacks it; true when it was created.
bool createTreePropertyIfMissing (juce::ValueTree tree, const juce::Identifier& key, const juce::var& value);
} // namespace state
