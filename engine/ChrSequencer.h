#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

class Marlov3GlobalData;

// The snapshot step sequencer that switches units between snapshots in time with the host.
// Stand-in until it is built: it is always off, so no unit's snapshot is overridden.
class ChrSequencer
{
public:
    static constexpr int numUnits = 15;
    using Overrides = std::array<int, numUnits>;

    explicit ChrSequencer (Marlov3GlobalData* global);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset();

    // Writes the snapshot override of every unit number 1..15 (index 0..14; -1 = none).
    void process (double ppq, int wrapSample, Overrides& overrides, int numSamples);

private:
    Marlov3GlobalData* globalModel;
};
