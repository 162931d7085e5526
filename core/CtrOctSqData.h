#pragma once

#include "core/SeqDataBase.h"

// The octave/transpose sequencer unit 13. They hold values by name only once their index is built.
class CtrOctSqData : public SeqDataBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}
};
