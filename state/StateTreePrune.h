#pragma once

#include <juce_data_structures/juce_data_structures.h>

// What a loaded state tree keeps: only what the plug-in's own trees have room for, so that junk in
// a loaded document (unknown elements and attributes) is not saved back with it, and a document
// the plug-in wrote loses nothing.
namespace state
{
// Drops from `loaded` every child that has no child of its type at the same place in `layout`,
// and every property that the element at that place does not hold; an element of `layout` that
// holds none (a snapshot slot, filled only when a snapshot is stored) allows the names some
// element of `layout` holds. Cost: linear in `loaded` times the properties of one element.
void dropWhatTheLayoutLacks (juce::ValueTree& loaded, const juce::ValueTree& layout);
} // namespace state
