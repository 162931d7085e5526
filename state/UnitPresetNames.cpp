/*
 * Renames the properties of single value trees so presets can hold names without a unit; child
 * trees are not carried over.
 */
#include "state/UnitPresetNames.h"

namespace unitpreset
{
juce::ValueTree withPrefixCut (const juce::ValueTree& source, const juce::Identifier& type, int cut)
{
    // An invalid source has no properties, so it gives an empty tree of this type.
    juce::ValueTree result (type);

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);
        const auto rest = name.toString().substring (cut);

        // Cutting 6 turns "p1m11_spwr2" into "spwr2"; a name no longer than the cut leaves nothing
        // to name a property with.
        if (rest.isNotEmpty())
            result.setProperty (rest, source[name], nullptr);
    }

    return result;
}

juce::ValueTree withPrefixAdded (const juce::ValueTree& source, const juce::Identifier& type, const juce::String& prefix)
{
    juce::ValueTree result (type);

    for (int i = 0; i < source.getNumProperties(); ++i)
    {
        const auto name = source.getPropertyName (i);
        result.setProperty (prefix + name.toString(), source[name], nullptr);
    }

    return result;
}

juce::Identifier snapshotName (int number)
{
    return "snap" + juce::String (number);
}

juce::Identifier modulatorName (int number)
{
    return "mod" + juce::String (number);
}
} // namespace unitpreset
