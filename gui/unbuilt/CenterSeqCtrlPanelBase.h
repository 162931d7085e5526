#pragma once

#include "gui/foundation/NqGuiBase.h"
#include "gui/pitch/CenterDirButton.h"
#include "gui/pitch/CenterPanel_Reset.h"
#include "gui/pitch/CenterPitchSeq_ClockPanel.h"
#include "gui/pitch/SEQ1CtrlPanel_StrtSizeBox.h"

// The unit settings every sequencer kind shares on its first control page: play direction, clock,
// reset count and the loop's start and size. The kind's panel adds its own and lays them out.
class CenterSeqCtrlPanelBase : public NqGuiBase
{
public:
    explicit CenterSeqCtrlPanelBase (int unitColourRole);

    virtual void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix);
    void setColourIndex (int index);
    void refreshColours() override;
    void paint (juce::Graphics& g) override;

    CenterDirButton directionSelector;
    CenterPitchSeq_ClockPanel clockSection;
    CenterPanel_Reset resetBox;
    SEQ1CtrlPanel_StrtSizeBox startBox, sizeBox;

private:
    const int unitColourRole;
};
