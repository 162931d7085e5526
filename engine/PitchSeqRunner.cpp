/*
 * Runs the pitch engine for one block after taking the pending clock reset and resync flags, and
 * keeps asking it to reposition until the active units are ready.
 */
#include "engine/PitchSeqRunner.h"

#include "core/Marlov3GlobalData.h"

PitchSeqRunner::PitchSeqRunner (Marlov3GlobalData* global, CtrPtchSqData* pitch, ScaleData* scale, ChordData* chord,
                                LfoData* lfo)
    : engine (global, scale, chord, lfo, pitch), globalModel (global)
{
}

void PitchSeqRunner::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    engine.prepare (spec);
}

void PitchSeqRunner::reset() noexcept
{
    if (globalModel->activeUnitsReady)
        unitActive = true;
}

void PitchSeqRunner::process (SwingWarp& swing, NewNoteList& newNotes, std::array<bool, numNoteUnits>& unitOnFlags,
                              PitchBlockInput input)
{
    reset();
    // The exchange reads and clears a flag in one step, so a request reaches one block and one
    // raised meanwhile is kept.
    input.clockReset = globalModel->clockResetRequested.exchange (false);
    input.clockResync = globalModel->clockResyncRequested.exchange (false);

    engine.processSteps (input, swing, newNotes, unitOnFlags);

    if (! unitActive)
        engine.raiseRepositionRequest();
}
