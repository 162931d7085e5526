#pragma once

#include "core/LfoData.h"
#include "engine/LazyModulationChannels.h"
#include "engine/LfoSahEngine2.h"

#include <juce_dsp/juce_dsp.h>

#include <array>
#include <memory>

class Marlov3GlobalData;

// Renders the eight modulators of one unit into channels 0..7 of the modulation-source block,
// once per audio block, before the unit's engine reads its modulation. Audio thread only, apart
// from construction; no allocation while processing.
class ModulationRunner : public LazyModulationChannels
{
public:
    static constexpr int numModulators = 8;
    static constexpr int firstChunkLength = LfoSahEngine2::firstChunkLength;

    ModulationRunner (Marlov3GlobalData* global, LfoData* lfoData);

    void prepare (const juce::dsp::ProcessSpec& newSpec);
    void reset();

    // The next block re-reads every powered modulator's rate and re-phases it from the host.
    void requestReload() noexcept { reloadRequested = true; }

    // When on, a modulator's samples that only its waveform decides are written when they are
    // first read through materialise(), not when the block is rendered. Set before playing.
    void setRenderOnRead (bool shouldRenderOnRead);

    void materialise (size_t channel, int sample, float* channelData) const noexcept override;

    // The transport values are the caller's; the modulators read the host position and tempo
    // from the global model.
    void process (const juce::dsp::AudioBlock<float>& sources, float ppq, bool playing, int wrapSample,
                  bool nearLoopEnd, int numSamples);

    juce::dsp::ProcessSpec spec { 0.0, 0, 0 };
    int unitIndex = 0;

private:
    void reloadPoweredEngines (ModulatorSet& records);

    bool reloadRequested = false;
    bool renderOnRead = false;
    std::array<std::unique_ptr<LfoSahEngine2>, numModulators> engines;
    std::array<bool, numModulators> powered {};

    // Leading samples of each channel known to hold 0: an off modulator's channel is cleared once,
    // not in every block.
    std::array<int, numModulators> zeroLength {};
    Marlov3GlobalData* global;
    LfoData* lfoData;

    JUCE_DECLARE_NON_COPYABLE (ModulationRunner)
};
