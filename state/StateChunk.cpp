#include "core/NqMarlov3AudioProcessor.h"

void NqMarlov3AudioProcessor::saveStateToXml (juce::XmlElement& xml, const juce::String&)
{
    for (int index = 0; index < HostParameterTable::numParameters; ++index)
        xml.setAttribute (parameterIds[(size_t) index], getParameterValue (index));

    xml.addChildElement (mainTree.createXml().release());
    xml.addChildElement (paramTree.createXml().release());
    xml.addChildElement (snapTree.createXml().release());
}

void NqMarlov3AudioProcessor::loadStateFromXml (juce::XmlElement* xml, const juce::String&)
{
    if (xml == nullptr || ! xml->hasTagName (stateRootTag))
        return;

    for (int index = 0; index < HostParameterTable::numParameters; ++index)
    {
        const auto& id = parameterIds[(size_t) index];
        const auto value = xml->hasAttribute (id) ? (float) xml->getDoubleAttribute (id) : parameterTable.getDefault (index);
        setParameterValue (index, value);
    }
}
