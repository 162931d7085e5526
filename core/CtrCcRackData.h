#pragma once

#include "core/SeqDataBase.h"

// The CC rack units 14 and 15. They hold values by name only once their index is built.
class CtrCcRackData : public SeqDataBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}
};
