#pragma once

#include <juce_audio_processors/juce_audio_processors.h>
#include <juce_dsp/juce_dsp.h>

class Marlov3GlobalData;
class CtrPtchSqData;
class CtrPrmSqData;
class CtrCcSqData;
class CtrOctSqData;
class CtrCcRackData;
class LfoData;
class MacroData;
class ScaleData;
class ChordData;

// The sequencer that the processor runs once per block on the audio thread.
class MainEngine
{
public:
    MainEngine (Marlov3GlobalData* global, CtrPtchSqData* pitch, CtrPrmSqData* param, CtrCcSqData* cc,
                CtrOctSqData* octTp, CtrCcRackData* ccRack, LfoData* lfo, MacroData* macro,
                ScaleData* scale, ChordData* chord);

    void prepare (const juce::dsp::ProcessSpec& spec);
    void reset() {}

    void process (const juce::MidiBuffer& inMidi, juce::MidiBuffer& outMidi,
                  const juce::Optional<juce::AudioPlayHead::PositionInfo>& position, int numSamples);

    // Start only on a beat (Logic and Steinberg hosts).
    void setAlignedStart (bool shouldAlign) noexcept { alignedStart = shouldAlign; }
    bool isAlignedStart() const noexcept             { return alignedStart; }

    void setModulationSourceBlock (juce::dsp::AudioBlock<float> block) noexcept { modulationSources = block; }

    // Modulation of a field with two slots, read from `block` (channel c - 1 holds source c) at
    // sample min(numSamples - 1, sampleIndex), or as the block maximum when sampleIndex < 0;
    // clamped to -0.999999..0.999999. Sources the block does not hold read 0.
    static float sampleModulation (const juce::dsp::AudioBlock<float>& block, int source1, float depth1,
                                   int source2, float depth2, int numSamples, int sampleIndex) noexcept;

    // Ends every sounding note at `sample` and forgets it (used when the host bypasses us).
    void endSoundingNotes (juce::MidiBuffer& outMidi, int sample);

private:
    Marlov3GlobalData* globalData;
    bool alignedStart = false;
    juce::dsp::AudioBlock<float> modulationSources;
};
