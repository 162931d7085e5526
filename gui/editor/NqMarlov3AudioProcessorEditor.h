#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

class Marlov3GlobalData;
class CtrPtchSqData;
class LfoData;
class ScaleData;
class ChordData;

// The editor window. Shares the processor's modulation-refresh and hovered-modulator values.
class NqMarlov3AudioProcessorEditor : public juce::AudioProcessorEditor
{
public:
    static constexpr int baseWidth = 1000;
    static constexpr int baseHeight = 398;
    static constexpr int stateLoadedCommand = 1000;

    NqMarlov3AudioProcessorEditor (juce::AudioProcessor& owner, Marlov3GlobalData* global, CtrPtchSqData* pitch,
                                   LfoData* lfo, ScaleData* scale, ChordData* chord,
                                   const juce::Value& modulationRefresh, const juce::Value& hoveredModulator);

    void paint (juce::Graphics& g) override;
    void handleCommandMessage (int commandId) override;

    juce::Value modulationRefreshValue;
    juce::Value hoveredModulatorValue;
};
