#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// Bends a phase ramp so that the second step of every pair starts at the swing point D (in steps
// from the pair's start) instead of 1: D > 1 delays the off-beat step, D < 1 advances it.
class SwingWarp
{
public:
    static constexpr int pointCount = 512;
    static constexpr int stepsPerCycle = 16;

    SwingWarp();

    // Sets the swing point from a swing amount -1..1 and rebuilds the table when it changed.
    void setSwingAmount (double amount);

    void rebuild() noexcept;

    // Replaces every phase value 0..1 of the block with its warped value.
    void apply (juce::dsp::AudioBlock<double> block, int numSamples) const noexcept;

    // Swing point of a swing amount: 1 for no swing, 0.51..1.49 otherwise.
    double swingPointFor (double amount) const noexcept;

    double swingPoint = 1.0;
    double lastBuiltSwingPoint = 0.0;

private:
    std::array<double, pointCount + 1> table {};
    juce::dsp::LookupTableTransform<double> swingCurve;

    static constexpr double minimumSwingPoint = 0.51;
    static constexpr double maximumSwingPoint = 1.49;
};
