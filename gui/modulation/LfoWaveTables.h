#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// The eight waveforms "Sin" .. "Rnd" as 128-point tables over 0..1, built from the engine's own
// curve numbers and functions, and the saturation curve over -1..1. One set per process, shared
// through juce::SharedResourcePointer<LfoWaveTables>.
class LfoWaveTables
{
public:
    static constexpr int numWaveforms = 8;
    static constexpr int tablePoints = 128;

    LfoWaveTables();

    // The waveform is held to 0..7; x is clamped to 0..1.
    float waveform (int index, float x) const noexcept;
    // tanh (1.5 x) / tanh (1.5), x clamped to -1..1.
    float saturation (float x) const noexcept;

private:
    std::array<juce::dsp::LookupTableTransform<float>, numWaveforms> tables;
    juce::dsp::LookupTableTransform<float> saturationTable;
};
