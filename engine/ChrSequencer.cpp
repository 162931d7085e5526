/*
 * Works out the grid column for a block from the host position and looks up, for each unit, the
 * snapshot its row holds there. The column comes from a StepClock ramp written into rampStorage,
 * so prepare() must size that buffer before process() runs. The result is one override per unit
 * and the column in the global model.
 */
#include "engine/ChrSequencer.h"

#include "core/Marlov3GlobalData.h"

namespace
{
constexpr int minColumns = 2;
constexpr int divisionOffset = 3;              // "p0_chrspd" 2 is division 5, "4/1"
constexpr double columnScale = 15.99999999;
constexpr int maxSnapshot = 7;
} // namespace

ChrSequencer::ChrSequencer (Marlov3GlobalData* global) : clock (global), globalModel (global) {}

void ChrSequencer::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    rampStorage.setSize (1, juce::jmax (1, (int) spec.maximumBlockSize));
    rampStorage.clear();
    clock.prepare (spec);
}

void ChrSequencer::reset()
{
    clock.reset();
}

int ChrSequencer::currentColumn (double ppq, int wrapSample, int numSamples)
{
    const int size = juce::jlimit (minColumns, Marlov3GlobalData::numChordColumns, (int) globalModel->chrsize);
    clock.refreshBeatTiming();

    juce::dsp::AudioBlock<double> ramp (rampStorage);
    ramp = ramp.getSubBlock (0, (size_t) numSamples);

    double rate = 0.0, samplesPerStep = 0.0;
    clock.advance (ramp, rate, ppq, wrapSample, globalModel->chrspd + divisionOffset, 0, 1.0, true, samplesPerStep);

    const double last = ramp.getSample (0, numSamples - 1);
    // The scale just under 16 keeps a ramp value of 1.0 in column 15. Shorter grids repeat: 0.55
    // gives column 8, which a size of 6 turns into 2.
    return juce::jlimit (0, Marlov3GlobalData::numChordColumns - 1, (int) (last * columnScale)) % size;
}

void ChrSequencer::process (double ppq, int wrapSample, Overrides& overrides, int numSamples)
{
    overrides.fill (-1);

    // The ramp buffer limits the length, so a block longer than prepared is read only up to its
    // end.
    const int n = juce::jmin (numSamples, rampStorage.getNumSamples());

    if (! globalModel->chrpwr || n <= 0)
    {
        globalModel->chrColumn = -1;
        return;
    }

    const int column = currentColumn (ppq, wrapSample, n);

    for (size_t unit = 0; unit < overrides.size(); ++unit)
    {
        const int row = globalModel->chrtar[unit];

        if (row <= 0)
            continue;

        // Rows count from 1 and 0 means none; a number past the last row reads the last row.
        const int snapshot = globalModel->chrt[(size_t) juce::jmin (row - 1, Marlov3GlobalData::numChordRows - 1)][(size_t) column];
        overrides[unit] = snapshot < 0 ? -1 : juce::jmin (snapshot, maxSnapshot);
    }

    globalModel->chrColumn = column;
}
