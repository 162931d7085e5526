#pragma once

#include "testhost/SimulatedTransport.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <functional>
#include <memory>
#include <vector>

// One MIDI event with its absolute sample position in a run.
struct TimedMidiEvent
{
    juce::int64 samplePosition;
    juce::MidiMessage message;
};

// Loads a plug-in file and plays blocks through it. Blocks run on a worker thread while the
// calling thread, the message thread, keeps dispatching messages so the plug-in's timers fire.
class PluginRunner
{
public:
    // Loads a .vst3 bundle (or the file inside one) or a VST2 shared library.
    static std::unique_ptr<juce::AudioPluginInstance> load (const juce::File& file, double sampleRate,
                                                            int blockSize, juce::String& error);

    // Loads as `load` does, with every bus enabled, prepared for `blockSize` at `sampleRate`.
    static std::unique_ptr<juce::AudioPluginInstance> loadPrepared (const juce::File& file, double sampleRate,
                                                                    int blockSize, juce::String& error);

    struct Result
    {
        std::vector<TimedMidiEvent> events;
        bool audioSilent = true;
    };

    // Called before each block with the block's first absolute sample; may change the transport
    // or add input events (at positions relative to the block).
    using BlockHook = std::function<void (juce::int64 blockStart, SimulatedTransport&, juce::MidiBuffer& input)>;

    // Plays `numSamples` samples in blocks whose sizes come from `blockSize` (called per block).
    static Result render (juce::AudioPluginInstance& plugin, SimulatedTransport& transport, juce::int64 numSamples,
                          std::function<int()> blockSize, BlockHook hook = {});

    // Runs the message loop for a while (timers, async updates).
    static void pumpMessages (int milliseconds);

    // Writes events as a standard MIDI file at 960 ticks per quarter note.
    static bool writeMidiFile (const std::vector<TimedMidiEvent>& events, double sampleRate, double bpm,
                               const juce::File& file);
};
