#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/unbuilt/RadioButtonRow.h"

// A three-way selector of the SEQ1 control panel's bottom area, the radio pattern of DirButton
// without modulation slots. Once a change has started its re-selection timer, the timer keeps
// re-reading the slider every 100 ms.
class BottomWndwButton : public NqGuiBase
{
public:
    static constexpr int numChoices = 3;

    BottomWndwButton();

    void refreshColours() override;
    void layoutChildren() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_DirButton> buttonStyle;

public:
    RadioButtonRow row;
};
