#pragma once

#include <juce_dsp/juce_dsp.h>

class Marlov3GlobalData;
class LfoData;

// Renders the eight modulators of one unit into the modulation-source block once per block.
// Stand-in until the modulator engines exist: it writes nothing, so every source reads 0.
class ModulationRunner
{
public:
    ModulationRunner (Marlov3GlobalData* global, LfoData* lfoData);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset();
    void requestReload() noexcept { reloadRequested = true; }

    void process (const juce::dsp::AudioBlock<float>& sources, float ppq, bool playing, int wrapSample,
                  bool nearLoopEnd, int numSamples);

private:
    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    bool reloadRequested = false;
};
