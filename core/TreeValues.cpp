/*
 * Reads numbers from tree properties by way of their text, so stored strings and stored numbers
 * are parsed alike. The default applies only to a missing property; one whose text is not a number
 * gives 0.
 */
#include "core/TreeValues.h"

#include "core/SafeConvert.h"

namespace nq
{
int textToInt (const juce::String& text)
{
    // JUCE's getIntValue reads the leading sign and digits ("2.7" gives 2, "abc" gives 0).
    return text.getIntValue();
}

double textToDouble (const juce::String& text)
{
    // Text that parses to infinity or NaN becomes 0.
    return finiteOrZero (text.getDoubleValue());
}

int readIntProperty (const juce::ValueTree& tree, const juce::Identifier& name, int defaultValue)
{
    const auto* property = tree.getPropertyPointer (name);
    return property != nullptr ? textToInt (property->toString()) : defaultValue;
}

double readDoubleProperty (const juce::ValueTree& tree, const juce::Identifier& name, double defaultValue)
{
    const auto* property = tree.getPropertyPointer (name);
    return property != nullptr ? textToDouble (property->toString()) : defaultValue;
}
} // namespace nq
