#pragma once

#include "engine/PtchSEQ_Engine.h"

// The holder the main engine calls for pitch unit 1: prepares the engine's per-block inputs.
class PitchSeqRunner
{
public:
    PitchSeqRunner (Marlov3GlobalData* global, CtrPtchSqData* pitch, ScaleData* scale, ChordData* chord, LfoData* lfo);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() noexcept;

    // One (sub-)block; the clock one-shots are taken from the global model here.
    void process (SwingWarp& swing, NewNoteList& newNotes, std::array<bool, numNoteUnits>& unitOnFlags,
                  PitchBlockInput input);

    PtchSEQ_Engine engine;

private:
    Marlov3GlobalData* globalModel;
    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };

    // Unit 1 takes part once a reset has found the global active-unit list ready.
    bool unitActive = false;
};
