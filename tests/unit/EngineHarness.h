#pragma once

// Runs the processor in-process against a simple host transport, for tests that need to set
// model values the host cannot reach.
#include "core/NqMarlov3AudioProcessor.h"

#include <algorithm>
#include <cmath>
#include <vector>

class TestPlayHead : public juce::AudioPlayHead
{
public:
    juce::Optional<PositionInfo> getPosition() const override
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setIsPlaying (playing);
        info.setPpqPosition (ppq);
        info.setIsLooping (looping);

        if (looping)
            info.setLoopPoints (LoopPoints { loopStart, loopEnd });

        return info;
    }

    // Moves on by one block; a looping host jumps back once the block crossed the loop end.
    void advance (int numSamples, double sampleRate)
    {
        if (! playing)
            return;

        ppq += numSamples * bpm / (60.0 * sampleRate);

        if (looping && loopEnd > loopStart && ppq >= loopEnd)
            ppq = loopStart + std::fmod (ppq - loopStart, loopEnd - loopStart);
    }

    double bpm = 120.0;
    double ppq = 0.0;
    bool playing = true;
    bool looping = false;
    double loopStart = 0.0, loopEnd = 0.0;
};

struct EngineEvent
{
    juce::int64 sample;
    juce::MidiMessage message;
};

class EngineHarness
{
public:
    explicit EngineHarness (double rate = 48000.0, int maxBlock = 512) : sampleRate (rate), maximumBlock (maxBlock)
    {
        events.reserve (1 << 16);
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (sampleRate, maximumBlock);
        hostMidi.ensureSize (4096); // as the plug-in wrappers reserve their MIDI buffers
    }

    ~EngineHarness() { processor.setPlayHead (nullptr); }

    void set (const juce::String& name, float value) { processor.pitchData.setParameter (name, value); }

    // Plays `numSamples` in blocks of `blockSize`, advancing the transport while it plays.
    void play (juce::int64 numSamples, int blockSize)
    {
        for (juce::int64 done = 0; done < numSamples; done += blockSize)
            playBlock ((int) std::min<juce::int64> (blockSize, numSamples - done));
    }

    void playBlock (int n)
    {
        audio.setSize (2, n, false, false, true);
        hostMidi.clear();
        processor.processBlock (audio, hostMidi);

        for (const auto metadata : hostMidi)
            events.push_back ({ position + metadata.samplePosition, metadata.getMessage() });

        position += n;
        playHead.advance (n, sampleRate);
    }

    std::vector<EngineEvent> noteOns() const
    {
        std::vector<EngineEvent> result;

        for (const auto& e : events)
            if (e.message.isNoteOn())
                result.push_back (e);

        return result;
    }

    int countNoteOffs() const
    {
        return (int) std::count_if (events.begin(), events.end(), [] (const EngineEvent& e) { return e.message.isNoteOff(); });
    }

    const double sampleRate;
    const int maximumBlock;
    NqMarlov3AudioProcessor processor;
    TestPlayHead playHead;
    juce::AudioBuffer<float> audio { 2, maximumBlock };
    juce::MidiBuffer hostMidi;
    std::vector<EngineEvent> events;
    juce::int64 position = 0;
};
