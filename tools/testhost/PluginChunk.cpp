/*
 * Reads and replaces a plug-in's own state chunk, directly for VST2 and through the XML of JUCE's
 * VST3 host for any other format. get() decodes the IComponent element and cuts off what follows
 * the chunk; set() builds a wrapper with that element alone.
 */
#include "testhost/PluginChunk.h"

bool PluginChunk::isVst2 (const juce::AudioPluginInstance& plugin)
{
    return plugin.getPluginDescription().pluginFormatName == juce::VSTPluginFormat::getFormatName();
}

juce::MemoryBlock PluginChunk::get (juce::AudioPluginInstance& plugin)
{
    juce::MemoryBlock chunk;

    if (isVst2 (plugin))
    {
        juce::VSTPluginFormat::getChunkData (&plugin, chunk, false);
        return chunk;
    }

    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);

    // If the state is not such XML or has no IComponent element, the chunk stays empty.
    if (auto wrapper = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (auto* component = wrapper->getChildByName ("IComponent"))
            chunk.fromBase64Encoding (component->getAllSubText());

    // Bytes 4 to 7 hold the text's length. Eight bytes precede the text and one follows it, so a
    // length of 100 keeps 109 bytes; the minimum keeps the block from growing.
    if (chunk.getSize() > 8)
    {
        const auto textLength = juce::ByteOrder::littleEndianInt (static_cast<const char*> (chunk.getData()) + 4);
        chunk.setSize (juce::jmin (chunk.getSize(), (size_t) textLength + 9));
    }

    return chunk;
}

void PluginChunk::set (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& chunk)
{
    if (isVst2 (plugin))
    {
        juce::VSTPluginFormat::setChunkData (&plugin, chunk.getData(), (int) chunk.getSize(), false);
        return;
    }

    juce::XmlElement wrapper ("VST3PluginState");
    wrapper.createNewChildElement ("IComponent")->addTextElement (chunk.toBase64Encoding());
    juce::MemoryBlock hostState;
    juce::AudioProcessor::copyXmlToBinary (wrapper, hostState);
    plugin.setStateInformation (hostState.getData(), (int) hostState.getSize());
}
