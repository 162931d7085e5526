/*
 * Ties the octave/transpose steps to the host's power and snapshot parameters, leaving the rest to
 * the shared sequencer panel.
 */
#include "gui/unbuilt/NqMARLOv3_CenterOctTpSeqPanel.h"

NqMARLOv3_CenterOctTpSeqPanel::NqMARLOv3_CenterOctTpSeqPanel (int unit, juce::ValueTree units,
                                                              juce::ValueTree modulators, LfoData* lfo,
                                                              juce::ValueTree gui, const Marlov3GlobalData* stepSource)
    : CenterSeqKindPanel (UnbuiltUnitIdentity::octTpKind, unit, std::move (units), std::move (modulators), lfo,
                          std::move (gui), stepSource)
{
}

void NqMARLOv3_CenterOctTpSeqPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerParameter (state, identity.key ("pwr"));
    // The toggle is read once the power parameter is attached, so the enabled state matches what
    // the attachment leaves there. The control page and snapshot index are brought up to date
    // afterwards.
    setUnitEnabled (powerButton.getToggleState());
    ctrlPanel2.rndPanel.setColourIndex (colourIndex);
    snapSelector.attachSnapshotParameter (identity.unitNumber, state, identity.key ("snp"));
    applyControlPage();
    readSnapshotIndex();
}
