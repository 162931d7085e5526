#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

// The eight waveform outlines of the waveform selector, as open polylines in a 100 x 100 box with
// y growing downwards; the common low level is y = 93, the common high level y = 20. Built once;
// one instance exists while any waveform button style does (juce::SharedResourcePointer).
class WaveformIconSet
{
public:
    static constexpr int numWaveforms = 8;

    WaveformIconSet();

    // Entry i in the order "Sin", "Tri", "ExpLog", "Up", "UpC1", "UpDown", "RectUp", "Rnd".
    std::array<juce::Path, numWaveforms> waveIcons;
};
