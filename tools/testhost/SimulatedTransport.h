#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

// A host transport driven by sample count: tempo, play state, loop and time signature. The
// position of each block follows from the samples played so far.
class SimulatedTransport : public juce::AudioPlayHead
{
public:
    struct Settings
    {
        double sampleRate = 48000.0;
        double bpm = 120.0;
        bool playing = true;
        double startPpq = 0.0;
        bool looping = false;
        double loopStartPpq = 0.0;
        double loopEndPpq = 0.0;
        int numerator = 4;
        int denominator = 4;
        bool reportsPosition = true;
    };

    explicit SimulatedTransport (Settings initial) : settings (initial), ppq (initial.startPpq) {}

    juce::Optional<PositionInfo> getPosition() const override;

    // Moves the transport on by one block.
    void advance (int numSamples);

    // Changes that take effect from the next block.
    void setPlaying (bool shouldPlay);
    void setTempo (double newBpm) { settings.bpm = newBpm; }
    void jumpTo (double newPpq)   { ppq = newPpq; }

    const Settings& getSettings() const noexcept { return settings; }
    double getPpq() const noexcept { return ppq; }
    juce::int64 getSamplePosition() const noexcept { return samplePosition; }

private:
    Settings settings;
    double ppq;
    juce::int64 samplePosition = 0;
};
