#pragma once

#include "core/NqDataModelBase.h"

#include <juce_data_structures/juce_data_structures.h>

// Scale settings and the quantise table.
class ScaleData : public NqDataModelBase
{
public:
    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}

    // The tree from which the scale key flags are read.
    void setParamTree (juce::ValueTree tree) { paramTree = tree; }

private:
    juce::ValueTree paramTree;
};
