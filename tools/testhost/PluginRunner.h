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
        juce::int64 numSamples = 0;
    };

    // Called before each block with the block's first absolute sample; may change the transport
    // or add input events (at positions relative to the block).
    using BlockHook = std::function<void (juce::int64 blockStart, SimulatedTransport&, juce::MidiBuffer& input)>;

    // A hook that sends each input event (sorted by sample position from the start) in the block
    // of `blockSize` samples it falls into.
    static BlockHook sendInput (std::vector<TimedMidiEvent> input, int blockSize);

    // Plays `numSamples` samples in blocks whose sizes come from `blockSize` (called per block).
    static Result render (juce::AudioPluginInstance& plugin, SimulatedTransport& transport, juce::int64 numSamples,
                          std::function<int()> blockSize, BlockHook hook = {});

    // Plays blocks one after another with the transport as the plug-in's play head (set for the
    // player's lifetime) and collects what they write. On the thread that plays them.
    class BlockPlayer
    {
    public:
        BlockPlayer (juce::AudioPluginInstance& plugin, SimulatedTransport& transport);
        ~BlockPlayer();

        void play (int numSamples, const BlockHook& hook);

        juce::int64 getPlayed() const noexcept { return result.numSamples; }
        const Result& getResult() const noexcept { return result; }

    private:
        juce::AudioPluginInstance& plugin;
        SimulatedTransport& transport;
        const int numChannels;
        juce::AudioBuffer<float> buffer;
        juce::MidiBuffer midi;
        Result result;
    };

    // Runs the message loop for a while (timers, async updates).
    static void pumpMessages (int milliseconds);

    // Writes events as a standard MIDI file at 960 ticks per quarter note.
    static bool writeMidiFile (const std::vector<TimedMidiEvent>& events, double sampleRate, double bpm,
                               const juce::File& file);
};
