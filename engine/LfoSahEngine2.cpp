#include "engine/LfoSahEngine2.h"

#include "core/LfoData.h"
#include "core/Marlov3GlobalData.h"
#include "core/SafeConvert.h"
#include "engine/CurveLibrary.h"
#include "engine/MainEngine.h"
#include "engine/PhaseWrap.h"

#include <cmath>
#include <limits>

namespace
{
constexpr int tablePoints = 128;
constexpr int knobReadSample = 35;
constexpr float knobMinimum = 0.0000001f;
constexpr float knobMaximum = 0.9999999f;
constexpr float maxPhaseOffset = 0.9999f;
constexpr double rateRampSeconds = 0.0003;     // the rate ramp advances one step per chunk
constexpr double sahRampSeconds = 0.001;
constexpr float heldMonitorJitter = 0.0000001f;

// The shape tables are built from these curves of the curve library, one per waveform.
constexpr std::array<int, LfoSahEngine2::numShapes> shapeCurves { 0, 2, 6, 7, 12, 15, 19, 20 };

template <typename T>
T fractionOf (T x) noexcept { return x - std::floor (x); }

float sCurveSingle (float p) noexcept
{
    constexpr float k = 3.4822023f;
    return p < 0.5f ? std::pow (p, 2.8f) * k : 1.0f - std::pow (1.0f - p, 2.8f) * k;
}

// Decided once per chunk: the square turns at most once within a chunk.
void renderSquare (const float* ramp, float* y, int n) noexcept
{
    const bool startsHigh = ramp[0] >= 0.5f;
    int i = 0;

    for (; i < n && (ramp[i] >= 0.5f) == startsHigh; ++i)
        y[i] = startsHigh ? 1.0f : 0.0f;

    for (; i < n; ++i)
        y[i] = startsHigh ? 0.0f : 1.0f;
}

template <typename Shape>
void renderEach (const float* ramp, float* y, int n, Shape&& shape) noexcept
{
    for (int i = 0; i < n; ++i)
        y[i] = shape (ramp[i]);
}
} // namespace

LfoSahEngine2::LfoSahEngine2 (Marlov3GlobalData* globalData, int index)
    : NqDRAVO_ModEngineBase (globalData, index)
{
    freeRateCurve.initialise ([] (float x) { return (std::pow (300.0f, x) - 1.0f) / 299.0f; }, 0.0f, 1.0f, tablePoints);
    weights.fill (50);
    initialiseTables();
}

void LfoSahEngine2::initialiseTables()
{
    for (size_t i = 0; i < shapeTables.size(); ++i)
        shapeTables[i].initialise (makeCurveFunction (shapeCurves[i]), 0.0f, 1.0f, tablePoints);

    saturationTable.initialise ([] (float x) { return std::tanh (1.5f * x) / std::tanh (1.5f); }, -1.0f, 1.0f, tablePoints);
}

void LfoSahEngine2::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    workBlock.setSize (2, juce::jmax ((int) spec.maximumBlockSize, maxChunkLength));
    workBlock.clear();

    sampleRate = juce::jmax ((float) spec.sampleRate, 1000.0f);
    inverseSampleRate = 1.0f / sampleRate;
    rate.reset ((int) std::floor (rateRampSeconds * sampleRate));
    phase = 0.0f;
    samplesPerBeat = sampleRate * 60.0f / bpm;
    sync = false;
    slew.sampleRate = (float) spec.sampleRate;
    sahRamp.reset ((int) std::floor (sahRampSeconds * spec.sampleRate));

    reset();
}

void LfoSahEngine2::reset()
{
    rate.setCurrentAndTargetValue (rate.getTargetValue());
    phase = 0.0f;
    previousEndPhase = 1.0f;
    holdOff = 0;
}

float LfoSahEngine2::rateForDivision (int index, int clockType, float beatsPerMinute) noexcept
{
    if (! juce::isPositiveAndBelow (index, numDivisions))
        return 1.0f;

    const float factor = clockType == 1 ? 0.666667f : clockType == 2 ? 1.5f : 1.0f;
    const float barSeconds = 4.0f * 60.0f / juce::jmax (beatsPerMinute, 10.0f);
    return 1.0f / (barSeconds * std::pow (2.0f, (float) (7 - index)) * factor);
}

void LfoSahEngine2::applyRecordSettings (const ModulatorRecord& record)
{
    sync = record.sync;
    updateTempo();
    rate.setTargetValue (nq::finiteOrZero (sync ? syncedRate (record, nullptr) : freeRate (record, nullptr)));
}

//==============================================================================
template <typename T>
float LfoSahEngine2::KnobModulation::operator() (const FieldRecord<T>& field) const noexcept
{
    const float depth1 = curves.depthCurve (nq::finiteOrZero (field.depth1.load()));
    const float depth2 = curves.depthCurve (nq::finiteOrZero (field.depth2.load()));
    return MainEngine::sampleModulation (sources, field.source1, depth1, field.source2, depth2, blockLength, knobReadSample);
}

float LfoSahEngine2::KnobModulation::knob (const FieldRecord<float>& field) const noexcept
{
    const float value = nq::finiteOrZero (field.value.load());

    if (! field.active)
        return value;

    return juce::jlimit (knobMinimum, knobMaximum, value + (*this) (field));
}

//==============================================================================
void LfoSahEngine2::updateTempo() noexcept
{
    bpm = (float) juce::jmax (nq::finiteOrZero (global->tempo.load()), 10.0);
    samplesPerBeat = sampleRate * 60.0f / bpm;
}

// A modulated division runs freely: following the transport would undo the modulation.
float LfoSahEngine2::syncedRate (const ModulatorRecord& record, const KnobModulation* modulation) noexcept
{
    int64_t index = record.ksr.value;

    if (modulation != nullptr)
    {
        followTransport = ! record.ksr.active;

        if (record.ksr.active)
            index = juce::jlimit<int64_t> (0, numDivisions - 1, index + (int64_t) std::round (13.0f * (*modulation) (record.ksr)));
    }

    const int division = (int) juce::jlimit<int64_t> (-1, numDivisions, index);
    return std::abs (rateForDivision (division, juce::jmax ((int) record.clockType, 0), bpm));
}

float LfoSahEngine2::freeRate (const ModulatorRecord& record, const KnobModulation* modulation) const noexcept
{
    float x = nq::finiteOrZero (record.kfr.value.load());

    if (modulation != nullptr && record.kfr.active)
        x = juce::jlimit (knobMinimum, knobMaximum, x + (*modulation) (record.kfr));

    return std::abs (19.99f * freeRateCurve (x) + 0.01f);
}

void LfoSahEngine2::updateRate (const ModulatorRecord& record, const KnobModulation& modulation)
{
    sync = record.sync;
    updateTempo();
    rate.setTargetValue (nq::finiteOrZero (sync ? syncedRate (record, &modulation) : freeRate (record, &modulation)));
}

void LfoSahEngine2::syncPhaseWithTransport (float ppq, bool syncRequested, bool force)
{
    float newPhase = phase;

    if (syncRequested)
    {
        if (sync)
            newPhase = fractionOf (std::abs (ppq) * phaseIncrement * samplesPerBeat);
    }
    else if (force && ppq > 0.0f)
    {
        const double cycles = std::abs (global->ppq.load()) * (double) inverseSampleRate
                            * (double) rate.getTargetValue() * (double) samplesPerBeat;
        newPhase = (float) fractionOf (cycles);
    }

    if (std::isfinite (newPhase))
        phase = newPhase;
}

void LfoSahEngine2::syncAfterTrigger() noexcept
{
    if (followTransport)
        syncPhaseWithTransport ((float) global->ppq.load(), sync, false);
}

//==============================================================================
void LfoSahEngine2::renderUnitModulation (const juce::dsp::AudioBlock<float>& sources, juce::dsp::AudioBlock<float>& out,
                                          ModulatorRecord& record, bool firstChunk, int chunkLength, int blockLength)
{
    // Floored so that hours of playing cannot wrap it round.
    holdOff = juce::jmax (holdOff - juce::jmax (chunkLength, 0), 0);

    const int n = juce::jmin (chunkLength, (int) out.getNumSamples(), workBlock.getNumSamples());

    if (n <= 0 || out.getNumChannels() == 0)
        return;

    float* y = out.getChannelPointer (0);

    if (! record.power)
    {
        juce::FloatVectorOperations::clear (y, n);
        return;
    }

    const KnobModulation modulation { sources, *curveTables, blockLength };
    updateRate (record, modulation);

    const int mode = record.mode;

    if (mode == ModulatorRecord::lfoMode && followTransport && firstChunk && global->ppq.load() >= 0.0)
        syncPhaseWithTransport ((float) global->ppq.load(), sync, false);

    const float offsetKnob = modulation.knob (record.kph);

    if (offsetKnob != phaseOffset)
        phaseOffset = juce::jlimit (0.0f, maxPhaseOffset, offsetKnob);

    const float offset = modulation.knob (record.kos);
    const float smoothing = modulation.knob (record.ksm);
    const float level = modulation.knob (record.klv);

    renderPhaseRamp (n);

    if (mode == ModulatorRecord::lfoMode || mode == ModulatorRecord::probabilityMode)
    {
        if (mode == ModulatorRecord::probabilityMode)
            renderProbabilityShape (record, y, n);
        else
            renderShape (record.waveform, workBlock.getReadPointer (0), y, n);

        shapeOutput (record, y, n, offset, smoothing, level);
    }
    else
    {
        renderSampleAndHold (record, y, n, smoothing, level);
    }
}

void LfoSahEngine2::renderPhaseRamp (int n) noexcept
{
    phaseIncrement = rate.getNextValue() * inverseSampleRate;
    float* ramp = workBlock.getWritePointer (0);

    if (! (isUnitPhase (phase) && isUnitPhase (phaseIncrement) && isUnitPhase (phaseOffset)))
    {
        for (int i = 0; i < n; ++i)
        {
            phase = wrapPhase (phase + phaseIncrement);
            ramp[i] = wrapPhase (phase + phaseOffset);
        }

        return;
    }

    // Locals: the ramp could alias the members, which would hold every sample up in memory.
    float p = phase;
    const float increment = phaseIncrement, offset = phaseOffset;

    for (int i = 0; i < n; ++i)
    {
        p = wrapSumOfUnitPhases (p + increment);
        ramp[i] = wrapSumOfUnitPhases (p + offset);
    }

    phase = p;
}

void LfoSahEngine2::renderShape (int shape, const float* ramp, float* y, int n) const noexcept
{
    using namespace curveShapes;

    switch (shape)
    {
        case 0: renderEach (ramp, y, n, bell); break;
        case 1: renderEach (ramp, y, n, triangle); break;
        case 2: juce::FloatVectorOperations::copy (y, ramp, n); break;
        case 3: renderEach (ramp, y, n, sCurveSingle); break;
        case 4: renderEach (ramp, y, n, zigzagUp); break;
        case 5: renderSquare (ramp, y, n); break;
        case 6: renderEach (ramp, y, n, threeSteps); break;
        case 7: renderEach (ramp, y, n, fourSteps); break;
        default:
        {
            const auto& table = shapeTables[(size_t) juce::jlimit (0, numShapes - 1, shape)];
            renderEach (ramp, y, n, [&table] (float p) { return table (p); });
            break;
        }
    }
}

void LfoSahEngine2::shapeOutput (ModulatorRecord& record, float* y, int n, float offsetKnob,
                                 float smoothing, float level) noexcept
{
    const bool invert = record.phaseInvert, square = record.exponent, saturate = record.saturate;
    const float offset = 2.0f * offsetKnob - 1.0f;

    for (int i = 0; i < n; ++i)
    {
        float v = y[i];
        if (invert)       v = 1.0f - v;
        if (square)       v = v * v;
        if (saturate)     v = saturationTable (juce::jlimit (-1.0f, 1.0f, v));
        if (offset != 0.0f) v += offset;
        y[i] = v;
    }

    smooth (y, n, smoothing);

    const bool bipolar = record.bipolar;
    const float low = bipolar ? -0.5f : 0.0f;

    for (int i = 0; i < n; ++i)
    {
        float v = bipolar ? y[i] - 0.5f : y[i];
        if (level != 1.0f) v *= level;
        y[i] = juce::jlimit (low, low + 1.0f, v);
    }

    record.outputMonitor = bipolar ? y[0] + 0.5f : y[0];
}

//==============================================================================
void LfoSahEngine2::renderProbabilityShape (ModulatorRecord& record, float* y, int n) noexcept
{
    const float* ramp = workBlock.getReadPointer (0);
    renderShape (probabilityShape, ramp, y, n);

    const float last = ramp[n - 1];

    if (previousEndPhase > last && holdOff <= 0)
    {
        drawProbabilityShape (record);

        // The new shape starts at the wrap, from the beginning of its cycle.
        const int w = wrapSample (last, n);
        const float increment = inverseSampleRate * rate.getTargetValue();
        float* redraw = workBlock.getWritePointer (1);

        for (int j = 0; j < n - w; ++j)
            redraw[j] = fractionOf ((float) j * increment + phaseOffset);

        renderShape (probabilityShape, redraw, y + w, n - w);
        syncAfterTrigger();
        holdOff = triggerHoldOff;
    }

    previousEndPhase = last;
    record.probabilityStepMonitor = probabilityShape;
}

// Weights are clamped to 0..1 so that the total stays a small positive count.
void LfoSahEngine2::drawProbabilityShape (ModulatorRecord& record) noexcept
{
    if (record.probabilityChanged.exchange (false))
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] = (int) (juce::jlimit (0.0f, 1.0f, nq::finiteOrZero (record.prb[i].load())) * 100.0f);

    int total = 0;
    for (const int weight : weights)
        total += weight;

    if (total == 0)
    {
        probabilityShape = random.nextInt (numShapes);
        return;
    }

    int r = random.nextInt (total);
    probabilityShape = 0;

    while (r >= weights[(size_t) probabilityShape])
        r -= weights[(size_t) probabilityShape++];
}

int LfoSahEngine2::wrapSample (float rampValue, int n) const noexcept
{
    const double perSample = (double) inverseSampleRate * (double) rate.getTargetValue();

    if (! (perSample > 0.0))
        return 0;

    const double samplesSinceWrap = std::floor (fractionOf ((double) rampValue) / perSample);
    return n - 1 - (int) juce::jmin (samplesSinceWrap, (double) (n - 1));
}

//==============================================================================
void LfoSahEngine2::renderSampleAndHold (ModulatorRecord& record, float* y, int n, float smoothing, float level) noexcept
{
    // The triggers follow `phase`, which carries no offset.
    if (phaseOffset > 0.0f)
        phaseOffset = 0.0f;

    const bool glide = record.sahMode != 0;

    if (previousPhase <= phase || holdOff > 0)
    {
        fillHeld (glide, y, 0, n);
    }
    else
    {
        const int w = wrapSample (phase, n);
        fillHeld (glide, y, 0, w);

        // The glide runs from the previous value to the new one over one cycle.
        heldValue = random.nextFloat();
        const float target = rate.getTargetValue();
        const double cycle = target > 0.0f ? std::round (spec.sampleRate / target) : 0.0;
        sahRamp.reset ((int) juce::jlimit (0.0, (double) std::numeric_limits<int>::max(), cycle));
        sahRamp.setTargetValue (heldValue);

        fillHeld (glide, y, w, n);
        syncAfterTrigger();
        holdOff = triggerHoldOff;
    }

    previousPhase = phase;

    const bool bipolar = record.bipolar;

    for (int i = 0; i < n; ++i)
    {
        float v = bipolar ? y[i] - 0.5f : y[i];
        if (level != 1.0f) v *= level;
        y[i] = v;
    }

    smooth (y, n, smoothing);

    record.heldMonitor = y[n - 1] + (bipolar ? 0.5f : 0.0f) + random.nextFloat() * heldMonitorJitter;
    record.outputMonitor = phase;
}

void LfoSahEngine2::fillHeld (bool glide, float* y, int from, int to) noexcept
{
    for (int i = from; i < to; ++i)
        y[i] = glide ? sahRamp.getNextValue() : heldValue;
}

void LfoSahEngine2::smooth (float* y, int n, float amount) noexcept
{
    if (! (amount > 0.0f))
    {
        slew.state.fill (0.0f);
        return;
    }

    const float length = juce::jmax ((std::pow (amount, 5.0f) * 0.597f + 0.003f) * slew.sampleRate, 10.0f);
    const float coefficient = 1.0f / length;
    float state = slew.state[0];

    for (int i = 0; i < n; ++i)
    {
        state += (y[i] - state) * coefficient;
        y[i] = state;
    }

    slew.state[0] = state;
}
