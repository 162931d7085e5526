#pragma once

#include "gui/foundation/GuiPalette.h"
#include "gui/foundation/SharedIntResource.h"
#include "gui/modulation/DraggableItemBase2.h"
#include "gui/modulation/ModModeButton.h"
#include "gui/modulation/ModulatorIdentity.h"
#include "gui/styles/IconButtonStyles.h"
#include "gui/styles/LabelStyles.h"

class FloatUnitPanel;

// A modulator's header strip: its number, the power switch, the engine selector and the drag item.
// Power off disables the selector, hides the drag item and tells the editor body.
class ModMenuPanel : public juce::Component,
                     private juce::Value::Listener
{
public:
    ModMenuPanel (FloatUnitPanel& owner, ModulatorIdentity identity);
    ~ModMenuPanel() override;

    void attachToState (juce::ValueTree tree, const juce::String& prefix);
    void setUnitColour (juce::Colour colour);
    // Selector enabled, drag item shown and body told, after the power switch.
    void applyPowerState();

    void paint (juce::Graphics& g) override;
    void resized() override;
    void enablementChanged() override;

    juce::Label numberLabel;
    juce::TextButton powerButton;
    ModModeButton modeSelector;
    DraggableItemBase2 dragItem;

private:
    juce::SharedResourcePointer<NqCLAF_PowerButton> powerStyle;
    juce::SharedResourcePointer<NqCLAF_Label2> labelStyle;
    juce::SharedResourcePointer<GuiPalette> palette;
    juce::SharedResourcePointer<SharedIntResource> sharedInt;
    FloatUnitPanel& owner;
    const ModulatorIdentity identity;
    juce::Colour backgroundColour;

    void valueChanged (juce::Value&) override;
    void showDragItemWhenUsable();
};
