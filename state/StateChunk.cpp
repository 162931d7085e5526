/*
 * Writes the state as a JUCE XML chunk and reads it back; a chunk the parser refuses leaves the
 * current state as it is.
 */
#include "core/NqMarlov3AudioProcessor.h"

#include "state/StateDocumentParser.h"

void NqMarlov3AudioProcessor::getStateInformation (juce::MemoryBlock& destData)
{
    const auto xml = createStateXml ({});
    copyXmlToBinary (xml, destData);
}

void NqMarlov3AudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    if (auto xml = state::parseStateChunk (data, sizeInBytes))
        loadStateFromXml (xml.get(), {});
}
