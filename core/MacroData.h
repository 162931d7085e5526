#pragma once

#include "core/NqDataModelBase.h"

#include <array>

// The eight macro values.
class MacroData : public NqDataModelBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}

    std::array<float, 8> values {};
};
