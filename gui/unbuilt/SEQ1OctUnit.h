#pragma once

#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/unbuilt/OctButton.h"

// One SEQ1 step's octave selector above its two modulation slots.
class SEQ1OctUnit : public NqGuiBase
{
public:
    SEQ1OctUnit();

    void attachHostParameter (juce::AudioProcessorValueTreeState& state, const char* field);
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    int stepIndex = 0;
    OctButton selector;
    NqPairOfModKnobs modKnobs { 2 };
};
