#pragma once

#include "engine/StepClock.h"

#include <juce_dsp/juce_dsp.h>

#include <array>

class Marlov3GlobalData;

// The snapshot step sequencer: a global 16-column grid of eight rows that switches units between
// snapshots in time with the host. While it is on, a unit that follows a row plays the snapshot
// that the row holds at the current column. Runs every playing block on the audio thread.
class ChrSequencer
{
public:
    static constexpr int numUnits = 15;
    using Overrides = std::array<int, numUnits>;

    explicit ChrSequencer (Marlov3GlobalData* global);

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();

    // Writes the snapshot override of every unit number 1..15 (index 0..14): 0..7, or -1 for
    // none, and the current column into the global model (-1 while off).
    void process (double ppq, int wrapSample, Overrides& overrides, int numSamples);

private:
    int currentColumn (double ppq, int wrapSample, int numSamples);

    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    StepClock clock;
    juce::AudioBuffer<double> rampStorage;
    Marlov3GlobalData* globalModel;
};
