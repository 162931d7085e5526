/*
 * Adds the slots and the rack's own enabling, colouring and layout to the common unit panel, whose
 * header, snapshot selector and modulator area it reuses. attachHostParameters calls
 * setUnitEnabled itself, so a caller need not do so afterwards.
 */
#pragma once

#include "gui/foundation/SharedIntResource.h"
#include "gui/styles/SelectorToggleButtonStyles.h"
#include "gui/styles/StepPageButtonStyles.h"
#include "gui/unbuilt/CenterCcRack_StepUnit.h"
#include "gui/unbuilt/CenterUnbuiltUnitPanel.h"

// The editor of one CC rack: eight knob slots, each sending one controller.
class NqMARLOv3_CenterCcRackPanel : public CenterUnbuiltUnitPanel
{
public:
    static constexpr int numSlots = 8;

    NqMARLOv3_CenterCcRackPanel (int unitIndex, juce::ValueTree unitTree, juce::ValueTree modulatorTree,
                                 LfoData* lfo, juce::ValueTree guiState);

    void attachHostParameters (juce::AudioProcessorValueTreeState& state) override;
    void setUnitEnabled (bool enabled) override;
    void refreshColours() override;
    void resized() override;

    // Out-of-range numbers are limited, so -3 returns slot 0 and 9 returns slot 7.
    CenterCcRack_StepUnit& getSlot (int slot) { return slots[(size_t) juce::jlimit (0, numSlots - 1, slot)]; }

private:
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    juce::SharedResourcePointer<NqCLAF_CtrlPageButton> ctrlPageStyle;
    juce::SharedResourcePointer<NqCLAF_DirButton> dirStyle;
    std::array<CenterCcRack_StepUnit, numSlots> slots;
};
