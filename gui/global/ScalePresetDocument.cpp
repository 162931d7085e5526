/*
 * Maps the custom scale's key flags between a property tree and the preset format, and tells such
 * presets from other documents. One index runs through it all: keyNames turns it into a name,
 * treeKey and fileKey add their prefix, and the readers and makeDocument use the result.
 */
#include "gui/global/ScalePresetDocument.h"

namespace scalepreset
{
const juce::Identifier presetNameKey { "scale_type1_presetname" };
const juce::String defaultPresetName { "Preset" };

// The position in this array is the key index, so moving a name changes which key an index means.
// The array is built on the first call.
const std::array<juce::String, numKeys>& keyNames()
{
    static const std::array<juce::String, numKeys> names { "wkey1", "wkey2", "wkey3", "wkey4", "wkey5", "wkey6",
                                                           "wkey7", "bkey1", "bkey2", "bkey3", "bkey4", "bkey5" };
    return names;
}

// key must lie in 0 to 11 and is not checked; 7 gives "p8_scale_type1_bkey1".
juce::Identifier treeKey (int key)
{
    return "p8_scale_type1_" + keyNames()[(size_t) key];
}

juce::Identifier fileKey (int key)
{
    return "scale_type1_" + keyNames()[(size_t) key];
}

namespace
{
// Text that is not a number reads as 0, like any other integer conversion of the value.
int integerOr1 (const juce::ValueTree& tree, const juce::Identifier& key)
{
    return tree.hasProperty (key) ? (int) tree[key] : 1;
}
} // namespace

int storedKeyValue (const juce::ValueTree& paramTree, int key)
{
    return integerOr1 (paramTree, treeKey (key));
}

int presetKeyValue (const juce::ValueTree& preset, int key)
{
    return integerOr1 (preset, fileKey (key));
}

bool isPresetDocument (const juce::ValueTree& preset)
{
    if (preset.getType().toString() != "Preset")
        return false;

    for (const auto* name : { "presetname", "root", "rootshift" })
        if (preset.hasProperty (name))
            return true;

    for (int key = 0; key < numKeys; ++key)
        if (preset.hasProperty (fileKey (key)))
            return true;

    return false;
}

juce::XmlElement makeDocument (const juce::String& name, int rootIndex, bool rootShift, const juce::ValueTree& paramTree)
{
    juce::XmlElement document ("Preset");
    document.setAttribute ("presetname", name);
    document.setAttribute ("root", rootIndex);
    document.setAttribute ("rootshift", rootShift ? 1 : 0);

    // The read supplies the default, so a flag missing from the tree is saved as 1.
    for (int key = 0; key < numKeys; ++key)
        document.setAttribute (fileKey (key), storedKeyValue (paramTree, key));

    return document;
}
} // namespace scalepreset
