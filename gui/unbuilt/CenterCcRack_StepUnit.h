#pragma once

#include "gui/foundation/DraggableButton.h"
#include "gui/foundation/GuiPalette.h"
#include "gui/pitch/ChPanel.h"
#include "gui/styles/FlatKnobStyles.h"
#include "gui/styles/LabelStyles.h"
#include "gui/styles/NqModulatableKnob.h"
#include "gui/styles/NumberBoxStyles.h"
#include "gui/styles/StepPageButtonStyles.h"

// One knob slot of a CC rack: the knob, the controller value it sends (the knob mapped between the
// slot's minimum and maximum, held to 0..127), the target controller, the range and the channel.
// Switching the slot off disables everything but its channel.
class CenterCcRack_StepUnit : public juce::Component,
                              private juce::AsyncUpdater,
                              private juce::Value::Listener
{
public:
    CenterCcRack_StepUnit();
    ~CenterCcRack_StepUnit() override;

    // Binds slot 1..8's keys under the unit prefix.
    void attachToState (juce::ValueTree unitTree, const juce::String& keyPrefix, int slot);
    // The unit colour comes from the enclosing unit panel; alone the slot keeps its own.
    void setColourIndex (int index);
    void applyPowerState();
    void updateValueText();

    void paint (juce::Graphics& g) override;
    void resized() override;

    NqModulatableKnob knob;
    juce::Label valueLabel, nameLabel, captionLabel;
    juce::Slider minimumBox, maximumBox, targetBox;
    ChPanel channelPanel;
    DraggableButton onOffButton;

private:
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<NqCLAF_FlatKnob> knobStyle;
    juce::SharedResourcePointer<NqCLAF_CenterSqButton> buttonStyle;
    juce::SharedResourcePointer<NqCLAF_CenterNumbBox> boxStyle;
    int colourIndex = 0;
    juce::Colour background, unitColour;

    void handleAsyncUpdate() override { updateValueText(); }
    void valueChanged (juce::Value&) override { updateValueText(); }
};
