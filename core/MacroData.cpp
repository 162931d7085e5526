/*
 * Stores macro values by name; after buildParameterIndex has run, "p7_macro3" has index 3 and goes
 * to element 2.
 */
#include "core/MacroData.h"

void MacroData::buildParameterIndex()
{
    ParameterIndexBuilder builder (parameterIndex, {}, {});

    for (int n = 1; n <= numMacros; ++n)
        builder.addKey ("p7_macro" + juce::String (n));
}

void MacroData::setParameter (const juce::String& name, float value)
{
    const int macro = juce::jlimit (0, numMacros - 1, parameterIndex.indexOf (name) - 1);
    macroValues[(size_t) macro] = value;
}
