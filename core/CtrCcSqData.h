#pragma once

#include "core/SeqDataBase.h"

// The CC sequencer units 9..12. They hold values by name only once their index is built.
class CtrCcSqData : public SeqDataBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}
};
