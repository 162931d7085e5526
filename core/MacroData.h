#pragma once

#include "core/NqDataModelBase.h"
#include "core/ParameterIndex.h"
#include "core/RelaxedAtomic.h"

#include <array>

// The eight macro values "p7_macro1".."p7_macro8".
class MacroData : public NqDataModelBase
{
public:
    static constexpr int numMacros = 8;

    void buildParameterIndex() override;

    // Stores the value unchanged into the named macro; a name outside the index writes macro 1.
    void setParameter (const juce::String& name, float value) override;

    std::array<RelaxedAtomic<float>, numMacros> macroValues {};

private:
    ParameterIndex parameterIndex;
};
