/*
 * Samples the waveforms and a saturation curve into tables at construction, so later calls only
 * clamp their input and look the value up.
 */
#include "gui/modulation/LfoWaveTables.h"

#include "engine/CurveLibrary.h"
#include "engine/LfoSahEngine2.h"

LfoWaveTables::LfoWaveTables()
{
    for (size_t i = 0; i < tables.size(); ++i)
        tables[i].initialise (makeCurveFunction (LfoSahEngine2::waveformCurves[i]), 0.0f, 1.0f, tablePoints);

    saturationTable.initialise ([] (float x) { return std::tanh (1.5f * x) / std::tanh (1.5f); }, -1.0f, 1.0f,
                                tablePoints);
}

float LfoWaveTables::waveform (int index, float x) const noexcept
{
    // Clamping before the cast keeps a negative index from becoming a huge size_t: -1 reads table
    // 0.
    return tables[(size_t) juce::jlimit (0, numWaveforms - 1, index)] (juce::jlimit (0.0f, 1.0f, x));
}

float LfoWaveTables::saturation (float x) const noexcept
{
    return saturationTable (juce::jlimit (-1.0f, 1.0f, x));
}
