#include "gui/editor/NqMarlov3AudioProcessorEditor.h"

NqMarlov3AudioProcessorEditor::NqMarlov3AudioProcessorEditor (juce::AudioProcessor& owner, Marlov3GlobalData*,
                                                              CtrPtchSqData*, LfoData*, ScaleData*, ChordData*,
                                                              const juce::Value& modulationRefresh,
                                                              const juce::Value& hoveredModulator)
    : juce::AudioProcessorEditor (owner)
{
    modulationRefreshValue.referTo (modulationRefresh);
    hoveredModulatorValue.referTo (hoveredModulator);
    hoveredModulatorValue = "off";
    setSize (baseWidth, baseHeight);
}

void NqMarlov3AudioProcessorEditor::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff202020));
}

void NqMarlov3AudioProcessorEditor::handleCommandMessage (int commandId)
{
    if (commandId == stateLoadedCommand)
        repaint();
}
