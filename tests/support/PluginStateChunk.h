/*
 * Reads and replaces a hosted plug-in's state as raw bytes or as XML. The document functions
 * convert with JUCE's binary XML frame and go through the chunk functions, so a test can fetch a
 * document, edit it and set it back.
 */
#pragma once

#include "support/LoadedPlugin.h"

#include "testhost/PluginChunk.h"

// The plug-in's own state chunk through a hosted instance (see PluginChunk); the format is the
// instance's own.
inline juce::MemoryBlock getPluginChunk (juce::AudioPluginInstance& plugin, PluginFormat)
{
    return PluginChunk::get (plugin);
}

inline void setPluginChunk (juce::AudioPluginInstance& plugin, PluginFormat, const juce::MemoryBlock& chunk)
{
    PluginChunk::set (plugin, chunk);
}

// Null when the chunk is not in JUCE's XML frame, so check before use.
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
