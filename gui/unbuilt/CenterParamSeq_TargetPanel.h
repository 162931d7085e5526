/*
 * Declares a panel of target toggles that is coloured by its owner and bound to a unit's tree
 * after construction.
 */
#pragma once

#include "gui/foundation/MappableButton.h"
#include "gui/foundation/NqGuiBase.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/SelectorToggleButtonStyles.h"

#include <array>

// Which pitch units a parameter unit drives: four independent toggles bound to "tar1".."tar4".
class CenterParamSeq_TargetPanel : public NqGuiBase
{
public:
    CenterParamSeq_TargetPanel();
    ~CenterParamSeq_TargetPanel() override;

    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);
    // Uses the current colourIndex, so set that first.
    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

    std::array<MappableButton, 4> targetButtons;

private:
    // Declared after the buttons and therefore destroyed before them, which is why the destructor
    // detaches it.
    juce::SharedResourcePointer<NqCLAF_SwgTarButton> buttonStyle;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
};
