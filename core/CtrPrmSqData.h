#pragma once

#include "core/SeqDataBase.h"

// The parameter sequencer units 5..8. They hold values by name only once their index is built.
class CtrPrmSqData : public SeqDataBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}
};
