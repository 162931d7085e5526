#pragma once

#include "core/CtrPtchSqData.h"
#include "engine/NoteEvent.h"
#include "engine/SeqEngineBase.h"

#include <limits>

class SwingWarp;

// What the main engine hands the pitch engine for one (sub-)block.
struct PitchBlockInput
{
    const juce::dsp::AudioBlock<float>& sources;
    int globalOctaveSemitones = 0;
    int globalTranspose = 0;
    int snapshotOverride = -1;
    double ppq = 0.0;
    bool midiMute = false;
    bool playing = true;
    bool nearLoopEnd = false;
    int wrapSample = -1;
    int numSamples = 0;
    bool clockReset = false;
    bool clockResync = false;
};

// The engine of pitch unit 1: once per block it loads the unit's snapshot, advances the clock,
// finds whether a step starts, picks the step and turns it into notes.
class PtchSEQ_Engine : public SeqEngineBase
{
public:
    PtchSEQ_Engine (Marlov3GlobalData* global, ScaleData* scale, ChordData* chord, LfoData* lfo, CtrPtchSqData* pitch);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void processSteps (const PitchBlockInput& input, SwingWarp& swing, NewNoteList& newNotes,
                       std::array<bool, numNoteUnits>& unitOnFlags);
    void resetPlayback();

    // Takes the scale model's table when it changed (or always, at prepare).
    void refreshScaleTable (bool evenIfUnchanged) noexcept;

    void raiseRepositionRequest() noexcept { repositionRequest = true; }

    // How many samples of a block of `numSamples` can run at once without losing a step: the
    // whole block while its shortest possible step (its division or free rate as far as
    // modulation can move it, swing, the hold-off after a synced step) is longer than the block;
    // sub-blocks otherwise. `anySnapshot` when the snapshot sequencer may switch snapshots.
    int safeBlockLength (int numSamples, bool anySnapshot) noexcept;

private:
    // Step values after modulation, before they become notes.
    struct StepValues
    {
        float velocity, gate, probability;
        int pitch, relativePitch, stepOctave, unitOctave, transpose;
        bool slur;
    };

    using NoteNumbers = FixedList<int, 8>;

    int selectSnapshot (int snapshotOverride) const noexcept;
    double shortestStepLength (const PitchSnapshotRecord& record) const noexcept;
    double modulationReach (const IntFieldRecord& field) const noexcept;
    void takeSnapshotHeader (const PitchSnapshotRecord& live) noexcept;
    void loadBlockSettings (const PitchBlockInput& input);
    void advanceClock (const PitchBlockInput& input, SwingWarp& swing);
    bool stepStartsBeforeBlock() const noexcept;
    void detectNewStep (bool nearLoopEnd) noexcept;
    void startStep (const PitchBlockInput& input, NewNoteList& newNotes);
    void repositionFromHost (double ppq, int numSamples, bool& allowNote);
    void loadWindow() noexcept;

    StepValues readStepValues (const PitchStepRecord& step) const noexcept;
    void modulateStepValues (StepValues& values, const PitchStepRecord& step) const noexcept;
    void buildNotes (const PitchBlockInput& input, NewNoteList& newNotes);
    void buildChordNotes (NoteNumbers& notes, int stepOctave, int unitOctave) const noexcept;
    void mapThroughScale (NoteNumbers& notes, int transpose) const noexcept;

    PitchUnitRecord& unit() const noexcept { return pitchModel->units[(size_t) unitIndex]; }
    int targetIndex() const noexcept { return unitIndex + 4 * unitKind; }

    CtrPtchSqData* pitchModel;

    // The played snapshot: its header is taken every block, a step when it starts.
    const PitchSnapshotRecord* liveSnapshot = nullptr;
    PitchSnapshotRecord played;

    bool unitOn = true;
    bool repositionRequest = false;
    int holdOff = 0;
    double cyclesPerBar = 1.0;
    int resetCount = 0;
    bool restartPending = false;
    bool sync = true;
    int division = 11, clockType = 0;
    double freeRate = 0.3;
    bool swingTarget = false;
    double swingAmount = 0.0;
    bool newStep = false;
    int onset = 0;
    int currentStep = 0;
    double lastRampValue = 0.0;
    int stepCounter = 0;
    int lastStep = -1;
    bool wrapped = false;
    double samplesPerStep = 0.0;

    // The hold-off after a synced step never reaches the next step (swing can squeeze a step
    // below the 1/32 beat of the hold-off).
    int holdOffLimit = std::numeric_limits<int>::max();

    // For telling a step that began exactly on a block's first sample: the step at the end of
    // the previous block, and whether the phase ran on from there without a jump.
    int previousEndStep = -1;
    bool phaseContinues = false;
};
