#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"

NqMARLOv3_CenterPitchSeqPanel::NqMARLOv3_CenterPitchSeqPanel (int, juce::ValueTree, juce::ValueTree, juce::Colour,
                                                              Marlov3GlobalData*, ScaleData*, ChordData*,
                                                              CtrPtchSqData*, LfoData*)
{
    lowerPaneButton.setClickingTogglesState (true);
    lowerPaneSizeButton.setClickingTogglesState (true);
}

void NqMARLOv3_CenterPitchSeqPanel::paint (juce::Graphics& g)
{
    g.fillAll (palette->role (2, colourIndex));
}

void NqMARLOv3_CenterPitchSeqPanel::attachHostParameters (juce::AudioProcessorValueTreeState&)
{
}

void NqMARLOv3_CenterPitchSeqPanel::attachToState (juce::ValueTree unitTree, const juce::String&)
{
    boundUnitTree = unitTree;
}
