#include "core/NqMarlov3AudioProcessor.h"

#include "core/SafeConvert.h"
#include "state/VersionNumber.h"

void NqMarlov3AudioProcessor::saveStateToXml (juce::XmlElement& xml, const juce::String& presetName)
{
    const juce::ScopedLock sl (stateTreeLock);

    // A switch still queued would otherwise store the old snapshot's live values into the new one.
    drainSnapshotQueue();

    // Only the tree listener pauses: a host may save on one thread while automation moves a
    // snapshot parameter on the audio thread, and that switch must still be queued.
    treeListenerSuspended = true;

    xml.setAttribute ("pluginVersion", versionStringToNumber (NQ_VERSION_STRING));

    if (presetName.isNotEmpty())
        paramTree.setProperty ("presetname", presetName, nullptr);

    for (int index = 0; index < HostParameterTable::numParameters; ++index)
        xml.setAttribute (parameterIds[(size_t) index], (double) getParameterValue (index));

    // The saved snapshots include the live edits of the current one.
    const int currentSnapshot = nq::truncateToInt (getParameterValue (pitchSnapshotParameter[0]));
    storeUnitSnapshot (0, 0, currentSnapshot);

    for (const auto* tree : { &mainTree, &paramTree, &snapTree })
        xml.addChildElement (tree->createXml().release());

    treeListenerSuspended = false;
}

juce::XmlElement NqMarlov3AudioProcessor::createStateXml (const juce::String& presetName)
{
    juce::XmlElement xml (stateRootTag);
    saveStateToXml (xml, presetName);
    return xml;
}
