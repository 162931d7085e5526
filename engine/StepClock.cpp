/*
 * Computes how far the phase moves per sample and writes that movement as a block-long ramp.
 * prepare has to come first, since the rates depend on the sample rate it stores. advance then
 * sets the increment from the tempo or the free rate, lines the phase up with the host position
 * when synced and latched, and fills the ramp. The phase is kept between blocks. samplesPerBeat
 * changes only in refreshBeatTiming, so a new tempo needs that call before the host position is
 * turned into the right phase.
 */
#include "engine/StepClock.h"

#include "core/Marlov3GlobalData.h"
#include "engine/PhaseWrap.h"

#include <cmath>

namespace
{
constexpr double tripletRateFactor = 1.5;
constexpr double dottedRateFactor = 0.666667;
constexpr double tripletStepFactor = 0.666665;
constexpr double dottedStepFactor = 1.5;

double frac (double x) noexcept { return x - std::floor (x); }

double rateFactorOf (int clockType) noexcept
{
    return clockType == 1 ? tripletRateFactor : clockType == 2 ? dottedRateFactor : 1.0;
}

double stepFactorOf (int clockType) noexcept
{
    return clockType == 1 ? tripletStepFactor : clockType == 2 ? dottedStepFactor : 1.0;
}

// Through memory: GCC 12 folds the pair of conversions away when it vectorises the caller.
double singlePrecision (double x) noexcept
{
    volatile float rounded = (float) x;
    return rounded;
}
} // namespace

const std::array<double, StepClock::numDivisions> StepClock::divisionLengths { 2048.0, 1024.0, 512.0, 256.0, 128.0,
                                                                               64.0, 32.0, 16.0, 8.0, 4.0, 2.0,
                                                                               1.0, 0.5, 0.25 };

StepClock::StepClock (Marlov3GlobalData* global) noexcept : globalModel (global) {}

void StepClock::prepare (const juce::dsp::ProcessSpec& spec) noexcept
{
    sampleRate = spec.sampleRate;
    maximumBlockSize = spec.maximumBlockSize;
    numChannels = spec.numChannels;
    inverseSampleRate = 1.0 / juce::jmax (sampleRate, 1000.0);
    refreshBeatTiming();
}

void StepClock::reset() noexcept
{
    phase = 0.0;
    syncLatched = true;
}

void StepClock::refreshBeatTiming() noexcept
{
    samplesPerBeat = sampleRate / (juce::jmax (globalModel->tempo.load(), 5.0) / 60.0);
    // At 120 BPM and 48000 Hz a beat is 24000 samples, and a 32nd part of it is 750. The limit
    // keeps the value within int32_t.
    samplesPer32nd = (int32_t) juce::jlimit (0.0, 2147483647.0, samplesPerBeat * 0.03125);
}

void StepClock::setIncrement (double a) noexcept
{
    // The increments are rounded to single precision, while callers put the unrounded rate in
    // rateOut.
    increment = { singlePrecision (a), singlePrecision (2.0 * a) };
}

void StepClock::setDivision (double& rateOut, int division, int clockType) noexcept
{
    // A division the clock does not know stands the clock still and gives no step length.
    if (! juce::isPositiveAndBelow (division, numDivisions))
    {
        setIncrement (0.0);
        rateOut = 0.0;
        samplesPerStep = 0.0;
        return;
    }

    const double a = syncedRate (division, clockType, globalModel->tempo.load(), inverseSampleRate);

    setIncrement (a);
    rateOut = a;
    // For division 11 (length 1.0) at 120 BPM and 48000 Hz, with inverseTempo at 1/120, a step is
    // 15 / 120 * 48000 = 6000 samples. Sixteen of them make 96000 samples, the 2 seconds of one
    // phase cycle in syncedRate.
    samplesPerStep = stepFactorOf (clockType) * 15.0 * divisionLengths[(size_t) division]
                   * globalModel->inverseTempo.load() * sampleRate;
}

double StepClock::syncedRate (int division, int clockType, double tempo, double inverseRate) noexcept
{
    const double bpm = juce::jmax (tempo, 10.0);
    return 1.0 / (60.0 / bpm * 4.0 * divisionLengths[(size_t) juce::jlimit (0, numDivisions - 1, division)])
         * rateFactorOf (clockType) * inverseRate;
}

double StepClock::freeRate (double hertz, double inverseRate) noexcept
{
    // The rate counts steps, and a cycle has 16 of them, hence the 1/16: 8 Hz gives half a cycle
    // per second.
    return hertz * inverseRate * 0.0625;
}

void StepClock::updateLatch (double ppq, int wrapSample) noexcept
{
    // With no wrap in the block (-1), a latch that is already set holds. After a wrap, or while
    // unlatched, it is decided anew from the position within the beat.
    if (wrapSample == -1 && syncLatched)
        return;

    const double f = frac (ppq);
    // Close to a beat the latch opens: ppq 4.02 clears it and 4.3 sets it again. While it is open,
    // advance lets the phase run on by its increment instead of taking it from the host.
    syncLatched = f > 0.1 && f < 0.9;
}

void StepClock::rephaseFree (double freeRateHz, double ppq, double globalSamplesPerBeat) noexcept
{
    setIncrement (freeRate (freeRateHz, inverseSampleRate));
    samplesPerStep = sampleRate / freeRateHz;
    // The absolute value folds positions before zero, such as a count-in, onto positive ones.
    phase = frac (std::abs (ppq) * increment[0] * globalSamplesPerBeat);
}

void StepClock::advance (juce::dsp::AudioBlock<double> ramp, double& rateOut, double ppq, int wrapSample,
                         int division, int clockType, double freeRateHz, bool sync, double& samplesPerStepOut) noexcept
{
    if (sync)
    {
        setDivision (rateOut, division, clockType);
    }
    else
    {
        const double a = freeRate (freeRateHz, inverseSampleRate);
        setIncrement (a);
        rateOut = a;
        samplesPerStep = sampleRate / freeRateHz;
    }

    updateLatch (ppq, wrapSample);

    // Beats times samples per beat times cycles per sample gives cycles. At ppq 5 with a cycle of
    // 4 beats that is 1.25, so the phase becomes 0.25, the start of the fifth step.
    if (sync && syncLatched && ppq >= 0.0)
        phase = frac (std::abs (ppq) * increment[0] * samplesPerBeat);

    samplesPerStepOut = samplesPerStep;

    auto* out = ramp.getChannelPointer (0);
    const double a = increment[0];

    // A step of the clock is far below one cycle; only a value out of range (never met with
    // tempos and rates in range) takes the floor.
    if (! (isUnitPhase (a) && isUnitPhase (phase)))
    {
        for (size_t i = 0; i < ramp.getNumSamples(); ++i)
            out[i] = phase = wrapPhase (phase + a);

        return;
    }

    // The first sample is already one increment on, and the last one written is kept as the phase,
    // so the next block continues without a gap.
    double p = phase;

    for (size_t i = 0; i < ramp.getNumSamples(); ++i)
        out[i] = p = wrapSumOfUnitPhases (p + a);

    phase = p;
}
