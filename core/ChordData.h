#pragma once

#include "core/NqDataModelBase.h"

// The chord model.
class ChordData : public NqDataModelBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}
};
