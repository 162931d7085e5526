/*
 * Links the first control panel's output range to the step displays. A range change calls back
 * into pushOutputRange, which hands the same minimum and maximum to each step.
 */
#include "gui/unbuilt/NqMARLOv3_CenterCcSeqPanel.h"

NqMARLOv3_CenterCcSeqPanel::NqMARLOv3_CenterCcSeqPanel (int unit, juce::ValueTree units, juce::ValueTree modulators,
                                                        LfoData* lfo, juce::ValueTree gui, const Marlov3GlobalData* stepSource)
    : CenterSeqKindPanel (UnbuiltUnitIdentity::ccKind, unit, std::move (units), std::move (modulators), lfo, std::move (gui), stepSource)
{
    // The callback's arguments are ignored, because pushOutputRange reads both limits back from
    // the panel.
    ctrlPanel1.pushOutputRange = [this] (double, double) { pushOutputRange(); };
}

NqMARLOv3_CenterCcSeqPanel::~NqMARLOv3_CenterCcSeqPanel()
{
    // ctrlPanel1 is inherited and outlives this part of the object, so a callback left in place
    // could reach a destroyed panel.
    ctrlPanel1.pushOutputRange = nullptr;
}

void NqMARLOv3_CenterCcSeqPanel::attachHostParameters (juce::AudioProcessorValueTreeState& state)
{
    attachPowerParameter (state, identity.key ("pwr"));
    setUnitEnabled (powerButton.getToggleState());
    ctrlPanel1.attachHostParameters (state, identity.key ("ch"));
    ctrlPanel2.rndPanel.setColourIndex (colourIndex);
    snapSelector.attachSnapshotParameter (identity.unitNumber, state, identity.key ("snp"));
    refreshStepTexts();
    readSnapshotIndex();
}

void NqMARLOv3_CenterCcSeqPanel::pushOutputRange()
{
    const auto [minimum, maximum] = ctrlPanel1.getOutputRange();

    for (auto& step : steps)
        step.setOutputRange (minimum, maximum);
}
