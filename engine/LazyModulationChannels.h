#pragma once

#include <cstddef>

// Channels of the modulation-source block whose samples their renderer may leave unwritten until
// something reads them: most modulated values are read at a handful of samples of a block, and a
// waveform is costly to compute at every sample.
class LazyModulationChannels
{
public:
    virtual ~LazyModulationChannels() = default;

    // Writes sample `sample` of channel `channel` into `channelData` (that channel's samples) when
    // its renderer left it unwritten; afterwards it holds what rendering every sample would have.
    virtual void materialise (size_t channel, int sample, float* channelData) const noexcept = 0;
};
