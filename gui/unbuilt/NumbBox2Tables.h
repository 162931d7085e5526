#pragma once

#include <juce_dsp/juce_dsp.h>

#include <array>

// The table set of the balance number boxes (NqModulatableNumbBox2): 17 curves as 128-point tables
// over 0..1, table n being shape n of the engine's curve library, so a shape number names the same
// curve here as in the modulators. One set per process, shared through
// juce::SharedResourcePointer<NumbBox2Tables>.
class NumbBox2Tables
{
public:
    static constexpr int numTables = 17;
    static constexpr int tablePoints = 128;

    NumbBox2Tables();

    // The table is held to 0..16; x is clamped to 0..1.
    float curve (int table, float x) const noexcept;

private:
    std::array<juce::dsp::LookupTableTransform<float>, numTables> tables;
};
