/*
 * Runs the note side of playback one audio block at a time: works out from the host position
 * whether the block plays, and turns what the pitch runner produces into MIDI output and input for
 * the recorder tracks. process() hands a stopped block to handleStoppedBlock() and a playing one,
 * whole or in parts, to runPlayingBlock(). There the loop check, transposition and snapshot
 * sequencer come before the pitch runner, because it takes their results as input. Flags kept
 * between blocks carry the transport's history, so a start is acted on only after a stopped block,
 * and a loop jump only after the loop's end came near.
 */
#include "engine/MainEngine.h"

#include "core/Marlov3GlobalData.h"
#include "core/SafeConvert.h"
#include "core/ScaleData.h"

#include <cmath>

namespace
{
constexpr int numModulationSources = 16;
constexpr float modulationLimit = 0.999999f;
constexpr int trackBufferBytes = 4096;
// In quarter notes, like the loop window below: at 120 bpm, 0.09 lasts 45 ms and 0.05 lasts 25 ms.
constexpr double alignedStartWindow = 0.09;
constexpr double loopEndWindow = 0.05;
constexpr double maxTempo = 10000.0;

// Sources count from 1, so source 1 reads channel 0. A negative sample index asks for the maximum
// of the block; an unknown source or an empty block gives 0.
float sourceValue (const juce::dsp::AudioBlock<float>& block, int source, int numSamples, int sampleIndex,
                   const LazyModulationChannels* lazy) noexcept
{
    // Source 0 wraps to a huge channel number here, which does no harm because the range test
    // returns before the channel is used.
    const auto channel = (size_t) (source - 1);

    if (source < 1 || source > numModulationSources || channel >= block.getNumChannels() || numSamples <= 0
        || (size_t) numSamples > block.getNumSamples())
        return 0.0f;

    auto* data = block.getChannelPointer (channel);
    const int first = sampleIndex < 0 ? 0 : juce::jmin (numSamples - 1, sampleIndex);
    const int last = sampleIndex < 0 ? numSamples - 1 : first;

    // Samples a modulator deferred have to be written before they are read, or the buffer's old
    // contents would be used. A single-sample read fills in just that one; a maximum needs the
    // whole block.
    if (lazy != nullptr)
        for (int i = first; i <= last; ++i)
            lazy->materialise (channel, i, data);

    // The maximum is signed, not the largest magnitude: samples of -0.8 and 0.1 give 0.1.
    if (sampleIndex < 0)
        return juce::FloatVectorOperations::findMaximum (data, numSamples);

    return data[first];
}
} // namespace

MainEngine::MainEngine (Marlov3GlobalData* global, CtrPtchSqData* pitch, CtrPrmSqData*, CtrCcSqData*, CtrOctSqData*,
                        CtrCcRackData*, LfoData* lfo, MacroData*, ScaleData* scale, ChordData* chord)
    : pitchRunner (global, pitch, scale, chord, lfo),
      globalModel (global),
      snapshotSequencer (global)
{
    snapshotOverrides.fill (-1);

    for (int i = 0; i < numRecorderTracks; ++i)
        recorderTracks[(size_t) i] = std::make_unique<MidiRecorderTrack> (global, i);

    // Reserving the space here lets events be added during playback without growing the buffers,
    // as long as they fit.
    for (auto& buffer : trackBuffers)
        buffer.ensureSize (trackBufferBytes);

    // Track k starts out fed by unit k alone; rebuildTrackUnitLists() replaces this once track 0
    // is armed.
    for (int k = 0; k < numAssignableTracks; ++k)
        trackUnitLists[(size_t) k].push_back (k);
}

//==============================================================================
void MainEngine::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    globalModel->processSpec = newSpec;

    pitchRunner.prepare (newSpec);
    snapshotSequencer.prepare (newSpec);

    for (auto& track : recorderTracks)
        track->prepare (newSpec);
}

void MainEngine::reset()
{
    pitchRunner.reset();
    wasStopped = false;

    // This only forgets the notes and sends no note-offs; ending them in the MIDI output is left
    // to handleStoppedBlock().
    for (auto& list : soundingNotes)
        list.clear();

    pitchRunner.engine.resetPlayback();
    snapshotSequencer.reset();

    for (auto& track : recorderTracks)
        track->reset();
}

//==============================================================================
MainEngine::Transport MainEngine::readTransport (const juce::Optional<juce::AudioPlayHead::PositionInfo>& position) const noexcept
{
    Transport t;

    if (! position.hasValue() || ! position->getIsPlaying())
        return t;

    // A position that is no number is no position: the block counts as stopped.
    const double ppq = position->getPpqPosition().orFallback (0.0);

    if (! std::isfinite (ppq))
        return t;

    t.playing = true;
    t.ppq = ppq;

    if (const auto loop = position->getLoopPoints(); position->getIsLooping() && loop.hasValue())
    {
        t.loopStart = nq::finiteOrZero (loop->ppqStart);
        t.loopEnd = nq::finiteOrZero (loop->ppqEnd);
        // A position outside the loop counts as not looping even with the host's loop switched on.
        // With a loop from 4 to 8, position 2 is not looping, while 4 and 8 both are.
        t.looping = t.loopStart <= t.ppq && t.ppq <= t.loopEnd;
    }

    return t;
}

void MainEngine::followTempo (const juce::AudioPlayHead::PositionInfo& position)
{
    const auto bpm = position.getBpm();

    if (! bpm.hasValue())
        return;

    // A tempo that is no number, not above 0 or beyond any host's range is no tempo either.
    const double tempo = *bpm;

    // Written as a negated range so that NaN, which fails both comparisons, is rejected too. An
    // unchanged tempo also stops here, so the tracks are told of changes only.
    if (! (tempo > 0.0 && tempo <= maxTempo) || tempo == globalModel->tempo.load())
        return;

    globalModel->tempo = tempo;
    // The derived values use floors of 10 and 5 bpm, while the stored tempo keeps its real value.
    // At 48 kHz, 120 bpm gives 24000 samples per beat.
    globalModel->inverseTempo = 1.0 / juce::jmax (tempo, 10.0);
    globalModel->samplesPerBeat = sampleRate() / (juce::jmax (tempo, 5.0) / 60.0);

    for (auto& track : recorderTracks)
        track->setTempo (tempo);
}

bool MainEngine::passesAlignedStart (double ppq) noexcept
{
    if (! alignedStart || ! waitingForStart)
        return true;

    if (ppq - std::floor (ppq) >= alignedStartWindow)
        return false;

    waitingForStart = false;
    return true;
}

void MainEngine::clearRecordingFlags (bool stopping) noexcept
{
    // A start clears the flags that are set; a stop clears and disarms every track.
    for (size_t i = 0; i < (size_t) numRecorderTracks; ++i)
    {
        if (stopping || globalModel->recording[i])
        {
            globalModel->recording[i] = false;

            if (i == 0)
                globalModel->track0Changed = true;
        }

        if (stopping)
            globalModel->arm[i] = false;
    }
}

void MainEngine::process (const juce::MidiBuffer&, juce::MidiBuffer& outMidi,
                          const juce::Optional<juce::AudioPlayHead::PositionInfo>& position, int numSamples)
{
    auto transport = readTransport (position);

    if (transport.playing)
    {
        // Position and tempo are published even if the block is then treated as stopped, during a
        // pre-roll or while waiting for a beat.
        globalModel->ppq = transport.ppq;
        followTempo (*position);
    }

    // The test for a negative position must come first: -0.95 lies 0.05 above its floor and would
    // otherwise end the wait for the beat during the pre-roll.
    transport.playing = transport.playing && transport.ppq >= 0.0 && passesAlignedStart (transport.ppq);

    // reset() clears wasStopped, so this runs once per start.
    if (transport.playing && wasStopped)
    {
        clearRecordingFlags (false);
        reset();
    }

    globalModel->playing = transport.playing;

    if (! transport.playing)
    {
        handleStoppedBlock (outMidi, numSamples);
        return;
    }

    recordingActive = true;

    // A block runs whole unless a step could start and be lost inside it; then in sub-blocks
    // short enough that none can.
    const bool snapshotsSequenced = globalModel->chrpwr && globalModel->chrtar[0] > 0;
    const int safeLength = pitchRunner.engine.safeBlockLength (numSamples, snapshotsSequenced);
    const int longest = subBlocking ? safeLength : numSamples;
    const double beatsPerSample = juce::jmax (globalModel->tempo.load(), 0.0) / 60.0 / juce::jmax (sampleRate(), 1.0);

    // The step must be at least 1 or the loop would not end. The last part takes the remainder:
    // 600 samples in parts of 256 run as 256, 256 and 88.
    for (int offset = 0; offset < numSamples; offset += longest)
    {
        auto part = transport;
        part.ppq = transport.ppq + offset * beatsPerSample;
        runPlayingBlock (outMidi, part, offset, juce::jmin (longest, numSamples - offset));
    }
}

// Also runs while the host plays but the start is still held back, so notes are silenced then too.
void MainEngine::handleStoppedBlock (juce::MidiBuffer& outMidi, int numSamples)
{
    wasStopped = true;
    waitingForStart = true;

    // Note-offs go on the last sample. An empty block has no such sample, so the notes stay listed
    // for the next stopped block.
    if (numSamples > 0)
        endSoundingNotes (outMidi, juce::jmax (numSamples - 1, 0));

    // Disarming happens only on the first stopped block after playing; otherwise a track armed
    // while stopped would lose its arming at the next block.
    if (recordingActive)
    {
        recordingActive = false;
        clearRecordingFlags (true);
    }
}

// Returns the sample at which this block crosses the loop end, or -1, and maintains nearLoopEnd,
// which is passed on to the pitch runner.
int MainEngine::findLoopJump (const Transport& transport, int numSamples)
{
    // A loop switched off (or left) near its end must not keep the steps from starting.
    if (! transport.looping)
    {
        nearLoopEnd = false;
        return -1;
    }

    const double beatsPerSample = 1.0 / (juce::jmax (sampleRate(), 1000.0) / (juce::jmax (globalModel->tempo.load(), 10.0) / 60.0));
    const double blockEnd = transport.ppq + numSamples * beatsPerSample;
    int wrapSample = -1;

    // The flag latches: it outlives the block that crosses the end, so that a following block can
    // recognise the jump back.
    if (transport.loopEnd - blockEnd < loopEndWindow)
        nearLoopEnd = true;

    if (nearLoopEnd)
    {
        if (blockEnd > transport.loopEnd)
        {
            wrapSample = numSamples - 1;

            for (int i = 0; i < numSamples; ++i)
            {
                // Finds the first sample whose end lies past the loop end. With the end at 8, a
                // block starting at 7.99 and 24000 samples per beat, that is about sample 240.
                if (transport.ppq + (i + 1) * beatsPerSample > transport.loopEnd)
                {
                    wrapSample = i;
                    break;
                }
            }
        }

        // The jump shows as a position less than half a quarter note after the loop start, or one
        // that has not advanced since the last looping block.
        const bool jumpedBack = transport.ppq == transport.loopStart || transport.ppq - transport.loopStart < 0.5
                             || lastPpq >= transport.ppq;

        if (jumpedBack)
        {
            pitchRunner.engine.resetPlayback();
            nearLoopEnd = false;
        }
    }

    lastPpq = transport.ppq;
    return wrapSample;
}

void MainEngine::runPlayingBlock (juce::MidiBuffer& outMidi, const Transport& transport, int blockOffset, int numSamples)
{
    const int wrapSample = findLoopJump (transport, numSamples);

    // Both hold the events of one part only; without clearing, a block split into parts would emit
    // and record earlier events again.
    newNotes.clear();

    for (auto& buffer : trackBuffers)
        buffer.clear();

    // Limiting before multiplying by 12 keeps an extreme stored value from overflowing the int.
    int octaveSemitones = juce::jlimit (-1000, 1000, (int) globalModel->goct.value) * 12;
    int transpose = juce::jlimit (-1000, 1000, (int) globalModel->gtp.value);
    applyGlobalTransposeModulation (modulationSources, octaveSemitones, transpose, globalModel->goct, globalModel->gtp,
                                    numSamples);

    pitchRunner.engine.refreshScaleTable (false);
    unitOnFlags.fill (false);

    snapshotSequencer.process (transport.ppq, wrapSample, snapshotOverrides, numSamples);

    PitchBlockInput input { modulationSources };
    input.globalOctaveSemitones = octaveSemitones;
    input.globalTranspose = transpose;
    input.snapshotOverride = snapshotOverrides[0];
    input.ppq = transport.ppq;
    input.midiMute = globalModel->midimute;
    input.playing = true;
    input.nearLoopEnd = nearLoopEnd;
    input.wrapSample = wrapSample;
    input.numSamples = numSamples;
    pitchRunner.process (swingWarp, newNotes, unitOnFlags, input);

    if (globalModel->arm[0])
        rebuildTrackUnitLists();

    emitNoteEvents (soundingNotes, outMidi, trackBuffers, trackUnitLists, newNotes, numSamples, blockOffset);
    emitNoteOffs (soundingNotes, outMidi, trackBuffers, trackUnitLists, unitOnFlags, numSamples, blockOffset);

    // Recording comes last because the two emit calls above are given these buffers to fill.
    for (size_t i = 0; i < recorderTracks.size(); ++i)
        recorderTracks[i]->recordBlock (trackBuffers[i], transport.ppq, numSamples);
}

// Turns each track's four switches into a list of unit numbers: on, off, on, off becomes 0 and 2.
void MainEngine::rebuildTrackUnitLists() noexcept
{
    for (size_t k = 0; k < trackUnitLists.size(); ++k)
    {
        trackUnitLists[k].clear();

        for (int u = 0; u < 4; ++u)
            if (globalModel->trackUnits[k][(size_t) u])
                trackUnitLists[k].push_back (u);
    }
}

//==============================================================================
float MainEngine::sampleModulation (const juce::dsp::AudioBlock<float>& block, int source1, float depth1,
                                    int source2, float depth2, int numSamples, int sampleIndex,
                                    const LazyModulationChannels* lazy) noexcept
{
    double x = 0.0;

    // A missing source or zero depth skips the read, and with it the work of computing deferred
    // samples.
    if (source1 >= 1 && depth1 != 0.0f)
        x = (double) nq::finiteOrZero (depth1) * sourceValue (block, source1, numSamples, sampleIndex, lazy);

    if (source2 > 0 && depth2 != 0.0f)
        x += (double) nq::finiteOrZero (depth2) * sourceValue (block, source2, numSamples, sampleIndex, lazy);

    // Two strong sources can add up past the range: 0.5 * 0.8 + 0.7 * 1.0 is 1.1 and comes out as
    // 0.999999.
    return juce::jlimit (-modulationLimit, modulationLimit, nq::finiteOrZero ((float) x));
}

void MainEngine::applyGlobalTransposeModulation (const juce::dsp::AudioBlock<float>& block, int& octaveSemitones,
                                                 int& transpose, const IntFieldRecord& octave,
                                                 const IntFieldRecord& transposeField, int numSamples) const noexcept
{
    // One sample stands for the whole block: number 65, or the last if the block is shorter, so 31
    // in a block of 32.
    auto read = [&] (const IntFieldRecord& field)
    {
        return (double) sampleModulation (block, field.source1, curveTables->depthCurve (field.depth1), field.source2,
                                          curveTables->depthCurve (field.depth2), numSamples,
                                          juce::jmin (numSamples - 1, 65), pitchRunner.engine.lazyModulationChannels());
    };

    // Moves in whole octaves: a modulation of 0.3 gives 1.2, rounded to 1, so 12 semitones. The
    // limit of two octaves covers knob and modulation together, but applies only when the field is
    // active.
    if (octave.active)
        octaveSemitones = juce::jlimit (-24, 24, octaveSemitones + 12 * nq::roundHalfAwayFromZero (4.0 * read (octave)));

    // A modulation of 0.25 adds 6 semitones; on top of a knob at 8 that makes 14, limited to 12.
    if (transposeField.active)
        transpose = juce::jlimit (-12, 12, transpose + nq::roundHalfAwayFromZero (24.0 * read (transposeField)));
}
