#include "engine/MainEngine.h"

MainEngine::MainEngine (Marlov3GlobalData* global, CtrPtchSqData*, CtrPrmSqData*, CtrCcSqData*, CtrOctSqData*,
                        CtrCcRackData*, LfoData*, MacroData*, ScaleData*, ChordData*)
    : globalData (global)
{
}

void MainEngine::prepare (const juce::dsp::ProcessSpec&) {}

void MainEngine::process (const juce::MidiBuffer&, juce::MidiBuffer&,
                          const juce::Optional<juce::AudioPlayHead::PositionInfo>&, int)
{
}

void MainEngine::endSoundingNotes (juce::MidiBuffer&, int) {}

namespace
{
float sourceValue (const juce::dsp::AudioBlock<float>& block, int source, int numSamples, int sampleIndex) noexcept
{
    const int channel = source - 1;
    const int length = juce::jmin (numSamples, (int) block.getNumSamples());

    if (! juce::isPositiveAndBelow (channel, (int) block.getNumChannels()) || length <= 0)
        return 0.0f;

    const float* samples = block.getChannelPointer ((size_t) channel);

    if (sampleIndex < 0)
        return juce::FloatVectorOperations::findMaximum (samples, length);

    return samples[juce::jmin (length - 1, sampleIndex)];
}
} // namespace

float MainEngine::sampleModulation (const juce::dsp::AudioBlock<float>& block, int source1, float depth1,
                                    int source2, float depth2, int numSamples, int sampleIndex) noexcept
{
    float x = 0.0f;

    if (source1 >= 1 && depth1 != 0.0f)
        x = depth1 * sourceValue (block, source1, numSamples, sampleIndex);

    if (source2 > 0 && depth2 != 0.0f)
        x += depth2 * sourceValue (block, source2, numSamples, sampleIndex);

    return juce::jlimit (-0.999999f, 0.999999f, x);
}
