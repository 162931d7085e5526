#pragma once

#include <juce_dsp/juce_dsp.h>

class Marlov3GlobalData;
struct ModulatorRecord;

// The base of the modulator engines: a dsp processor that renders one modulator's record into
// one channel of the modulation-source block, chunk by chunk, on the audio thread.
class NqDRAVO_ModEngineBase : public juce::dsp::ProcessorBase
{
public:
    NqDRAVO_ModEngineBase (Marlov3GlobalData* globalData, int index) : engineIndex (index), global (globalData) {}

    void prepare (const juce::dsp::ProcessSpec&) override {}
    void process (const juce::dsp::ProcessContextReplacing<float>&) override {}
    void reset() override {}

    virtual void initialiseTables() {}

    // Re-phases the modulator from the host position (in quarter notes).
    virtual void syncPhaseWithTransport (float ppq, bool syncRequested, bool force) {}

    // Renders `chunkLength` samples into `out`, which starts at sample `chunkStart` of the block;
    // `sources` is the whole modulation-source block of the audio block (`blockLength` samples),
    // from which modulated knobs read.
    virtual void renderUnitModulation (const juce::dsp::AudioBlock<float>& sources, juce::dsp::AudioBlock<float>& out,
                                       ModulatorRecord& record, int chunkStart, int chunkLength, int blockLength) {}

protected:
    juce::dsp::ProcessSpec spec { 10000.0, 10, 2 };
    const int engineIndex;
    Marlov3GlobalData* global;
    juce::Random random;
};
