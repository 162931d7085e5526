#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// The plug-in's own state chunk through a hosted instance. VST2 hands it over as it is
// (effGetChunk / effSetChunk). JUCE's VST3 host wraps the component state in its own XML; the
// component state is our chunk followed by the wrapper's private data, which can be left out.
namespace PluginChunk
{
bool isVst2 (const juce::AudioPluginInstance& plugin);

juce::MemoryBlock get (juce::AudioPluginInstance& plugin);
void set (juce::AudioPluginInstance& plugin, const juce::MemoryBlock& chunk);
} // namespace PluginChunk
