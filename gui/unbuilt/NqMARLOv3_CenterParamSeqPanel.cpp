#include "gui/unbuilt/NqMARLOv3_CenterParamSeqPanel.h"

NqMARLOv3_CenterParamSeqPanel::NqMARLOv3_CenterParamSeqPanel (int unit, juce::ValueTree units,
                                                              juce::ValueTree modulators, LfoData* lfo,
                                                              juce::ValueTree gui)
    : CenterSeqPanelFrame (UnbuiltUnitIdentity::parameterKind, unit, std::move (units), std::move (modulators), lfo,
                           std::move (gui))
{
    if (unitTree.isValid())
    {
        ctrlPanel1.attachToState (unitTree, identity.prefix);

        for (int i = 0; i < numSteps; ++i)
            steps[(size_t) i].attachToState (unitTree, identity.prefix, i + 1);
    }

    installChildren (ctrlPanel1);
}

NqMARLOv3_CenterParamSeqPanel::~NqMARLOv3_CenterParamSeqPanel()
{
    controlTabs.clearTabs();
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

void NqMARLOv3_CenterParamSeqPanel::refreshColours()
{
    ctrlPanel1.setColourIndex (colourIndex);
    CenterSeqPanelFrame::refreshColours();
}

void NqMARLOv3_CenterParamSeqPanel::applyControlPage()
{
    CenterSeqPanelFrame::applyControlPage();

    if (controlPageToggle.getToggleState())
        ctrlPanel2.setAll.showTargetEditor();
}

void NqMARLOv3_CenterParamSeqPanel::refreshStepTexts()
{
    for (auto& step : steps)
        step.requestValueText();
}
