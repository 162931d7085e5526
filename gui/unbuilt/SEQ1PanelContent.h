#pragma once

#include "gui/unbuilt/SEQ1StepLedPanel.h"
#include "gui/unbuilt/SEQ1StepRows.h"

// One page of the SEQ1 panel: the 16 steps from firstStep as stacked rows (LEDs, pitch knobs,
// octaves, the on/off and slur toggles, velocity/gate/probability).
class SEQ1PanelContent : public NqGuiBase
{
public:
    explicit SEQ1PanelContent (int firstStep);

    // "sq1_pch"/"sq1_relpch"/"sq1_slk", "sq1_oct", "sq1_spwr", "sq1_slr" and "sq1_vel"/"sq1_gate"/
    // "sq1_prob" with the step numbers; none forms without a parameter.
    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void setRelativeMode (bool relative);

    void refreshColours() override;
    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    juce::SharedResourcePointer<NqCLAF_Base> baseStyle;

public:
    SEQ1StepKnobPanel knobRow;
    SEQ1StepOctPanel octaveRow;
    SEQ1StepButtonPanel onOffRow, slurRow;
    SEQ1StepVgpPanel vgpRow;
    SEQ1StepLedPanel ledRow;
};
