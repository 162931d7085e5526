#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

class Marlov3GlobalData;

// Turns the host tempo (or a free rate in hertz) into a per-sample phase ramp: one cycle of the
// phase spans 16 steps of the clock division.
class StepClock
{
public:
    static constexpr int numDivisions = 14;

    explicit StepClock (Marlov3GlobalData* global) noexcept;

    // Copies the spec and the timing derived from it and the current tempo.
    void prepare (const juce::dsp::ProcessSpec& spec) noexcept;

    // Phase and latch back to the start.
    void reset() noexcept;

    // Recomputes samples per beat (tempo floored at 5 BPM) and samples per 32nd.
    void refreshBeatTiming() noexcept;

    // Synced rate of a division (0..13) and clock type (0 normal, 1 triplet, 2 dotted).
    void setDivision (double& rateOut, int division, int clockType) noexcept;

    // Writes the block's phase ramp; returns the samples per step in `samplesPerStepOut`.
    void advance (juce::dsp::AudioBlock<double> ramp, double& rateOut, double ppq, int wrapSample, int division,
                  int clockType, double freeRateHz, bool sync, double& samplesPerStepOut) noexcept;

    // Phase advance per sample of a synced division (tempo floored at 10 BPM) and of a free rate.
    static double syncedRate (int division, int clockType, double tempo, double inverseRate) noexcept;
    static double freeRate (double hertz, double inverseRate) noexcept;

    // Re-phases a free-running clock from the host position (the resync of free mode).
    void rephaseFree (double freeRateHz, double ppq, double globalSamplesPerBeat) noexcept;

    double sampleRate = 44100.0;
    juce::uint32 maximumBlockSize = 0;
    juce::uint32 numChannels = 0;
    double inverseSampleRate = 1.0 / 44100.0;
    double phase = 0.0;
    int32_t samplesPer32nd = 0;
    double samplesPerBeat = 0.0;
    double samplesPerStep = 0.0;
    bool syncLatched = true;
    std::array<double, 2> increment { 0.0, 0.0 };

    // Bars per cycle of each division: 2048 (128/1) down to 0.25 (1/64).
    static const std::array<double, numDivisions> divisionLengths;

private:
    void setIncrement (double a) noexcept;
    void updateLatch (double ppq, int wrapSample) noexcept;

    Marlov3GlobalData* globalModel;
};
