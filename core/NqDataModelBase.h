#pragma once

#include <juce_core/juce_core.h>

// The base of every data model: values arrive by name on the message thread (or a host thread)
// and the engine reads the models' fixed arrays on the audio thread without locking.
class NqDataModelBase
{
public:
    virtual ~NqDataModelBase() = default;

    // Fills the model's name-to-index table; called once after construction for the models
    // that are addressed by name.
    virtual void buildParameterIndex() = 0;

    // Passes the value on only when the name is one of `acceptedNames`.
    virtual bool setParameterIfKnown (const juce::String& name, float value);

    // Copies one unit's modulator set between units and snapshots; only the modulator model
    // holds modulators.
    virtual void copyModulationSnapshot (int kind, int sourceUnit, int destinationUnit,
                                         int sourceSnapshot, int destinationSnapshot) {}

    // Copies one snapshot record; units are 0-based within the model, snapshots 0..7.
    virtual void copySnapshot (int sourceUnit, int destinationUnit, int sourceSnapshot, int destinationSnapshot) {}

    // Stores one value by name; names the model does not hold are ignored.
    virtual void setParameter (const juce::String& name, float value) = 0;

    juce::StringArray acceptedNames;

    // Serialises whole-record writers; re-entrant for the thread that holds it.
    juce::CriticalSection lock;
};
