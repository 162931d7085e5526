#pragma once

#include "gui/foundation/NqGuiBase.h"

class LfoData;

// The modulator area of a unit panel: the unit's eight modulators. For now it shows the panel
// background only; the unit panel gives it the lower pane and enables it with the unit.
class SeqUnitModPanelMain : public NqGuiBase
{
public:
    SeqUnitModPanelMain (juce::ValueTree modulatorTree, LfoData* lfo, int unitIndex);

    // The prefix of the area's own keys for a pitch unit: "p6m1", unitIndex + 1, then "0_" in the
    // modulator's place ("p6m110_" for the first unit, whose selected tab is "p6m110_tab").
    static juce::String makeParamPrefix (int unitIndex);

    void paint (juce::Graphics& g) override;

    const juce::ValueTree modulators;
    LfoData* const lfoData;
    const int unitIndex;
};
