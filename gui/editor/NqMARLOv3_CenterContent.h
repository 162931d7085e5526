#pragma once

#include "gui/pitch/NqMARLOv3_CenterPitchSeqPanel.h"

#include <array>

// What the centre area's viewport shows: the pitch unit's panel, bound to the unit's tree and host
// parameters. It knows the ids of all 15 units; this edition builds the first pitch unit only.
class NqMARLOv3_CenterContent : public NqGuiBase
{
public:
    static constexpr int numUnits = 15;

    NqMARLOv3_CenterContent (juce::AudioProcessorValueTreeState& state, juce::ValueTree mainTree,
                             juce::ValueTree paramTree, Marlov3GlobalData* global, ScaleData* scale,
                             ChordData* chord, CtrPtchSqData* pitch, LfoData* lfo);

    void paint (juce::Graphics& g) override;
    void resized() override;
    void refreshColours() override;

    NqMARLOv3_CenterPitchSeqPanel* getUnitPanel() noexcept { return unitPanel.get(); }

    static juce::Rectangle<int> unitPanelBounds (int w, int h);

    const std::array<juce::String, numUnits> unitIds, modulatorTreeNames, parameterPrefixes;

private:
    juce::AudioProcessorValueTreeState& parameterState;
    juce::ValueTree guiState, paramTree, modMain, seqMain;
    std::unique_ptr<NqMARLOv3_CenterPitchSeqPanel> unitPanel;
    juce::Colour background;

    juce::ValueTree childOfParamTree (const juce::Identifier& name);
};
