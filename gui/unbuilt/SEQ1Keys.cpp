/*
 * Builds value names by joining a fixed prefix to a field or number; a changed prefix would no
 * longer find values stored under the old name.
 */
#include "gui/unbuilt/SEQ1Keys.h"

namespace seq1
{
const juce::Identifier bottomTabKey ("sq1_btmtab");
const juce::Identifier setAllTargetKey ("sq1_setall_tar");

juce::String unitParameterId (const char* field)
{
    return "sq1_" + juce::String (field);
}

juce::String stepParameterId (const char* field, int stepIndex)
{
    // Field "pch" with index 0 gives "sq1_pch1".
    return unitParameterId (field) + juce::String (stepIndex + 1);
}

juce::Identifier lockKey (int row)
{
    return "sq1_prmlck" + juce::String (row);
}

juce::Identifier rangeKey (int row)
{
    return "sq1_rndrng" + juce::String (row);
}

juce::Identifier setAllValueKey (int target)
{
    return "sq1_setall_val" + juce::String (target + 1);
}
} // namespace seq1
