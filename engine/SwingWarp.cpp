/*
 * Warps a phase ramp through a 512-point table to give pairs of steps a swing. setSwingAmount
 * turns the amount into a swing point and rebuilds the table if that point is new, and apply reads
 * the table with linear interpolation. The table is all zeros until the first build, so set an
 * amount or call rebuild before apply.
 */
#include "engine/SwingWarp.h"

#include <cmath>

SwingWarp::SwingWarp()
{
    swingCurve.initialise ([] (double x) { return (x * std::abs (x) + 1.0) * 0.5; }, -1.0, 1.0, 128);
}

double SwingWarp::swingPointFor (double amount) const noexcept
{
    // A non-finite amount counts as no swing. An amount of 0.5 gives about 0.625 here and so a
    // swing point of about 1.12.
    const double c = swingCurve.processSample (std::isfinite (amount) ? amount : 0.0);

    if (c == 0.5)
        return 1.0;

    return minimumSwingPoint + (maximumSwingPoint - minimumSwingPoint) * c;
}

void SwingWarp::setSwingAmount (double amount)
{
    swingPoint = swingPointFor (amount);

    // The initial 0.0 lies outside the swing point's range, so the first call builds the table.
    if (swingPoint != lastBuiltSwingPoint)
    {
        lastBuiltSwingPoint = swingPoint;
        rebuild();
    }
}

void SwingWarp::rebuild() noexcept
{
    constexpr double pairsPerCycle = stepsPerCycle / 2;
    const double d = swingPoint;

    for (int i = 0; i < pointCount; ++i)
    {
        const double u = (double) i / (pointCount - 1) * pairsPerCycle;
        const double e = std::fmod (u, 1.0);
        const double f = 2.0 * e;
        const double pairStart = 2.0 * (u - e);

        // 0..D maps onto the first step of the pair, D..2 onto the second.
        const double g = d <= f ? (f - d) / (2.0 - d) + 1.0 : f / d;
        table[(size_t) i] = (g + pairStart) / stepsPerCycle;
    }

    // Lets apply read table[j + 1] at the last point, where the fraction is 0 and this entry adds
    // nothing.
    table[pointCount] = table[0];
}

void SwingWarp::apply (juce::dsp::AudioBlock<double> block, int numSamples) const noexcept
{
    constexpr double scale = pointCount - 1;
    auto* x = block.getChannelPointer (0);

    for (int i = 0; i < numSamples; ++i)
    {
        // The clock's phases lie in 0..1; anything else is held inside the table.
        const double position = juce::jlimit (0.0, scale, x[i] * scale);
        const auto j = juce::jmin ((size_t) position, (size_t) pointCount - 1);
        x[i] = table[j] + (table[j + 1] - table[j]) * (position - (double) j);
    }
}
