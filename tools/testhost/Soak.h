#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <iosfwd>

// A long randomised run of a plug-in as a busy host drives it: random block sizes, tempo changes,
// starts, stops, relocations, loops switched on and off, host parameter changes and snapshot
// switches on the audio thread, and state saves and loads on a thread of their own, for a given
// time and seed. It checks the MIDI the plug-in writes: every event inside its block and in
// order, and no note left sounding once the transport has stopped.
namespace soak
{
struct Settings
{
    double seconds = 60.0;
    int64_t seed = 1;
    double sampleRate = 48000.0;
    int maxBlockSize = 4096;
};

struct Report
{
    int64_t blocks = 0, samples = 0;
    int64_t noteOns = 0, noteOffs = 0;
    int64_t hangingNotes = 0, eventsOutsideBlock = 0, eventsOutOfOrder = 0;
    int64_t tempoChanges = 0, starts = 0, stops = 0, relocations = 0, loopSwitches = 0;
    int64_t parameterChanges = 0, snapshotSwitches = 0, stateSaves = 0, stateLoads = 0;

    bool failed() const noexcept { return hangingNotes > 0 || eventsOutsideBlock > 0 || eventsOutOfOrder > 0; }
    void print (std::ostream& out) const;
};

// The plug-in must be prepared for `settings.maxBlockSize` at `settings.sampleRate`.
Report run (juce::AudioPluginInstance& plugin, const Settings& settings);

// nq_testhost soak PLUGIN [--seconds 60] [--seed 1] [--rate 48000]: prints the report; exit
// status 1 when the run failed.
int runCommand (const juce::StringArray& args);
} // namespace soak
