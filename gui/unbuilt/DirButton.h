#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/NqPairOfModKnobs.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/unbuilt/RadioButtonRow.h"

// The SEQ1 play direction: six joined radio buttons over a hidden slider holding 0..5, with the
// direction's two modulation slots in a row below them.
class DirButton : public NqGuiBase
{
public:
    static constexpr int numDirections = 6;

    DirButton();

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;

public:
    NqPairOfModKnobs modKnobs { 2 };
    RadioButtonRow row;
};
