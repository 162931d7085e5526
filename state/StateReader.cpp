#include "core/NqMarlov3AudioProcessor.h"

#include "core/SafeConvert.h"
#include "core/TreeValues.h"
#include "state/StateTreeLayout.h"
#include "state/StateTreePrune.h"

namespace
{
constexpr int channelParameterIndex = 1;
constexpr int editorRefreshDelayMs = 100;

const juce::Identifier channelLockKey ("p0_midichlock");
const juce::Identifier scaleLockKey ("p0_scalelock");
const juce::Identifier scalePresetNameKey ("scale_type1_presetname");

// The tree of a child element, or an invalid tree when the document has no such child (tags
// compare without regard to case).
juce::ValueTree childTree (const juce::XmlElement& xml, const char* tag)
{
    const auto* child = xml.getChildByName (tag);
    return child != nullptr ? juce::ValueTree::fromXml (*child) : juce::ValueTree();
}
} // namespace

void NqMarlov3AudioProcessor::loadStateFromXml (juce::XmlElement* xml, const juce::String& presetName)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A switch queued before the load belongs to the state being replaced; run after it, it
    // would move the loaded unit to a snapshot its parameter no longer names.
    drainSnapshotQueue();

    if (xml != nullptr && xml->hasTagName (stateRootTag))
        applyStateDocument (*xml, presetName);

    stateLoading = false;
    restoreWindowOpen = false;
    restartTimer (editorRefreshTimer, editorRefreshDelayMs);
}

void NqMarlov3AudioProcessor::applyStateDocument (juce::XmlElement& xml, const juce::String& presetName)
{
    if (presetName.isNotEmpty())
        if (auto* param = xml.getChildByName ("param"))
            param->setAttribute ("presetname", presetName);

    stateLoading = true;
    const bool channelLocked = globalData.midichlock;
    const bool scaleLocked = globalData.scalelock;

    if (! restoreWindowOpen)
        keepLockedParameterValues (xml, channelLocked, scaleLocked);

    applyParameterAttributes (xml);
    replaceMainTree (xml);
    replaceSnapshotTree (xml);
    mergeParamTree (xml, scaleLocked);

    // Every record from the loaded trees: a snapshot the document leaves empty or out plays what
    // its recall shows, and the snapshot each unit is on plays its loaded live values.
    rebuildAllUnitRecords();

    // A host may render right after loading, before any timer runs: the loaded scale plays from
    // the first block. The rebuild timer still follows edits.
    scaleData.rebuildQuantiseTable();
}

void NqMarlov3AudioProcessor::keepLockedParameterValues (juce::XmlElement& xml, bool channelLocked, bool scaleLocked)
{
    auto keepCurrent = [&] (int index) { xml.setAttribute (parameterIds[(size_t) index], (double) getParameterValue (index)); };

    if (channelLocked)
        keepCurrent (channelParameterIndex);

    if (scaleLocked)
        for (const int index : scaleParameters)
            keepCurrent (index);
}

void NqMarlov3AudioProcessor::applyParameterAttributes (const juce::XmlElement& xml)
{
    for (int index = 0; index < HostParameterTable::numParameters; ++index)
    {
        const auto& id = parameterIds[(size_t) index];
        const float value = xml.hasAttribute (id) ? nq::toFiniteFloat (nq::textToDouble (xml.getStringAttribute (id)))
                                                  : parameterTable.getDefault (index);
        setParameterValue (index, value);
    }
}

void NqMarlov3AudioProcessor::replaceMainTree (const juce::XmlElement& xml)
{
    auto loaded = childTree (xml, "maintree");

    if (! loaded.isValid())
        return;

    state::dropWhatTheLayoutLacks (loaded, state::defaultMainTree());
    mainTree.copyPropertiesAndChildrenFrom (loaded, nullptr);
    globalData.setActiveUnits (mainTree["ctstate"].toString());
}

void NqMarlov3AudioProcessor::replaceSnapshotTree (const juce::XmlElement& xml)
{
    auto loaded = childTree (xml, "snapmain");

    if (! loaded.isValid())
        return;

    state::dropWhatTheLayoutLacks (loaded, state::defaultSnapshotTree());
    snapTree.copyPropertiesAndChildrenFrom (loaded, nullptr);
}

void NqMarlov3AudioProcessor::mergeParamTree (const juce::XmlElement& xml, bool scaleLocked)
{
    auto loaded = childTree (xml, "param");

    if (! loaded.isValid())
        return;

    // Outside the restore window the lock settings and what they lock stay as they are.
    if (! restoreWindowOpen)
    {
        auto keepLive = [&] (const juce::Identifier& key, const juce::var& fallback)
        {
            loaded.setProperty (key, paramTree.getProperty (key, fallback), nullptr);
        };

        keepLive (channelLockKey, 0);
        keepLive (scaleLockKey, 0);

        if (scaleLocked)
        {
            keepLive (scalePresetNameKey, "Preset");

            for (const auto& flag : state::scaleKeyFlagNames())
                if (loaded.hasProperty (flag))
                    keepLive (flag, 1);
        }
    }

    copyMatchingProperties (loaded, paramTree);
}
