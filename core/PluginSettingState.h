#pragma once

#include <juce_core/juce_core.h>

#include <array>
#include <atomic>

// Per-user settings and the MIDI-learn map.
class PluginSettingState
{
public:
    static constexpr int numControllers = 128;

    PluginSettingState() = default;
    virtual ~PluginSettingState() = default;

    void loadSettings() {}
    void saveSettings() {}

    // The host-parameter id learnt for each controller number; empty = none.
    std::array<juce::String, numControllers> midiMap;
    juce::String midiLearnTarget;
    std::atomic<bool> midiLearnArmed { false };
};
