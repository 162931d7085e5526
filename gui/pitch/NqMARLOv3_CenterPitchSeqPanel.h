#pragma once

#include "gui/foundation/NqGuiBase.h"

#include <juce_audio_processors/juce_audio_processors.h>

class Marlov3GlobalData;
class ScaleData;
class ChordData;
class CtrPtchSqData;
class LfoData;

// The pitch unit's panel in the centre area. For now an empty surface with the operations the
// centre area calls; the unit's controls replace it.
class NqMARLOv3_CenterPitchSeqPanel : public NqGuiBase
{
public:
    NqMARLOv3_CenterPitchSeqPanel (int unitIndex, juce::ValueTree guiState, juce::ValueTree modulatorTree,
                                   juce::Colour unitColour, Marlov3GlobalData* global, ScaleData* scale,
                                   ChordData* chord, CtrPtchSqData* pitch, LfoData* lfo);

    void paint (juce::Graphics& g) override;

    void attachHostParameters (juce::AudioProcessorValueTreeState& state);
    void attachToState (juce::ValueTree unitTree, const juce::String& prefix);
    void refreshHeaderColours() {}
    void refreshNoteNames() {}

    juce::TextButton lowerPaneButton, lowerPaneSizeButton;
    juce::ValueTree boundUnitTree;
};
