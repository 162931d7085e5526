/*
 * Fills one unit's modulation channels block by block: a powered modulator renders through its own
 * engine, and the channel of one that is off is held at zero. Work proceeds in chunks across all
 * channels, so that modulators can modulate each other within a block. With render-on-read set,
 * the engines get this object as their lazy source, and a reader's materialise() call is passed to
 * the engine of that channel.
 */
#include "engine/ModulationRunner.h"

#include "core/Marlov3GlobalData.h"

ModulationRunner::ModulationRunner (Marlov3GlobalData* globalData, LfoData* lfo)
    : global (globalData), lfoData (lfo)
{
    for (size_t i = 0; i < engines.size(); ++i)
        engines[i] = std::make_unique<LfoSahEngine2> (global, (int) i);
}

void ModulationRunner::prepare (const juce::dsp::ProcessSpec& newSpec)
{
    spec = newSpec;
    // The buffer may differ after a new setup, so no sample counts as zero until it is cleared
    // again.
    zeroLength.fill (0);

    for (auto& engine : engines)
        engine->prepare (spec);
}

void ModulationRunner::setRenderOnRead (bool shouldRenderOnRead)
{
    renderOnRead = shouldRenderOnRead;

    for (auto& engine : engines)
        engine->setLazyChannels (renderOnRead ? this : nullptr);
}

void ModulationRunner::materialise (size_t channel, int sample, float* channelData) const noexcept
{
    if (renderOnRead && channel < engines.size())
        engines[channel]->materialise (sample, channelData);
}

void ModulationRunner::reset()
{
    for (auto& engine : engines)
        engine->reset();
}

void ModulationRunner::reloadPoweredEngines (ModulatorSet& records)
{
    for (size_t i = 0; i < engines.size(); ++i)
    {
        if (! powered[i])
            continue;

        engines[i]->applyRecordSettings (records[i]);
        engines[i]->syncPhaseWithTransport ((float) global->ppq.load(), records[i].sync, true);
    }
}

// All modulators render one chunk before any renders the next, so that a knob modulated by
// another modulator reads that modulator's channel as far as this block has rendered it.
void ModulationRunner::process (const juce::dsp::AudioBlock<float>& sources, float, bool, int, bool, int numSamples)
{
    const int length = juce::jmin (numSamples, (int) sources.getNumSamples());

    if (length <= 0)
        return;

    auto& records = lfoData->records[(size_t) unitIndex][(size_t) lfoData->currentSnapshotOf (unitIndex)];

    for (size_t i = 0; i < powered.size(); ++i)
        powered[i] = records[i].power;

    // Needs the fresh `powered` flags, because the reload skips engines that are off. An empty
    // block returns earlier and leaves the request pending.
    if (reloadRequested)
    {
        reloadPoweredEngines (records);
        reloadRequested = false;
    }

    const size_t channels = juce::jmin ((size_t) numModulators, sources.getNumChannels());

    for (int start = 0; start < length;)
    {
        const int chunk = juce::jmin (length - start, start == 0 ? firstChunkLength : LfoSahEngine2::maxChunkLength);

        // Ascending order matters: channel 2 finds channel 0 already rendered for this chunk, but
        // channel 5 only up to the previous one.
        for (size_t i = 0; i < channels; ++i)
        {
            auto out = sources.getSingleChannelBlock (i).getSubBlock ((size_t) start, (size_t) chunk);

            if (powered[i])
            {
                engines[i]->renderUnitModulation (sources, out, records[i], start, chunk, length);
            }
            else if (start + chunk > zeroLength[i])
            {
                // With 256 known zeros and a 512-sample block, chunks ending by 256 are skipped
                // and later ones cleared.
                out.clear();
                engines[i]->replaceChunk (start, chunk, out.getChannelPointer (0) - start);
            }
        }

        start += chunk;
    }

    // A powered channel loses its zeros. An off one keeps the longest cleared length: 512, then a
    // 64-sample block, stays 512.
    for (size_t i = 0; i < channels; ++i)
        zeroLength[i] = powered[i] ? 0 : juce::jmax (zeroLength[i], length);
}
