/*
 * Renders a modulator chunk by chunk as an LFO, as an LFO that draws a new waveform at each phase
 * wrap, or as a sample-and-hold. The rate moves one phase forward, and shape, shaping and slew
 * follow from it. With lazy channels and no smoothing, an LFO chunk is stored as a recipe from
 * which materialise() computes single samples when they are read; otherwise samples are written at
 * once. prepare() must size the work buffer and the chunk slots first, and chunks must come in
 * playing order because phase, slew, hold-off and slots carry over.
 */
#include "engine/LfoSahEngine2.h"

#include "core/LfoData.h"
#include "core/Marlov3GlobalData.h"
#include "core/SafeConvert.h"
#include "engine/CurveLibrary.h"
#include "engine/MainEngine.h"
#include "engine/PhaseAdvance.h"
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
constexpr int sawShape = 2;
constexpr int squareShape = 5;

// The shape tables are built from these curves of the curve library, one per waveform.

// Where the square of a chunk's n samples turns, from a callable giving the phase of each sample.
template <typename Ramp>
LfoSahEngine2::SquareEdge squareEdgeOf (const Ramp& ramp, int n) noexcept
{
    // Phases 0.4, 0.45, 0.5, 0.55 give startsHigh = false and turnsAt = 2; without a turn, turnsAt
    // is n. ramp (0) is read even when n is 0, which happens when a redraw falls on the chunk's
    // first sample.
    LfoSahEngine2::SquareEdge edge { ramp (0) >= 0.5f, 0 };

    while (edge.turnsAt < n && (ramp (edge.turnsAt) >= 0.5f) == edge.startsHigh)
        ++edge.turnsAt;

    return edge;
}

template <typename T>
T fractionOf (T x) noexcept { return x - std::floor (x); }

float sCurveSingle (float p) noexcept
{
    // k is 0.5^-1.8, so the two halves meet at 0.5.
    constexpr float k = 3.4822023f;
    return p < 0.5f ? std::pow (p, 2.8f) * k : 1.0f - std::pow (1.0f - p, 2.8f) * k;
}

// Decided once per chunk: the square turns at most once within a chunk.
void renderSquare (const float* ramp, float* y, int n) noexcept
{
    const auto edge = squareEdgeOf ([ramp] (int j) { return ramp[j]; }, n);

    for (int i = 0; i < n; ++i)
        y[i] = edge.valueAt (i);
}

// Bits from..to-1 of a chunk's 64-bit sample mask.
uint64_t bitsBetween (int from, int to) noexcept
{
    // A shift by 64 is undefined in C++, hence the separate case for k >= 64. From 2 to 5 gives
    // binary 11100; a range whose end is not past its start gives 0.
    const auto below = [] (int k) { return k <= 0 ? uint64_t { 0 } : k >= 64 ? ~uint64_t { 0 } : (uint64_t { 1 } << k) - 1; };
    return below (to) & ~below (from);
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
    // Gives 0 at 0 and 1 at 1, with most of the travel at the low end: 0.5 gives about 0.055,
    // which freeRate() turns into about 1.1 Hz.
    freeRateCurve.initialise ([] (float x) { return (std::pow (300.0f, x) - 1.0f) / 299.0f; }, 0.0f, 1.0f, tablePoints);
    // Equal weights, so every shape is equally likely until a draw finds changed probabilities.
    weights.fill (50);
    initialiseTables();
}

void LfoSahEngine2::initialiseTables()
{
    for (size_t i = 0; i < shapeTables.size(); ++i)
        shapeTables[i].initialise (makeCurveFunction (waveformCurves[i]), 0.0f, 1.0f, tablePoints);

    // Dividing by tanh (1.5) keeps -1 and 1 where they are, so saturation bends the curve without
    // changing its full scale.
    saturationTable.initialise ([] (float x) { return std::tanh (1.5f * x) / std::tanh (1.5f); }, -1.0f, 1.0f, tablePoints);
}

void LfoSahEngine2::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    // Channel 0 holds the phase ramp at the chunk's own position in the block, channel 1 the ramp
    // of a redrawn shape from index 0. The buffer holds at least one full chunk even when the
    // block size is smaller.
    workBlock.setSize (2, juce::jmax ((int) spec.maximumBlockSize, maxChunkLength));
    workBlock.clear();
    // One slot for each chunk position up to the buffer's last sample, so rendering never has to
    // allocate.
    chunkSlots.assign ((size_t) chunkIndexOf (workBlock.getNumSamples() - 1) + 1, ChunkSlot {});

    sampleRate = juce::jmax ((float) spec.sampleRate, 1000.0f);
    inverseSampleRate = 1.0f / sampleRate;
    rate.reset ((int) std::floor (rateRampSeconds * sampleRate));
    phase = 0.0f;
    samplesPerBeat = sampleRate * 60.0f / bpm;
    sync = false;
    slew.sampleRate = (float) spec.sampleRate;
    // NaN is unequal to every amount, so the next use of the slew computes its coefficient for the
    // new sample rate.
    slew.coefficientAmount = std::numeric_limits<float>::quiet_NaN();
    sahRamp.reset ((int) std::floor (sahRampSeconds * spec.sampleRate));

    reset();
}

void LfoSahEngine2::reset()
{
    // Forgetting the inputs makes the next chunk compute its rate in full. The line after it ends
    // a rate ramp still under way at its target.
    rateInputs = {};
    rate.setCurrentAndTargetValue (rate.getTargetValue());
    phase = 0.0f;
    // Any end phase below 1 now counts as a wrap, so the probability mode draws a shape in its
    // first chunk.
    previousEndPhase = 1.0f;
    holdOff = 0;
}

// Index 7 lasts one bar, and each index below doubles that. At 120 bpm a bar takes 2 s, so index 7
// gives 0.5 Hz and index 5, four bars, gives 0.125 Hz. Clock type 1 shortens the cycle to two
// thirds, type 2 lengthens it by half. An index outside the table gives 1 Hz.
float LfoSahEngine2::rateForDivision (int index, int clockType, float beatsPerMinute) noexcept
{
    if (! juce::isPositiveAndBelow (index, numDivisions))
        return 1.0f;

    const float factor = clockType == 1 ? 0.666667f : clockType == 2 ? 1.5f : 1.0f;
    const float barSeconds = 4.0f * 60.0f / juce::jmax (beatsPerMinute, 10.0f);
    // The bars of a cycle are a power of two: built exactly, as the library's pow gave them.
    return 1.0f / (barSeconds * std::ldexp (1.0f, 7 - index) * factor);
}

void LfoSahEngine2::applyRecordSettings (const ModulatorRecord& record)
{
    // The rate set here ignores modulation and leaves followTransport alone, so the cached inputs
    // are dropped and the next updateRate() computes both.
    rateInputs = {};
    sync = record.sync;
    updateTempo();
    rate.setTargetValue (nq::finiteOrZero (sync ? syncedRate (record, nullptr) : freeRate (record, nullptr)));
}

//==============================================================================
template <typename T>
float LfoSahEngine2::KnobModulation::operator() (const FieldRecord<T>& field) const noexcept
{
    // Both depths pass through the depth curve first, which keeps their sign. The result is one
    // reading, which the callers use for the whole chunk.
    const float depth1 = curves.depthCurve (nq::finiteOrZero (field.depth1.load()));
    const float depth2 = curves.depthCurve (nq::finiteOrZero (field.depth2.load()));
    return MainEngine::sampleModulation (sources, field.source1, depth1, field.source2, depth2, blockLength, knobReadSample,
                                         lazy);
}

forcedinline float LfoSahEngine2::KnobModulation::knob (const FieldRecord<float>& field) const noexcept
{
    // Only a modulated knob is clamped. An unmodulated one can be exactly 0 or 1, which turns
    // smoothing off or skips the level multiply; a modulated one is held just inside both ends, so
    // modulated smoothing runs the slew even at its lowest.
    const float value = nq::finiteOrZero (field.value.load());

    if (! field.active)
        return value;

    return juce::jlimit (knobMinimum, knobMaximum, value + (*this) (field));
}

//==============================================================================
void LfoSahEngine2::updateTempo() noexcept
{
    // The floor of 10 bpm keeps samplesPerBeat finite when the tempo reads 0.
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

        // Full modulation moves the division by 13 steps: index 3 with a modulation of 0.5 adds
        // round (6.5) = 7 and gives 10.
        if (record.ksr.active)
            index = juce::jlimit<int64_t> (0, numDivisions - 1, index + (int64_t) std::round (13.0f * (*modulation) (record.ksr)));
    }

    // An index out of range stays out of range: -1 and numDivisions both fail the check in
    // rateForDivision() and give its 1 Hz.
    const int division = (int) juce::jlimit<int64_t> (-1, numDivisions, index);
    return std::abs (rateForDivision (division, juce::jmax ((int) record.clockType, 0), bpm));
}

float LfoSahEngine2::freeRate (const ModulatorRecord& record, const KnobModulation* modulation) const noexcept
{
    float x = nq::finiteOrZero (record.kfr.value.load());

    if (modulation != nullptr && record.kfr.active)
        x = juce::jlimit (knobMinimum, knobMaximum, x + (*modulation) (record.kfr));

    // Spans 0.01 Hz at x = 0 to 20 Hz at x = 1.
    return std::abs (19.99f * freeRateCurve (x) + 0.01f);
}

void LfoSahEngine2::updateRate (const ModulatorRecord& record, const KnobModulation& modulation)
{
    // Compared as loaded (not as a struct): a struct built on the stack and read back wider than
    // it was written stalls the load.
    const bool synced = record.sync;
    // Only the knob in use counts: modulation on the free rate does not matter while synced, nor
    // the reverse.
    const bool modulated = synced ? record.ksr.active : record.kfr.active;
    const double tempo = global->tempo.load();
    const int32_t division = record.ksr.value, clockType = record.clockType;
    const float freeRateKnob = record.kfr.value;

    // Unmodulated, the inputs of the previous chunk give the rate it set, and leave it as it is.
    if (! modulated && rateInputs.known && rateInputs.sync == synced && rateInputs.tempo == tempo
        && rateInputs.division == division && rateInputs.clockType == clockType && rateInputs.freeRateKnob == freeRateKnob)
        return;

    // A modulated rate is stored as not known, so the next chunk computes it again, and so does
    // the first chunk after the modulation ends.
    rateInputs = { ! modulated, synced, tempo, division, clockType, freeRateKnob };
    sync = synced;
    updateTempo();
    rate.setTargetValue (nq::finiteOrZero (sync ? syncedRate (record, &modulation) : freeRate (record, &modulation)));
}

// Moves the phase to where the host position puts it. phaseIncrement x samplesPerBeat is the
// number of cycles per beat: with a cycle of four beats, ppq 6 gives 1.5 cycles and so phase 0.5.
// A result that is not finite is dropped and the phase runs on.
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
    // With sync off this changes nothing, since neither branch of syncPhaseWithTransport()
    // applies.
    if (followTransport)
        syncPhaseWithTransport ((float) global->ppq.load(), sync, false);
}

//==============================================================================
void LfoSahEngine2::renderUnitModulation (const juce::dsp::AudioBlock<float>& sources, juce::dsp::AudioBlock<float>& out,
                                          ModulatorRecord& record, int chunkStart, int chunkLength, int blockLength)
{
    // Floored so that hours of playing cannot wrap it round.
    holdOff = juce::jmax (holdOff - juce::jmax (chunkLength, 0), 0);

    // The work buffer is indexed from chunkStart, so the room left after that point limits the
    // chunk as well as the output block does.
    const int n = juce::jmin (chunkLength, (int) out.getNumSamples(), workBlock.getNumSamples() - chunkStart);

    if (n <= 0 || chunkStart < 0 || out.getNumChannels() == 0)
        return;

    float* y = out.getChannelPointer (0);
    // y starts at the chunk, channel at the block: the chunk slots count samples from the start of
    // the block.
    float* channel = y - chunkStart;

    if (! record.power)
    {
        // Drops the unwritten marks of these samples; left in place, they would let a later read
        // replace the zeros with the old waveform.
        replaceChunk (chunkStart, n, channel);
        juce::FloatVectorOperations::clear (y, n);
        return;
    }

    const KnobModulation modulation { sources, *curveTables, blockLength, lazyChannels };
    // Comes before the transport sync below, which depends on the sync and followTransport values
    // this call sets.
    updateRate (record, modulation);

    const int mode = record.mode;

    // Aligned once per block, at its first chunk. The other two modes align after a trigger
    // instead, in syncAfterTrigger().
    if (mode == ModulatorRecord::lfoMode && followTransport && chunkStart == 0 && global->ppq.load() >= 0.0)
        syncPhaseWithTransport ((float) global->ppq.load(), sync, false);

    const float offsetKnob = modulation.knob (record.kph);

    if (offsetKnob != phaseOffset)
        phaseOffset = juce::jlimit (0.0f, maxPhaseOffset, offsetKnob);

    const float offset = modulation.knob (record.kos);
    const float smoothing = modulation.knob (record.ksm);
    const float level = modulation.knob (record.klv);

    const bool probability = mode == ModulatorRecord::probabilityMode;
    // Copied before updateProbabilityShape() can draw a new shape: the samples ahead of a wrap
    // still belong to the old one.
    const int shape = probability ? probabilityShape : (int) record.waveform;

    // Smoothing needs every sample; without it each sample stands alone and is computed from the
    // chunk's phase when read. A smoothed LFO renders in one pass from the phase, unless it is a
    // square. The ramp is written only for the other samples rendered now and for a square's
    // turn; the sample-and-hold follows the phase alone.
    const bool onRead = lazyChannels != nullptr && ! (smoothing > 0.0f);
    const bool onePass = lazyChannels != nullptr && ! onRead && mode == ModulatorRecord::lfoMode && shape != squareShape;
    const bool writeRamp = mode != ModulatorRecord::sampleAndHoldMode && ! onePass && (! onRead || shape == squareShape);
    float* ramp = workBlock.getWritePointer (0) + chunkStart;
    // Kept from before the ramp moves the phase, because deferred samples are computed from it.
    const float startPhase = phase;
    renderPhaseRamp (writeRamp ? ramp : nullptr, n);
    // Has to run before deferChunk(), which overwrites the slot's recipe while samples past this
    // chunk's end may still need it.
    replaceChunk (chunkStart, n, channel);

    if (mode == ModulatorRecord::lfoMode || probability)
    {
        DeferredChunk chunk;
        chunk.start = chunkStart;
        // The offset knob is centred: 0.5 adds nothing, 0.75 adds 0.5, and 0 and 1 shift by a full
        // -1 and 1.
        chunk.shaping = { record.phaseInvert, record.exponent, record.saturate, record.bipolar, 2.0f * offset - 1.0f, level };
        chunk.shape = shape;
        chunk.startPhase = startPhase;
        chunk.increment = phaseIncrement;
        chunk.offset = phaseOffset;
        // Needs the end phase, so it follows renderPhaseRamp(). It may replace probabilityShape,
        // which is why redrawShape is read only after it.
        chunk.redrawAt = probability ? updateProbabilityShape (record, wrapPhase (phase + phaseOffset), n) : n;
        chunk.redrawShape = probabilityShape;
        chunk.redrawIncrement = inverseSampleRate * rate.getTargetValue();
        chunk.redrawOffset = phaseOffset;

        if (onRead)
        {
            smooth (y, n, smoothing);   // resets the slew only
            deferChunk (chunk, record, channel, n, chunkStart + chunkLength >= blockLength);
        }
        else if (onePass)
        {
            renderSmoothedInOnePass (chunk, record, y, n, smoothing);
        }
        else
        {
            renderDeferredChunkNow (chunk, ramp, y, n);
            shapeOutput (chunk.shaping, record, y, n, smoothing);
        }
    }
    else
    {
        renderSampleAndHold (record, y, n, smoothing, level);
    }
}

void LfoSahEngine2::renderPhaseRamp (float* ramp, int n) noexcept
{
    // The rate steps once per chunk, so the increment is constant within it; deferredValue()
    // relies on that to compute any sample from the start phase.
    phaseIncrement = rate.getNextValue() * inverseSampleRate;

    if (ramp == nullptr)
    {
        phase = advancePhase (phase, phaseIncrement, n);
        return;
    }

    // The faster loop below adds phases that are already in range; values that fail the test go
    // through wrapPhase() at each step.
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
        // The step comes before the write, so sample i lies i + 1 steps after the start phase. The
        // offset goes into the ramp only: from 0.9, an increment of 0.2 and an offset of 0.25
        // leave the phase at 0.1 and write 0.35.
        p = wrapSumOfUnitPhases (p + increment);
        ramp[i] = wrapSumOfUnitPhases (p + offset);
    }

    phase = p;
}

// Shapes with a short formula are computed directly and the rest read their table, with the number
// clamped to the tables. The square does not come here: callers handle it by its edge or leave it
// out.
forcedinline float LfoSahEngine2::pointShape (int shape, float p) const noexcept
{
    using namespace curveShapes;

    switch (shape)
    {
        case 0: return bell (p);
        case 1: return triangle (p);
        case 2: return p;
        case 3: return sCurveSingle (p);
        case 4: return zigzagUp (p);
        case 6: return threeSteps (p);
        case 7: return fourSteps (p);
        default: return shapeTables[(size_t) juce::jlimit (0, numShapes - 1, shape)] (p);
    }
}

void LfoSahEngine2::renderShape (int shape, const float* ramp, float* y, int n) const noexcept
{
    if (shape == squareShape)
        renderSquare (ramp, y, n);
    else if (shape == sawShape)
        juce::FloatVectorOperations::copy (y, ramp, n);
    else
        renderEach (ramp, y, n, [this, shape] (float p) { return pointShape (shape, p); });
}

// Phase of the j-th sample after a redraw, counted from the start of the cycle: an increment of
// 0.01 and an offset of 0.25 give 0.35 at j = 10. Immediate and deferred rendering both use it, so
// they agree.
float LfoSahEngine2::redrawPhase (int j, float increment, float offset) noexcept
{
    return fractionOf ((float) j * increment + offset);
}

void LfoSahEngine2::renderDeferredChunkNow (const DeferredChunk& chunk, const float* ramp, float* y, int n) noexcept
{
    // The old shape fills the samples before redrawAt and the new one the rest; redrawAt equal to
    // n means that no shape was drawn.
    renderShape (chunk.shape, ramp, y, chunk.redrawAt);

    if (chunk.redrawAt >= n)
        return;

    float* redraw = workBlock.getWritePointer (1);

    for (int j = 0; j < n - chunk.redrawAt; ++j)
        redraw[j] = redrawPhase (j, chunk.redrawIncrement, chunk.redrawOffset);

    renderShape (chunk.redrawShape, redraw, y + chunk.redrawAt, n - chunk.redrawAt);
}

// The order matters: 0.25 inverted is 0.75 and then squares to 0.5625, whereas squaring first
// would give 0.9375. The offset comes last, so it shifts the finished curve, and limited() clips
// what leaves the range.
forcedinline float LfoSahEngine2::shaped (const OutputShaping& shaping, float v) const noexcept
{
    if (shaping.invert)          v = 1.0f - v;
    if (shaping.square)          v = v * v;
    if (shaping.saturate)        v = saturationTable (juce::jlimit (-1.0f, 1.0f, v));
    if (shaping.offset != 0.0f)  v += shaping.offset;
    return v;
}

// Bipolar output is centred before the level is applied, so the level scales about the middle:
// 0.75 at level 0.5 gives 0.125, and 0.375 when not bipolar.
forcedinline float LfoSahEngine2::limited (const OutputShaping& shaping, float v) noexcept
{
    const float low = shaping.bipolar ? -0.5f : 0.0f;
    if (shaping.bipolar)        v -= 0.5f;
    if (shaping.level != 1.0f)  v *= shaping.level;
    return juce::jlimit (low, low + 1.0f, v);
}

void LfoSahEngine2::shapeOutput (const OutputShaping& shaping, ModulatorRecord& record, float* y, int n,
                                 float smoothing) noexcept
{
    for (int i = 0; i < n; ++i)
        y[i] = shaped (shaping, y[i]);

    // The slew runs between shaping and limiting, so its state holds neither level nor centring,
    // and a change of either acts at once.
    smooth (y, n, smoothing);

    for (int i = 0; i < n; ++i)
        y[i] = limited (shaping, y[i]);

    // Adding the 0.5 back publishes a bipolar value in the 0..1 range.
    record.publishOutput (shaping.bipolar ? y[0] + 0.5f : y[0]);
}

// The slew's chain of dependent additions sets the pace; the phase, shape and shaping of each
// sample run beside it. Each value takes the same operations as in the separate passes. The
// shape is chosen once per chunk, so the loop holds no switch.
void LfoSahEngine2::renderSmoothedInOnePass (const DeferredChunk& chunk, ModulatorRecord& record, float* y, int n,
                                             float smoothing) noexcept
{
    const OutputShaping shaping = chunk.shaping;
    const float increment = chunk.increment, offset = chunk.offset, coefficient = slewCoefficient (smoothing);
    float p = chunk.startPhase;
    float state = slew.state[0];

    const auto run = [&] (auto&& shapeAt)
    {
        for (int i = 0; i < n; ++i)
        {
            p = wrapPhase (p + increment);
            const float v = shaped (shaping, shapeAt (wrapPhase (p + offset)));
            state += (v - state) * coefficient;
            y[i] = limited (shaping, state);
        }
    };

    using namespace curveShapes;

    // These cases mirror pointShape(); a formula changed in only one of them would make smoothed
    // and unsmoothed output differ.
    switch (chunk.shape)
    {
        case 0: run ([] (float x) { return bell (x); }); break;
        case 1: run ([] (float x) { return triangle (x); }); break;
        case 2: run ([] (float x) { return x; }); break;
        case 3: run ([] (float x) { return sCurveSingle (x); }); break;
        case 4: run ([] (float x) { return zigzagUp (x); }); break;
        case 6: run ([] (float x) { return threeSteps (x); }); break;
        case 7: run ([] (float x) { return fourSteps (x); }); break;
        default: run ([this, shape = chunk.shape] (float x) { return pointShape (shape, x); }); break;
    }

    // Stored for the next chunk, which goes on from here whichever path renders it.
    slew.state[0] = state;
    record.outputMonitor = shaping.bipolar ? y[0] + 0.5f : y[0];
}

//==============================================================================
int LfoSahEngine2::chunkIndexOf (int sample) noexcept
{
    // The first chunk has a length of its own and the others share maxChunkLength; chunkStartOf()
    // must follow the same layout, as the mask bits are counted from its result.
    return sample < firstChunkLength ? 0 : 1 + (sample - firstChunkLength) / maxChunkLength;
}

int LfoSahEngine2::chunkStartOf (int index) noexcept
{
    return index == 0 ? 0 : firstChunkLength + (index - 1) * maxChunkLength;
}

// Computes sample i of a chunk, counted from the chunk's start, without its neighbours. It repeats
// what renderPhaseRamp(), shaped() and limited() do to a whole chunk, including the i + 1 steps of
// phase. No slew is applied, because only unsmoothed chunks are deferred.
float LfoSahEngine2::deferredValue (const DeferredChunk& chunk, int i) const noexcept
{
    const bool redrawn = i >= chunk.redrawAt;
    const int shape = redrawn ? chunk.redrawShape : chunk.shape;
    float v;

    if (shape == squareShape)
        v = (redrawn ? chunk.redrawEdge : chunk.edge).valueAt (redrawn ? i - chunk.redrawAt : i);
    else if (redrawn)
        v = pointShape (shape, redrawPhase (i - chunk.redrawAt, chunk.redrawIncrement, chunk.redrawOffset));
    else
        v = pointShape (shape, wrapPhase (advancePhase (chunk.startPhase, chunk.increment, i + 1) + chunk.offset));

    return limited (chunk.shaping, shaped (chunk.shaping, v));
}

// Although const, it changes the slot's mask as well as channelData, so two threads must not call
// it for the same engine at once.
void LfoSahEngine2::materialise (int sample, float* channelData) const noexcept
{
    const auto index = (size_t) chunkIndexOf (sample);

    if (sample < 0 || index >= chunkSlots.size())
        return;

    auto& slot = chunkSlots[index];
    // One bit per sample in a 64-bit mask, so a chunk may not be longer than 64 samples.
    const auto bit = uint64_t { 1 } << (sample - chunkStartOf ((int) index));

    if ((slot.unwritten & bit) == 0)
        return;

    // Samples before currentEnd belong to the latest recipe; unwritten ones after it are left from
    // an earlier, longer chunk.
    const auto& chunk = sample < slot.currentEnd ? slot.current : slot.tail;
    channelData[sample] = deferredValue (chunk, sample - chunk.start);
    // Clearing the bit makes later reads use the stored sample.
    slot.unwritten &= ~bit;
}

void LfoSahEngine2::replaceChunk (int chunkStart, int n, float* channelData) noexcept
{
    const auto index = (size_t) chunkIndexOf (chunkStart);

    if (index >= chunkSlots.size())
        return;

    auto& slot = chunkSlots[index];
    const int end = chunkStart + n;
    // Not zero only when the new chunk is shorter than the one it replaces: 20 samples over 32
    // unwritten ones leave bits 20 to 31.
    const uint64_t pastNewEnd = slot.unwritten & bitsBetween (n, slot.currentEnd - chunkStart);

    // The samples past the new end become the tail; a tail can only follow one chunk, so an
    // older tail still unwritten makes them be written now.
    if (pastNewEnd != 0)
    {
        // No unwritten sample past the old end means the tail is free to take over the old recipe.
        if ((slot.unwritten & ~bitsBetween (0, slot.currentEnd - chunkStart)) == 0)
            slot.tail = slot.current;
        else
            for (int s = end; s < slot.currentEnd; ++s)
                materialise (s, channelData);
    }

    slot.unwritten &= ~bitsBetween (0, n);
    // Updated last, since the tests above and materialise() need the old end.
    slot.currentEnd = end;
}

void LfoSahEngine2::deferChunk (const DeferredChunk& chunk, ModulatorRecord& record, float* channelData, int n,
                                bool lastOfBlock) noexcept
{
    auto& slot = chunkSlots[(size_t) chunkIndexOf (chunk.start)];
    slot.current = chunk;

    // A square's turn is found now: the ramp before a tail sample may be overwritten before it is read.
    if (chunk.shape == squareShape)
    {
        const float* ramp = workBlock.getReadPointer (0) + chunk.start;
        // Turns are searched only up to redrawAt; from there on redrawEdge applies, which counts
        // from the redraw and not from the chunk's start.
        slot.current.edge = squareEdgeOf ([ramp] (int j) { return ramp[j]; }, chunk.redrawAt);
    }

    if (chunk.redrawShape == squareShape && chunk.redrawAt < n)
        slot.current.redrawEdge = squareEdgeOf ([&chunk] (int j) { return redrawPhase (j, chunk.redrawIncrement, chunk.redrawOffset); },
                                                n - chunk.redrawAt);

    // Adds to the mask without clearing it, so the marks of a tail after the new end survive.
    slot.unwritten |= bitsBetween (0, n);

    // The monitor shows the chunk's first sample; it is looked at between blocks, so only the
    // last chunk's is computed.
    if (! lastOfBlock)
        return;

    // Writes the first sample, which is still only marked at this point, before the next line
    // reads it.
    materialise (chunk.start, channelData);
    const float first = channelData[chunk.start];
    record.publishOutput (chunk.shaping.bipolar ? first + 0.5f : first);
}

//==============================================================================
int LfoSahEngine2::updateProbabilityShape (ModulatorRecord& record, float last, int n) noexcept
{
    int newShapeAt = n;

    // An end phase below the previous one means a wrap, as from 0.97 to 0.03. The hold-off keeps a
    // phase that syncAfterTrigger() has just moved back from counting as another one.
    if (previousEndPhase > last && holdOff <= 0)
    {
        drawProbabilityShape (record);

        // The new shape starts at the wrap, from the beginning of its cycle.
        newShapeAt = wrapSample (last, n);
        syncAfterTrigger();
        holdOff = triggerHoldOff;
    }

    previousEndPhase = last;
    record.publishSlot (probabilityShape);
    return newShapeAt;
}

// Weights are clamped to 0..1 so that the total stays a small positive count.
void LfoSahEngine2::drawProbabilityShape (ModulatorRecord& record) noexcept
{
    // Reading the flag also clears it, so a change made afterwards is picked up at the next draw.
    // A probability of 0.5 becomes the weight 50.
    if (record.probabilityChanged.exchange (false))
        for (size_t i = 0; i < weights.size(); ++i)
            weights[i] = (int) (juce::jlimit (0.0f, 1.0f, nq::finiteOrZero (record.prb[i].load())) * 100.0f);

    int total = 0;
    for (const int weight : weights)
        total += weight;

    // With all weights at 0 there is nothing to weigh, so each shape gets the same chance;
    // nextInt() needs a range above 0.
    if (total == 0)
    {
        probabilityShape = random.nextInt (numShapes);
        return;
    }

    // Walks the weights until r falls inside one. With 50, 0, 25 and r = 60, the first leaves 10,
    // the zero weight is passed over and index 2 is chosen. r is below the total, so the walk ends
    // within the list.
    int r = random.nextInt (total);
    probabilityShape = 0;

    while (r >= weights[(size_t) probabilityShape])
        r -= weights[(size_t) probabilityShape++];
}

int LfoSahEngine2::wrapSample (float rampValue, int n) const noexcept
{
    // Finds the wrap by counting back from the chunk's last sample: an end phase of 0.035 at 0.01
    // per sample is 3 whole steps past the first sample after the wrap, which is 28 when n is 32.
    // A wrap further back than the chunk gives 0.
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

    // No wrap since the last chunk, or too soon after the last trigger: the held value or the
    // glide simply goes on.
    if (previousPhase <= phase || holdOff > 0)
    {
        fillHeld (glide, y, 0, n);
    }
    else
    {
        const int w = wrapSample (phase, n);
        // Runs before the new value is drawn, so the samples ahead of the wrap still follow the
        // old one.
        fillHeld (glide, y, 0, w);

        // The glide runs from the previous value to the new one over one cycle.
        heldValue = random.nextFloat();
        const float target = rate.getTargetValue();
        const double cycle = target > 0.0f ? std::round (spec.sampleRate / target) : 0.0;
        // reset() also jumps to the old target, so the glide starts from the previous held value
        // even if it had not arrived. At 48000 Hz and 2 Hz it takes 24000 steps; a rate of 0 gives
        // no steps and the value jumps.
        sahRamp.reset ((int) juce::jlimit (0.0, (double) std::numeric_limits<int>::max(), cycle));
        sahRamp.setTargetValue (heldValue);

        fillHeld (glide, y, w, n);
        syncAfterTrigger();
        holdOff = triggerHoldOff;
    }

    // Taken after syncAfterTrigger(), so a phase moved there is not mistaken for a wrap in the
    // next chunk.
    previousPhase = phase;

    const bool bipolar = record.bipolar;

    for (int i = 0; i < n; ++i)
    {
        // Centring and level come before the slew here, unlike in the LFO modes, so changes to
        // them are smoothed too. A held 0.8 at level 0.5 gives 0.15 when bipolar.
        float v = bipolar ? y[i] - 0.5f : y[i];
        if (level != 1.0f) v *= level;
        y[i] = v;
    }

    smooth (y, n, smoothing);

    record.publishHeldAndOutput (y[n - 1] + (bipolar ? 0.5f : 0.0f) + random.nextFloat() * heldMonitorJitter, phase);
}

void LfoSahEngine2::fillHeld (bool glide, float* y, int from, int to) noexcept
{
    // The glide moves one step per sample written, so the ranges before and after a wrap must be
    // filled in order and without overlap.
    for (int i = from; i < to; ++i)
        y[i] = glide ? sahRamp.getNextValue() : heldValue;
}

float LfoSahEngine2::slewCoefficient (float amount) noexcept
{
    if (amount != slew.coefficientAmount)
    {
        // The slew length in samples grows with the fifth power of the amount: at 48000 Hz, 0.5
        // gives about 1040 samples and 1 gives 28800. The floor of 10 keeps the coefficient at 0.1
        // or less. It is computed only when the amount changes.
        const float length = juce::jmax ((std::pow (amount, 5.0f) * 0.597f + 0.003f) * slew.sampleRate, 10.0f);
        slew.coefficient = 1.0f / length;
        slew.coefficientAmount = amount;
    }

    return slew.coefficient;
}

void LfoSahEngine2::smooth (float* y, int n, float amount) noexcept
{
    // Written as a negation so that NaN also counts as off. Clearing the state makes smoothing
    // start from 0 when it is next turned on.
    if (! (amount > 0.0f))
    {
        slew.state.fill (0.0f);
        return;
    }

    const float coefficient = slewCoefficient (amount);
    float state = slew.state[0];

    for (int i = 0; i < n; ++i)
    {
        // Each sample closes a fixed share of the remaining gap: a jump from 0 to 1 with a
        // coefficient of 0.1 gives 0.1, 0.19, 0.271.
        state += (y[i] - state) * coefficient;
        y[i] = state;
    }

    slew.state[0] = state;
}
