/*
 * Follows a clock phase block by block and, where it enters a new step, picks the step to play and
 * passes it on to become notes. processSteps sets the order: snapshot header, modulation,
 * settings, clock, detection, then startStep, with the later stages relying on what the earlier
 * ones left in the members. A call starts at most one step, so blocks should be no longer than
 * safeBlockLength allows. The last step, last phase and hold-off carry over between calls; prepare
 * must run first, as it sizes the ramp and resets them.
 */
#include "engine/PtchSEQ_Engine.h"

#include "core/ChordData.h"
#include "core/Marlov3GlobalData.h"
#include "core/SafeConvert.h"
#include "core/ScaleData.h"
#include "engine/PhaseWrap.h"
#include "engine/RateCurve.h"
#include "engine/SwingWarp.h"

#include <cmath>
#include <limits>

namespace
{
constexpr int maxSnapshot = 7;
constexpr int64_t maxStepCounter = 2147483647;
constexpr double lateFraction = 0.01;

double frac (double x) noexcept { return x - std::floor (x); }

int stepOf (double phase) noexcept
{
    return nq::truncateToInt (SeqEngineBase::stepScale * phase);
}

constexpr int maxDivision = StepClock::numDivisions - 1;
constexpr float maxModulation = 0.999999f;

// Swing moves a pair's inner boundary to 0.51..1.49 steps; with the warp table's interpolation a
// swung step is never shorter than half a step.
constexpr double swungStepFactor = 0.5;

// Samples the ramp may be off by rounding when a block is checked against a step.
constexpr double roundingMargin = 2.0;

// A phase that ran on from the previous block advanced about one increment.
constexpr double continuityIncrements = 4.0;
} // namespace

PtchSEQ_Engine::PtchSEQ_Engine (Marlov3GlobalData* global, ScaleData* scale, ChordData* chord, LfoData* lfo,
                                CtrPtchSqData* pitch)
    : SeqEngineBase (global, scale, chord, lfo), pitchModel (pitch)
{
}

void PtchSEQ_Engine::prepare (const juce::dsp::ProcessSpec& spec)
{
    prepareBase (spec);
    resetPlayback();
    refreshScaleTable (true);
}

void PtchSEQ_Engine::refreshScaleTable (bool evenIfUnchanged) noexcept
{
    scaleModel->takeQuantiseTable (scaleTable, evenIfUnchanged);
}

void PtchSEQ_Engine::resetPlayback()
{
    // At -1 the first increment gives step 0, and lastStep at -1 lets the first block start a step
    // that is already under way. previousEndStep at -1 keeps the first phase from counting as a
    // continuation.
    stepCounter = -1;
    random.setSeedRandomly();
    shuffleGenerator.seed ((std::mt19937::result_type) random.nextInt());
    clock.reset();
    lastStep = -1;
    lastRampValue = 0.0;
    previousEndStep = -1;
    repositionRequest = true;
    queueMarker = -1;
    lastStart = -1;
    holdOff = 0;
    modulationRunner.reset();
}

double PtchSEQ_Engine::modulationReach (const IntFieldRecord& field) const noexcept
{
    if (! field.active)
        return 0.0;

    // Adds the absolute depths as if both sources stood at full scale, so the sum bounds the shift
    // in either direction. A source below 1 adds nothing.
    auto reachOf = [this] (int source, float depth)
    {
        return source >= 1 ? std::abs ((double) curveTables->depthCurve (nq::finiteOrZero (depth))) : 0.0;
    };

    return juce::jmin ((double) maxModulation, reachOf (field.source1, field.depth1) + reachOf (field.source2, field.depth2));
}

double PtchSEQ_Engine::shortestStepLength (const PitchSnapshotRecord& record) const noexcept
{
    const double inverseRate = clock.inverseSampleRate;
    const double reach = modulationReach (record.sclk);
    double phasePerSample;

    if (record.csync)
    {
        const int recordDivision = record.sclk.value;

        // A division the clock does not know stands it still.
        if (! juce::isPositiveAndBelow (recordDivision, StepClock::numDivisions))
            return std::numeric_limits<double>::infinity();

        // Takes the highest division index modulation can reach: with maxDivision at 13, division
        // 6 and reach 0.5 it is 6 + round (6.5) = 13.
        const int fastest = juce::jmin (maxDivision, recordDivision + nq::roundHalfAwayFromZero (maxDivision * reach));
        phasePerSample = StepClock::syncedRate (fastest, record.clktyp, nq::finiteOrZero (globalModel->tempo.load()),
                                                inverseRate);
    }
    else
    {
        const double rate = juce::jlimit (0.0, 0.9999999, (double) nq::finiteOrZero (record.fclk.load()) + reach);
        phasePerSample = StepClock::freeRate (mapRateCurve (rate) * 19.99 + 0.01, inverseRate);
    }

    const auto i = (size_t) targetIndex();
    // Swing at amount 0 still counts while its modulation is active, since advanceClock may then
    // move the step boundaries.
    const bool swung = globalModel->swgtar[i] && (globalModel->swing.value.load() != 0.0f || globalModel->swing.active);
    return (swung ? swungStepFactor : 1.0) / (stepScale * phasePerSample);
}

int PtchSEQ_Engine::safeBlockLength (int numSamples, bool anySnapshot) noexcept
{
    double shortest = shortestStepLength (unit().snapshots[(size_t) selectSnapshot (-1)]);

    if (anySnapshot)
        for (const auto& record : unit().snapshots)
            shortest = juce::jmin (shortest, shortestStepLength (record));

    const double samplesPerBeat = clock.sampleRate / (juce::jmax (nq::finiteOrZero (globalModel->tempo.load()), 5.0) / 60.0);
    const double holdOffLength = std::floor (samplesPerBeat * 0.03125);

    // The hold-off swallows steps, so it must end before the next one can begin. At 48000 Hz and
    // 120 bpm a 1/32 beat is 750 samples; if the shortest step is 600, the limit becomes 300.
    holdOffLimit = shortest <= holdOffLength + roundingMargin ? (int) juce::jmax (1.0, std::floor (0.5 * shortest))
                                                             : std::numeric_limits<int>::max();

    const double room = shortest - juce::jmin (holdOffLength, (double) holdOffLimit);

    if (room - roundingMargin >= numSamples)
        return numSamples;

    // In the case above room is 600 - 300 = 300, so a 512-sample block is cut to 150. The result
    // is at least 1, so a loop over sub-blocks moves on.
    return (int) juce::jlimit (1.0, (double) juce::jmax (numSamples, 1), std::floor (0.5 * room));
}

//==============================================================================
int PtchSEQ_Engine::selectSnapshot (int snapshotOverride) const noexcept
{
    // An override wins over a pending switch, which wins over the current snapshot. Negative means
    // unset, and with none set snapshot 0 plays.
    int s = 0;

    if (snapshotOverride >= 0)                  s = snapshotOverride;
    else if (unit().pendingSnapshot >= 0)       s = unit().pendingSnapshot;
    else if (unit().snp >= 0)                   s = unit().snp;

    return juce::jmin (s, maxSnapshot);
}

void PtchSEQ_Engine::processSteps (const PitchBlockInput& input, SwingWarp& swing, NewNoteList& newNotes,
                                   std::array<bool, numNoteUnits>& unitOnFlags)
{
    const int n = input.numSamples;

    // The ramp was sized at prepare and a longer block would run past it, so such a block is
    // skipped whole and the carried state stays as it was.
    if (n <= 0 || (size_t) n > ramp.getNumSamples())
        return;

    takeSnapshotHeader (unit().snapshots[(size_t) selectSnapshot (input.snapshotOverride)]);

    // The request stays raised until a step starts, so the reload is asked for in each block until
    // then, ahead of the runner's pass.
    if (repositionRequest)
        modulationRunner.requestReload();

    modulationRunner.process (input.sources, (float) input.ppq, input.playing, input.wrapSample, input.nearLoopEnd, n);
    setModulationBlock (input.sources, n);

    loadBlockSettings (input);

    // A muted unit's held notes end like the others instead of hanging.
    unitOnFlags[(size_t) (unitIndex + 1)] = unitOn && ! input.midiMute;

    advanceClock (input, swing);
    detectNewStep (input.nearLoopEnd);

    // Steps also start while the unit is off, so its order keeps moving; startStep withholds the
    // notes.
    if (newStep)
        startStep (input, newNotes);
    else if (! unitOn)
        globalModel->currentStep[(size_t) targetIndex()] = -1;

    // At 2147483647 the counter returns to 0, before the next increment could overflow it.
    if (newStep && stepCounter > 0)
        stepCounter = (int) (stepCounter % maxStepCounter);

    wrapped = false;
}

void PtchSEQ_Engine::takeSnapshotHeader (const PitchSnapshotRecord& live) noexcept
{
    liveSnapshot = &live;
    // The cast limits the copy to the header part. Steps stay behind liveSnapshot until startStep
    // copies the one it plays, so an edit to a later step is still picked up.
    static_cast<ClockWindowHeader&> (played) = live;
    played.relmode = live.relmode;
    played.relbn = live.relbn;
    played.goct = live.goct;
    played.tp = live.tp;
}

void PtchSEQ_Engine::loadBlockSettings (const PitchBlockInput& input)
{
    const auto i = (size_t) targetIndex();

    swingTarget = globalModel->swgtar[i];
    swingAmount = nq::finiteOrZero (globalModel->swing.value.load());
    // Counted down before detection: a hold-off of 750 leaves 238 in the next 512-sample block and
    // 0 in the one after.
    holdOff = juce::jmax (holdOff - input.numSamples, 0);

    unitOn = unit().pwr;
    newStep = false;
    onset = 0;
    currentStep = 0;

    resetCount = played.rst;
    sync = played.csync;
    division = played.sclk.value;
    clockType = played.clktyp;
    freeRate = juce::jlimit (0.0f, 1.0f, nq::finiteOrZero (played.fclk.load()));

    const double typeFactor = clockType == 1 ? 1.5 : clockType == 2 ? 0.666666666 : 1.0;
    cyclesPerBar = 1.0 / StepClock::divisionLengths[(size_t) juce::jlimit (0, 13, division)] * typeFactor;

    if ((input.clockReset || input.clockResync) && globalModel->rebtntar[i])
    {
        if (input.clockReset)
            restartPending = true;

        if (input.clockResync)
            unit().resyncRequested = true;
    }

    // The exchange clears the request in free-running mode too, where it is dropped rather than
    // kept for a return to sync.
    if (unit().resyncRequested.exchange (false) && sync)
        repositionRequest = true;
}

void PtchSEQ_Engine::advanceClock (const PitchBlockInput& input, SwingWarp& swing)
{
    const int n = input.numSamples;
    auto blockRamp = ramp.getSubBlock (0, (size_t) n);

    clock.refreshBeatTiming();
    modulateRate (division, freeRate, sync, played.sclk, 0);

    const double freeRateHz = mapRateCurve (freeRate) * 19.99 + 0.01;

    if (! sync && repositionRequest && globalModel->ppq.load() > 0.0)
        clock.rephaseFree (freeRateHz, input.ppq, globalModel->samplesPerBeat.load());

    double rate = 0.0;
    clock.advance (blockRamp, rate, input.ppq, input.wrapSample, division, clockType, freeRateHz, sync, samplesPerStep);

    const double* phases = blockRamp.getChannelPointer (0);

    // The phase falls when it passes 1 or jumps back, as from 0.98 to 0.03. The raw ramp is
    // compared, before swing bends it.
    if (lastRampValue > phases[n - 1])
        wrapped = true;

    // Has to read lastRampValue before it is overwritten below. From 0.9999 to 0.0001 the
    // difference wraps to 0.0002, which at an increment of 0.0002 counts as running on.
    phaseContinues = previousEndStep >= 0
                  && wrapPhase (phases[0] - lastRampValue) <= continuityIncrements * clock.increment[0];
    lastRampValue = phases[n - 1];

    if (swingTarget && (swingAmount != 0.0 || globalModel->swing.active))
    {
        modulateSwing (swingAmount, globalModel->swing, 0);
        swing.setSwingAmount (swingAmount);
        swing.apply (blockRamp, n);
    }

    currentStep = stepOf (phases[n - 1]);
    unit().clockChanged = false;
}

bool PtchSEQ_Engine::stepStartsBeforeBlock() const noexcept
{
    const double first = stepScale * ramp.getSample (0, 0);

    if (nq::truncateToInt (first) != currentStep || frac (first) <= lateFraction)
        return false;

    // Unless it began right on the first sample, straight on from the previous block's step: a
    // step shorter than about 100 samples is further in than the tolerance after one sample.
    return ! (phaseContinues && previousEndStep != currentStep);
}

void PtchSEQ_Engine::detectNewStep (bool nearLoopEnd) noexcept
{
    const bool firstSampleLate = stepStartsBeforeBlock();

    // The step at the block's start began in the previous cycle.
    if (wrapped && firstSampleLate)
        lastStep = currentStep;

    // Near a loop end no step starts, and unless the wrap case above applied, lastStep stays
    // behind so that a later block can still find the step.
    if (! nearLoopEnd)
    {
        if (currentStep > lastStep)
        {
            // A step whose start has gone by counts only while lastStep is -1, as after a reset;
            // otherwise it stays silent.
            newStep = ! (lastStep != -1 && firstSampleLate);
            lastStep = currentStep;
        }
        else if (currentStep != lastStep && wrapped)
        {
            // Across a wrap the step number falls, as from 15 to 0, so being different is enough.
            wrapped = false;
            lastStep = currentStep;
            newStep = true;
        }
    }

    if (holdOff > 0)
    {
        // Marking the step as seen drops it for good; otherwise it would start late once the
        // hold-off ran out.
        lastStep = currentStep;
        newStep = false;
    }

    previousEndStep = currentStep;
}

void PtchSEQ_Engine::loadWindow() noexcept
{
    size = juce::jlimit (1, numSteps, (int) played.size.value);
    direction = size > 1 ? juce::jlimit (0, 5, (int) played.dir.value) : 0;
    // Stored starts count from 1, so 5 becomes index 4. onset must be set by now, as the window's
    // modulation is read there.
    start = juce::jlimit (1, numSteps, (int) played.strt.value) - 1;
    modulateWindow (played.dir, played.strt, played.size, onset);
}

void PtchSEQ_Engine::startStep (const PitchBlockInput& input, NewNoteList& newNotes)
{
    const int n = input.numSamples;
    ++stepCounter;

    if (restartPending)
    {
        restartPending = false;
        clearStepQueues();
    }

    for (int i = 0; i < n; ++i)
    {
        // Finds the first sample inside the step the block ends in; a step already running gives
        // 0.
        if (stepOf (ramp.getSample (0, i)) == currentStep)
        {
            onset = i;
            break;
        }
    }

    // The window is known before the order is moved to the host position.
    loadWindow();

    bool allowNote = true;

    if (repositionRequest)
        repositionFromHost (input.ppq, n, allowNote);

    if (sync)
        holdOff = juce::jmin ((int) clock.samplesPer32nd, holdOffLimit);

    chosenStep = (int) (stepCounter % numSteps);
    recursionDepth = 0;
    nextStep();

    if (chosenStep == -1)
        return;

    played.steps[(size_t) chosenStep] = liveSnapshot->steps[(size_t) chosenStep];
    globalModel->currentStep[(size_t) targetIndex()] = unitOn && allowNote ? chosenStep : -1;

    bool stepOn = played.steps[(size_t) chosenStep].spwr.value > 0;
    modulateStepOn (stepOn, played.steps[(size_t) chosenStep].spwr, onset);

    // With resetCount 4, counters 3, 7 and 11 arm the restart, so the queues are cleared at 4, 8
    // and 12.
    if (resetCount > 0 && stepCounter % resetCount >= resetCount - 1)
        restartPending = true;

    // A unit that is switched off starts no notes.
    if (stepOn && allowNote && unitOn)
        buildNotes (input, newNotes);
}

void PtchSEQ_Engine::repositionFromHost (double ppq, int numSamples, bool& allowNote)
{
    repositionRequest = false;

    // ppq 10 is 2.5 bars of four quarters; with cyclesPerBar 1 that makes 2 whole cycles and a
    // counter of 32. A position before 0 gives 0.
    const int cycles = nq::truncateToInt (std::floor (ppq * 0.25 * cyclesPerBar));
    stepCounter = cycles > 0 ? (int) (((int64_t) cycles * 16) % maxStepCounter) : 0;

    const double last = stepScale * ramp.getSample (0, numSamples - 1);
    const double first = frac (stepScale * ramp.getSample (0, 0));
    // Setting lastStep as well keeps the next block from starting the same step again.
    currentStep = lastStep = nq::truncateToInt (last);

    // When the block starts and ends well inside a step, playback landed in mid-step and a note
    // now would come late. Near a boundary it may sound.
    if (frac (last) > 0.05 && first > 0.05 && first < 0.95)
        allowNote = false;

    rebuildStepOrder();

    const int advances = (int) (((int64_t) stepCounter + currentStep) % numSteps);

    // Walks the order forward call by call. If numSteps is 32, a counter of 32 and currentStep 5
    // take 5 calls, and startStep then makes the one that picks the step.
    for (int i = 0; i < advances; ++i)
    {
        recursionDepth = 0;
        nextStep();
    }
}
