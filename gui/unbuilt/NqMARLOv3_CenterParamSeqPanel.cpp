/*
 * Ties the parameter unit's power and snapshot to the host, then brings the control page, step
 * texts and snapshot index up to date. It extends the page switch so that the set-all area shows
 * the editor for its current target.
 */
#include "gui/unbuilt/NqMARLOv3_CenterParamSeqPanel.h"

NqMARLOv3_CenterParamSeqPanel::NqMARLOv3_CenterParamSeqPanel (int unit, juce::ValueTree units,
                                                              juce::ValueTree modulators, LfoData* lfo,
                                                              juce::ValueTree gui, const Marlov3GlobalData* stepSource)
    : CenterSeqKindPanel (UnbuiltUnitIdentity::parameterKind, unit, std::move (units), std::move (modulators), lfo,
                          std::move (gui), stepSource)
{
}

void NqMARLOv3_CenterParamSeqPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerParameter (state, identity.key ("pwr"));
    setUnitEnabled (powerButton.getToggleState());
    snapSelector.attachSnapshotParameter (identity.unitNumber, state, identity.key ("snp"));
    applyControlPage();
    refreshStepTexts();
    readSnapshotIndex();
}

void NqMARLOv3_CenterParamSeqPanel::applyControlPage()
{
    // The base switches the page first. The target editor is then chosen only when the toggle is
    // on.
    CenterSeqPanelFrame::applyControlPage();

    if (controlPageToggle.getToggleState())
        ctrlPanel2.setAll.showTargetEditor();
}
