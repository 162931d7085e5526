#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/unbuilt/RadioButtonRow.h"

// A SEQ1 step's octave: five joined radio buttons "-2" .. "+2" over a hidden slider "Octave"
// holding 0..4. Starts with no button lit.
class OctButton : public NqGuiBase
{
public:
    static constexpr int numOctaves = 5;

    OctButton();

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_OctButton> buttonStyle;

public:
    RadioButtonRow row;
};
