#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/pitch/CenterCtrlPanel_SetAll.h"

// The lower control block of a pitch unit: set-all and randomise. For now it shows the panel
// background and holds the set-all section the unit panel talks to.
class CenterPitchSeq_CtrlPanel2 : public juce::Component
{
public:
    CenterPitchSeq_CtrlPanel2 (int unitIndex, juce::ValueTree guiState);

    void paint (juce::Graphics& g) override;

    CenterCtrlPanel_SetAll setAll;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
};
