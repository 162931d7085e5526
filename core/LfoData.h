#pragma once

#include "core/NqDataModelBase.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <atomic>

// The modulators of every unit and snapshot.
class LfoData : public NqDataModelBase
{
public:
    static constexpr int numUnits = 15;

    void buildParameterIndex() override {}
    void setParameter (const juce::String&, float) override {}

    // Per unit number 1..15 (index 0..14): the unit's current snapshot, shared with its unit model.
    std::array<juce::Value, numUnits> currentSnapshot;

    std::atomic<bool> bipolarChanged { false };
};
