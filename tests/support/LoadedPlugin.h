#pragma once

#include "testhost/PluginRunner.h"

#include <gtest/gtest.h>

// The two built deliverables that host-level tests run against.
enum class PluginFormat { vst3, vst2 };

inline juce::File builtPluginFile (PluginFormat format)
{
    return juce::File (format == PluginFormat::vst3 ? NQ_VST3_PATH : NQ_VST2_PATH);
}

inline std::string formatName (const ::testing::TestParamInfo<PluginFormat>& info)
{
    return info.param == PluginFormat::vst3 ? "VST3" : "VST2";
}

// Loads a fresh instance of the built plug-in, prepared for `blockSize` at `sampleRate`.
inline std::unique_ptr<juce::AudioPluginInstance> loadBuiltPlugin (PluginFormat format, double sampleRate = 48000.0,
                                                                   int blockSize = 512)
{
    juce::String error;
    auto plugin = PluginRunner::loadPrepared (builtPluginFile (format), sampleRate, blockSize, error);
    EXPECT_NE (plugin, nullptr) << error;
    return plugin;
}

// Sets a host parameter of the plug-in by its index, as a plain value within [start, end].
inline void setPlainParameter (juce::AudioPluginInstance& plugin, int index, float plain, float start, float end)
{
    auto* parameter = plugin.getParameters()[index];
    parameter->setValueNotifyingHost ((plain - start) / (end - start));
}

// Sets a host parameter of the plug-in by its host name, normalised.
inline void setNamedParameter (juce::AudioPluginInstance& plugin, const juce::String& name, float normalised)
{
    for (auto* parameter : plugin.getParameters())
    {
        if (parameter->getName (64) == name)
        {
            parameter->setValueNotifyingHost (normalised);
            return;
        }
    }

    FAIL() << "no parameter " << name;
}

inline std::function<int()> fixedBlocks (int size)
{
    return [size] { return size; };
}

inline std::vector<juce::int64> noteOnPositions (const std::vector<TimedMidiEvent>& events)
{
    std::vector<juce::int64> positions;

    for (const auto& e : events)
        if (e.message.isNoteOn())
            positions.push_back (e.samplePosition);

    return positions;
}
