/*
 * Screens names by an exact, case-sensitive search before anything is stored.
 */
#include "core/NqDataModelBase.h"

bool NqDataModelBase::setParameterIfKnown (const juce::String& name, float value)
{
    if (! acceptedNames.contains (name))
        return false;

    setParameter (name, value);
    return true;
}
