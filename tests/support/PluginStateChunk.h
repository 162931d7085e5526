#pragma once

#include "support/LoadedPlugin.h"

// The plug-in's own state chunk through a hosted instance. VST2 hands it over as it is
// (effGetChunk / effSetChunk). JUCE's VST3 host wraps the component state in its own XML; the
// component state is our chunk followed by the wrapper's private data, which can be left out.
inline juce::MemoryBlock getPluginChunk (juce::AudioPluginInstance& plugin, PluginFormat format)
{
    juce::MemoryBlock chunk;

    if (format == PluginFormat::vst2)
    {
        juce::VSTPluginFormat::getChunkData (&plugin, chunk, false);
        return chunk;
    }

    juce::MemoryBlock hostState;
    plugin.getStateInformation (hostState);

    if (auto wrapper = juce::AudioProcessor::getXmlFromBinary (hostState.getData(), (int) hostState.getSize()))
        if (auto* component = wrapper->getChildByName ("IComponent"))
            chunk.fromBase64Encoding (component->getAllSubText());

    if (chunk.getSize() > 8)
    {
        const auto textLength = juce::ByteOrder::littleEndianInt (static_cast<const char*> (chunk.getData()) + 4);
        chunk.setSize (juce::jmin (chunk.getSize(), (size_t) textLength + 9));
    }

    return chunk;
}

inline void setPluginChunk (juce::AudioPluginInstance& plugin, PluginFormat format, const juce::MemoryBlock& chunk)
{
    if (format == PluginFormat::vst2)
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

inline std::unique_ptr<juce::XmlElement> getPluginDocument (juce::AudioPluginInstance& plugin, PluginFormat format)
{
    const auto chunk = getPluginChunk (plugin, format);
    return juce::AudioProcessor::getXmlFromBinary (chunk.getData(), (int) chunk.getSize());
}

inline void setPluginDocument (juce::AudioPluginInstance& plugin, PluginFormat format, const juce::XmlElement& document)
{
    juce::MemoryBlock chunk;
    juce::AudioProcessor::copyXmlToBinary (document, chunk);
    setPluginChunk (plugin, format, chunk);
}
