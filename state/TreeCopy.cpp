/*
 * Overwrites values in existing trees by matching names; resetUnitModTree uses this to lay freshly
 * built defaults over the live modulators.
 */
#include "core/NqParamBase.h"

#include "state/StateTreeLayout.h"
#include "state/StateTreePaths.h"

void NqParamBase::copyMatchingProperties (const juce::ValueTree& source, juce::ValueTree destination)
{
    // Also ends the recursion where the destination has no child of the source child's type.
    if (! source.isValid() || ! destination.isValid())
        return;

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);

        if (destination.hasProperty (name))
            destination.setProperty (name, source[name], nullptr);
    }

    for (const auto& sourceChild : source)
        copyMatchingProperties (sourceChild, destination.getChildWithName (sourceChild.getType()));
}

void NqParamBase::resetUnitModTree (juce::ValueTree modulationTree, int kind, int unitIndex)
{
    if (! modulationTree.isValid())
        return;

    // This key sits on the modulation tree itself, under the prefix for number 0; the modulators
    // below use 1 to 8.
    modulationTree.setProperty (units::modulatorPrefix (kind, unitIndex, 0) + "tab", 0, nullptr);

    for (int m = 0; m < state::numModulators; ++m)
    {
        const juce::Identifier type ("mod" + juce::String (m + 1));
        // A scratch tree: keys that the live modulator lacks are not added to it.
        juce::ValueTree defaults (type);
        state::writeModulatorFieldsToTree (defaults, kind, unitIndex, m);
        copyMatchingProperties (defaults, modulationTree.getChildWithName (type));
    }
}
