#pragma once

// Where the steps of the default pitch unit ("1/16", synced, started at ppq 0) begin, computed
// from the clock's definition rather than taken from the engine: a cycle of 16 steps per bar, the
// float-rounded per-sample increment, steps found as trunc (15.995 x phase), swing as a warp of
// the phase. Also where a unit whose only sounding step is step 1 plays across restarts and
// resyncs.
#include <juce_core/juce_core.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace stepgrid
{
// The swing warp: 512 points over a cycle of 8 step pairs, the pair boundary moved from 1 to d.
inline std::vector<double> warpTable (double d)
{
    std::vector<double> table;

    for (int i = 0; i < 512; ++i)
    {
        const double u = i / 511.0 * 8.0;
        const double e = u - std::floor (u);
        const double f = 2.0 * e;
        const double g = f >= d ? 1.0 + (f - d) / (2.0 - d) : f / d;
        table.push_back ((g + 2.0 * (u - e)) / 16.0);
    }

    table.push_back (table.front());
    return table;
}

// The swing point of a swing amount: (s|s| + 1) / 2 read from a 128-point table, mapped onto
// 0.51..1.49.
inline double swingPointOf (double s)
{
    auto curve = [] (double x) { return (x * std::abs (x) + 1.0) * 0.5; };
    const double position = (s + 1.0) * 63.5;
    const int i = juce::jlimit (0, 126, (int) position);
    const double x0 = -1.0 + i * 2.0 / 127.0, x1 = -1.0 + (i + 1) * 2.0 / 127.0;
    const double c = curve (x0) + (curve (x1) - curve (x0)) * (position - i);
    return 0.51 + 0.98 * c;
}

// First sample of every step of "1/16" from a start at ppq 0.
inline std::vector<juce::int64> expectedGrid (double sampleRate, double bpm, juce::int64 numSamples, double swing = 0.0)
{
    const double a = (double) (float) (bpm / (240.0 * sampleRate));
    const auto table = swing != 0.0 ? warpTable (swingPointOf (swing)) : std::vector<double>();
    std::vector<juce::int64> grid;
    int previous = -1;

    for (juce::int64 j = 0; j < numSamples; ++j)
    {
        double phase = (double) (j + 1) * a;
        phase -= std::floor (phase);

        if (! table.empty())
        {
            const double x = phase * 511.0;
            const auto k = (size_t) x;
            phase = table[k] + (table[k + 1] - table[k]) * (x - (double) k);
        }

        const int step = (int) (15.995 * phase);

        if (step != previous)
            grid.push_back (j);

        previous = step;
    }

    return grid;
}

// The same steps within one sample.
inline void expectSameGrid (const std::vector<juce::int64>& actual, const std::vector<juce::int64>& expected,
                            const std::string& where)
{
    ASSERT_EQ (actual.size(), expected.size()) << where;

    for (size_t i = 0; i < actual.size(); ++i)
        ASSERT_LE (std::abs (actual[i] - expected[i]), 1) << where << " step " << i << ": " << actual[i]
                                                           << " expected " << expected[i];
}

// A request that reaches the engine before the block starting at `sample`.
struct ClockRequest
{
    enum Kind { restart, resync } kind;
    juce::int64 sample;
};

// Note-on positions of a 16-step window in which only step 1 sounds. A fresh start plays step 1
// on every bar. A restart plays step 1 at the first step that begins at or after it, and counts on
// from there; a resync goes back to the step of the host position at that step.
inline std::vector<juce::int64> stepOnePositions (const std::vector<juce::int64>& grid,
                                                  const std::vector<ClockRequest>& requests)
{
    std::vector<juce::int64> positions;
    size_t nextRequest = 0;
    int step = 0;

    for (size_t g = 0; g < grid.size(); ++g, step = (step + 1) % 16)
    {
        for (; nextRequest < requests.size() && requests[nextRequest].sample <= grid[g]; ++nextRequest)
            step = requests[nextRequest].kind == ClockRequest::restart ? 0 : (int) (g % 16);

        if (step == 0)
            positions.push_back (grid[g]);
    }

    return positions;
}
} // namespace stepgrid
