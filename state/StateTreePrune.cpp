/*
 * Walks a loaded tree and the layout side by side and removes what the layout has no place for.
 * The layout's property names are first gathered into one set, which passes unchanged through the
 * recursion and serves layout elements that hold no properties. ValueTree handles share their
 * data, so the removals reach the caller's tree.
 */
#include "state/StateTreePrune.h"

#include <set>
#include <vector>

namespace state
{
namespace
{
using NameSet = std::set<juce::Identifier>;

void collectPropertyNames (const juce::ValueTree& tree, NameSet& names)
{
    for (int i = 0; i < tree.getNumProperties(); ++i)
        names.insert (tree.getPropertyName (i));

    for (const auto& child : tree)
        collectPropertyNames (child, names);
}

bool allows (const juce::ValueTree& layout, const NameSet& anyNames, const juce::Identifier& name)
{
    return layout.getNumProperties() > 0 ? layout.hasProperty (name) : anyNames.count (name) > 0;
}

void dropProperties (juce::ValueTree& loaded, const juce::ValueTree& layout, const NameSet& anyNames)
{
    // Gathered first and removed afterwards: a removal inside the index loop would shift the later
    // properties down and the loop would skip one.
    std::vector<juce::Identifier> unknown;

    for (int i = 0; i < loaded.getNumProperties(); ++i)
        if (! allows (layout, anyNames, loaded.getPropertyName (i)))
            unknown.push_back (loaded.getPropertyName (i));

    for (const auto& name : unknown)
        loaded.removeProperty (name, nullptr);
}

// Depth-first over the loaded tree (its depth is bounded by the document check).
void dropUnknown (juce::ValueTree loaded, const juce::ValueTree& layout, const NameSet& anyNames)
{
    dropProperties (loaded, layout, anyNames);

    // Runs from the last child down, so a removal shifts only children already visited.
    for (int i = loaded.getNumChildren(); --i >= 0;)
    {
        auto child = loaded.getChild (i);
        const auto place = layout.getChildWithName (child.getType());

        if (place.isValid())
            dropUnknown (child, place, anyNames);
        else
            loaded.removeChild (i, nullptr);
    }
}
} // namespace

void dropWhatTheLayoutLacks (juce::ValueTree& loaded, const juce::ValueTree& layout)
{
    NameSet anyNames;
    collectPropertyNames (layout, anyNames);
    dropUnknown (loaded, layout, anyNames);
}
} // namespace state
